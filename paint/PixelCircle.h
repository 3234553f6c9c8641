#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "paint/PaintCanvas.h"

namespace paint {

// The pixels of a filled circle, in the order in which the circle tools paint them.
struct PixelCircle {
    // Offsets (dx, dy) are scanned with dy from −r to r − 1 (outer) and dx from −r to r − 1 (inner); an
    // offset with dx² + dy² < r² covers pixel (x + dx, y + dy). Covered pixels off the canvas are skipped
    // (the scan itself is clipped to the canvas, which keeps the order). `visit(x, y, byteIndex)` returns false
    // to stop the circle.
    template <class Visit>
    static void Scan(int x, int y, int radius, const PaintCanvas& canvas, Visit visit) {
        if (radius <= 0) return;
        const int64_t r = radius, cx = x, cy = y;
        const int64_t dyFrom = std::max(-r, -cy), dyTo = std::min(r - 1, int64_t(canvas.texHeight) - 1 - cy);
        const int64_t dxFrom = std::max(-r, -cx), dxTo = std::min(r - 1, int64_t(canvas.texWidth) - 1 - cx);
        for (int64_t dy = dyFrom; dy <= dyTo; ++dy) {
            for (int64_t dx = dxFrom; dx <= dxTo; ++dx) {
                if (dx * dx + dy * dy >= r * r) continue;
                const int px = int(cx + dx), py = int(cy + dy);
                if (!visit(px, py, canvas.ByteIndex(px, py))) return;
            }
        }
    }

    // Marks the pixels that a circle of the radius at (x, y) may paint as painted.
    static void MarkPainted(int x, int y, int radius, PaintCanvas& canvas) {
        if (radius <= 0) return;
        canvas.MarkPainted(int64_t(x) - radius, int64_t(y) - radius, int64_t(x) + radius, int64_t(y) + radius);
    }

    // True when black is protected and the centre pixel is black: such a circle paints nothing.
    static bool RefusedOnBlack(int x, int y, const PaintCanvas& canvas) {
        return !canvas.canDrawOnBlack && canvas.InCanvas(x, y) && canvas.IsBlack(canvas.ByteIndex(x, y));
    }
};

}  // namespace paint
