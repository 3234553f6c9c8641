#include "paint/FloodFillTools.h"

#include <array>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "engine/Debug.h"
#include "paint/RegionFill.h"

namespace paint {

namespace {

using Rgba = std::array<uint8_t, 4>;

Rgba ReadRgba(const std::vector<uint8_t>& buffer, size_t byteIndex) {
    return {buffer[byteIndex], buffer[byteIndex + 1], buffer[byteIndex + 2], buffer[byteIndex + 3]};
}
Rgba ToRgba(engine::Color32 c) { return {c.r, c.g, c.b, c.a}; }

bool Equal(const uint8_t* p, const Rgba& c) { return std::memcmp(p, c.data(), 4) == 0; }
bool Within(uint8_t a, uint8_t b, int threshold) { return std::abs(int(a) - int(b)) <= threshold; }
bool WithinAll(const uint8_t* p, const Rgba& c, int threshold) {
    return Within(p[0], c[0], threshold) && Within(p[1], c[1], threshold) && Within(p[2], c[2], threshold) &&
           Within(p[3], c[3], threshold);
}
bool IsBlack(const Rgba& c) { return PaintCanvas::IsBlackColor(c.data()); }

// The checks every fill makes before it reads its start colour; a start off the canvas can only come
// from a caller that skipped the clamping of hit coordinates.
bool CanStart(int x, int y, const PaintCanvas& canvas, bool needsMask, std::string_view fill) {
    if (!canvas.CheckPicture(fill)) return false;
    if (!canvas.InCanvas(x, y)) {
        engine::Debug::LogError(engine::Concat("TRQ: ", fill, ": start (", x, ", ", y, ") is outside the ",
                                               canvas.texWidth, " x ", canvas.texHeight, " canvas"));
        return false;
    }
    if (needsMask && !canvas.HasMask()) {
        engine::Debug::LogError(engine::Concat("TRQ: ", fill, ": no outline mask of the canvas size; nothing filled"));
        return false;
    }
    return true;
}

// Fills that keep their visited record in the area lock start from a fresh, all-clear lock.
RegionMarks FreshLock(PaintCanvas& canvas) {
    canvas.lockMaskPixels.assign(canvas.BufferSize(), 0);
    return {canvas.lockMaskPixels.data(), 4};
}

template <class Passes, class Apply>
void FillWithScratchMarks(int x, int y, PaintCanvas& canvas, Passes passes, Apply apply) {
    std::vector<uint8_t> visited(canvas.PixelCount(), 0);
    FillRegionAround(x, y, canvas.texWidth, canvas.texHeight, RegionMarks{visited.data(), 1}, passes, apply);
}

template <class Passes, class Apply>
void FillWithLockMarks(int x, int y, PaintCanvas& canvas, Passes passes, Apply apply) {
    FillRegionAround(x, y, canvas.texWidth, canvas.texHeight, FreshLock(canvas), passes, apply);
}

auto PaintPixel(PaintCanvas& canvas) {
    const Rgba paint = ToRgba(canvas.paintColor);
    uint8_t* out = canvas.pixels.data();
    return [out, paint](size_t pixel) { std::memcpy(out + pixel * 4, paint.data(), 4); };
}
// The lock fills only mark their region.
constexpr auto MarkOnly = [](size_t) {};

}  // namespace

void FloodFillTools::FloodFill(int x, int y, PaintCanvas& paintEngine) {
    if (!CanStart(x, y, paintEngine, false, "FloodFill")) return;
    const Rgba start = ReadRgba(paintEngine.pixels, paintEngine.ByteIndex(x, y));
    if (IsBlack(start) && !paintEngine.canDrawOnBlack) return;
    if (start == ToRgba(paintEngine.paintColor)) return;
    const uint8_t* picture = paintEngine.pixels.data();
    FillWithScratchMarks(
        x, y, paintEngine, [picture, start](size_t p) { return Equal(picture + p * 4, start); },
        PaintPixel(paintEngine));
}

void FloodFillTools::FloodFillWithTreshold(int x, int y, PaintCanvas& paintEngine) {
    if (!CanStart(x, y, paintEngine, false, "FloodFillWithTreshold")) return;
    const Rgba start = ReadRgba(paintEngine.pixels, paintEngine.ByteIndex(x, y));
    if (IsBlack(start) && !paintEngine.canDrawOnBlack) return;
    if (start == ToRgba(paintEngine.paintColor)) return;
    const uint8_t* picture = paintEngine.pixels.data();
    const int threshold = paintEngine.paintThreshold;
    FillWithLockMarks(
        x, y, paintEngine, [=](size_t p) { return WithinAll(picture + p * 4, start, threshold); },
        PaintPixel(paintEngine));
}

void FloodFillTools::FloodFillMaskOnly(int x, int y, PaintCanvas& paintEngine) {
    if (!CanStart(x, y, paintEngine, true, "FloodFillMaskOnly")) return;
    const Rgba start = ReadRgba(paintEngine.maskPixels, paintEngine.ByteIndex(x, y));
    if (start[3] == 255 && !paintEngine.canDrawOnBlack) return;
    const uint8_t* mask = paintEngine.maskPixels.data();
    FillWithLockMarks(
        x, y, paintEngine, [mask, start](size_t p) { return Equal(mask + p * 4, start); }, PaintPixel(paintEngine));
}

void FloodFillTools::FloodFillMaskOnlyWithThreshold(int x, int y, PaintCanvas& paintEngine) {
    if (!CanStart(x, y, paintEngine, true, "FloodFillMaskOnlyWithThreshold")) return;
    const Rgba start = ReadRgba(paintEngine.maskPixels, paintEngine.ByteIndex(x, y));
    if (start[3] != 0 && !paintEngine.canDrawOnBlack) return;
    if (start == ToRgba(paintEngine.paintColor)) return;
    const uint8_t* mask = paintEngine.maskPixels.data();
    const int threshold = paintEngine.paintThreshold;
    FillWithLockMarks(
        x, y, paintEngine, [=](size_t p) { return WithinAll(mask + p * 4, start, threshold); },
        PaintPixel(paintEngine));
}

void FloodFillTools::FloodFillAutoMaskWithThreshold(int x, int y, PaintCanvas& paintEngine) {
    if (!CanStart(x, y, paintEngine, false, "FloodFillAutoMaskWithThreshold")) return;
    const Rgba start = ReadRgba(paintEngine.pixels, paintEngine.ByteIndex(x, y));
    const Rgba paint = ToRgba(paintEngine.paintColor);
    if (IsBlack(start) && !paintEngine.canDrawOnBlack) return;
    if (start == paint && paintEngine.brushMode != BrushProperties::Pattern) return;
    const uint8_t* picture = paintEngine.pixels.data();
    const int threshold = paintEngine.paintThreshold;
    auto passes = [=](size_t p) {
        const uint8_t* c = picture + p * 4;
        const bool dark = c[0] < threshold && c[1] < threshold && c[2] < threshold;
        const bool alreadyPainted = c[0] == paint[0] && c[1] == paint[1] && c[2] == paint[2];
        return !dark && !alreadyPainted;
    };
    FillWithScratchMarks(x, y, paintEngine, passes, PaintPixel(paintEngine));
}

void FloodFillTools::LockAreaFill(int x, int y, PaintCanvas& paintEngine) {
    if (!CanStart(x, y, paintEngine, false, "LockAreaFill")) return;
    const Rgba start = ReadRgba(paintEngine.pixels, paintEngine.ByteIndex(x, y));
    if (IsBlack(start) && !paintEngine.canDrawOnBlack) return;
    const Rgba paint = ToRgba(paintEngine.paintColor);
    const uint8_t* picture = paintEngine.pixels.data();
    auto passes = [=](size_t p) {
        const uint8_t* c = picture + p * 4;
        for (int i = 0; i < 4; ++i)
            if (c[i] != start[i] && c[i] != paint[i]) return false;
        return true;
    };
    FillWithLockMarks(x, y, paintEngine, passes, MarkOnly);
}

void FloodFillTools::LockAreaFillMaskOnly(int x, int y, PaintCanvas& paintEngine) {
    if (!CanStart(x, y, paintEngine, true, "LockAreaFillMaskOnly")) return;
    const Rgba start = ReadRgba(paintEngine.maskPixels, paintEngine.ByteIndex(x, y));
    if (IsBlack(start) && !paintEngine.canDrawOnBlack) return;
    const Rgba paint = ToRgba(paintEngine.paintColor);
    const uint8_t* mask = paintEngine.maskPixels.data();
    auto passes = [=](size_t p) {
        const uint8_t* c = mask + p * 4;
        for (int i = 0; i < 4; ++i)
            if (c[i] != start[i] && c[i] != paint[i]) return false;
        return true;
    };
    FillWithLockMarks(x, y, paintEngine, passes, MarkOnly);
}

void FloodFillTools::LockMaskFillWithThreshold(int x, int y, PaintCanvas& paintEngine) {
    if (!CanStart(x, y, paintEngine, false, "LockMaskFillWithThreshold")) return;
    const Rgba start = ReadRgba(paintEngine.pixels, paintEngine.ByteIndex(x, y));
    if (IsBlack(start) && !paintEngine.canDrawOnBlack) return;
    const Rgba paint = ToRgba(paintEngine.paintColor);
    const uint8_t* picture = paintEngine.pixels.data();
    const int threshold = paintEngine.paintThreshold;
    auto passes = [=](size_t p) {
        const uint8_t* c = picture + p * 4;
        for (int i = 0; i < 4; ++i)
            if (!Within(c[i], start[i], threshold) && !Within(c[i], paint[i], threshold)) return false;
        return true;
    };
    FillWithLockMarks(x, y, paintEngine, passes, MarkOnly);
}

void FloodFillTools::LockAreaFillWithThresholdMaskOnly(int x, int y, PaintCanvas& paintEngine) {
    if (!CanStart(x, y, paintEngine, true, "LockAreaFillWithThresholdMaskOnly")) return;
    const Rgba start = ReadRgba(paintEngine.maskPixels, paintEngine.ByteIndex(x, y));
    if (IsBlack(start) && !paintEngine.canDrawOnBlack) return;
    const uint8_t* mask = paintEngine.maskPixels.data();
    const int threshold = paintEngine.paintThreshold;
    FillWithLockMarks(
        x, y, paintEngine, [=](size_t p) { return WithinAll(mask + p * 4, start, threshold); }, MarkOnly);
}

}  // namespace paint
