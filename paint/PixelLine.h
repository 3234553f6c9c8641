#pragma once

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/math/Vector.h"

namespace paint {

// The integer lines along which the line tools place their points.
struct PixelLine {
    // Pixel points are floats truncated toward zero. Points far off any canvas (only a corrupt
    // recorded point can be one) are pulled in first, so that a line can neither overflow nor walk for
    // ever.
    static int Truncate(float v) {
        constexpr float kLimit = 65536.0f;
        if (std::isnan(v)) return 0;
        return static_cast<int>(std::clamp(v, -kLimit, kLimit));
    }

    // Bresenham's line from the truncated start to the truncated end, the start first and the end last.
    // `visit(x, y)` returns false to stop the walk.
    template <class Visit>
    static void Walk(engine::Vector2 start, engine::Vector2 end, Visit visit) {
        int x = Truncate(start.x), y = Truncate(start.y);
        const int x1 = Truncate(end.x), y1 = Truncate(end.y);
        const int dx = std::abs(x1 - x), dy = std::abs(y1 - y);
        const int sx = x < x1 ? 1 : -1, sy = y < y1 ? 1 : -1;
        int error = dx - dy;
        while (true) {
            if (!visit(x, y)) return;
            if (x == x1 && y == y1) return;
            const int twice = 2 * error;
            if (twice > -dy) {
                error -= dy;
                x += sx;
            }
            if (twice < dx) {
                error += dx;
                y += sy;
            }
        }
    }

    // Counts the visited points (the start is the first) and paints at each point where the count exceeds
    // `spacing`, restarting the count there.
    template <class PaintAt>
    static void PaintSpaced(engine::Vector2 start, engine::Vector2 end, int spacing, PaintAt paintAt) {
        int counter = 0;
        Walk(start, end, [&](int x, int y) {
            if (++counter > spacing) {
                paintAt(x, y);
                counter = 0;
            }
            return true;
        });
    }
};

}  // namespace paint
