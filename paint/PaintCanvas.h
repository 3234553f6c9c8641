#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "paint/FillScratch.h"
#include "paint/PaintTypes.h"
#include "paint/TexelSource.h"

namespace paint {

// The picture, its outline mask and area lock, and the brush settings that the brush and fill tools
// work on. Every buffer holds texWidth × texHeight pixels, rows one after another: the picture and the
// mask of four bytes (r, g, b, a), where pixel (x, y) starts at byte (y × texWidth + x) × 4, the lock of
// one byte, at (y × texWidth + x). Tintora derives from it, so the tools
// see the painting component's own fields.
struct PaintCanvas {
    BrushProperties brushMode = BrushProperties::Default;
    engine::Color32 paintColor{255, 0, 0, 255};
    // Vector circle radius; half of it is the stroke-joining distance.
    int brushSize = 24;
    bool useAdditiveColors = true;
    float brushAlphaStrength = 0.5f;
    bool useLockArea = false;
    bool useMaskLayerOnly = false;
    bool useThreshold = false;
    uint8_t paintThreshold = 128;
    // 1 inside the area where the current stroke began. The fills that record
    // it rewrite only what changed since their last record (see FillScratch): any other writer calls
    // fillScratch.ForgetLock().
    std::vector<uint8_t> lockMaskPixels;
    // When false, opaque-ish black (r = g = b = 0, a != 0) is protected from brushes and fills.
    bool canDrawOnBlack = true;
    engine::Color32 clearColor{255, 255, 255, 255};
    bool useCustomBrushAlpha = true;
    std::vector<uint8_t> customBrushBytes;
    // The bitmap brush size; for vector brushes the rectangle size.
    int customBrushWidth = 0;
    int customBrushHeight = 0;
    std::vector<uint8_t> patternBrushBytes;
    int customPatternWidth = 0;
    int customPatternHeight = 0;
    std::vector<uint8_t> pixels;
    // A pixel whose alpha is not 0 belongs to the outline. The fills keep the last region found on it
    // and a numbering of its colours (see FillScratch): any writer other than the painting component calls
    // fillScratch.ForgetMask().
    std::vector<uint8_t> maskPixels;
    int texWidth = 0;
    int texHeight = 0;
    FillScratch fillScratch;
    // The part of the picture that the tools painted since the painting component last uploaded it: the
    // pixels x0 <= x < x1, y0 <= y < y1; empty when nothing was. Any other writer of the picture uploads it
    // whole (Tintora::UploadPicture).
    struct PaintedArea {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool empty() const { return x0 >= x1 || y0 >= y1; }
    };
    PaintedArea painted;

    size_t PixelCount() const;
    // Takes the memory that fills on a canvas of this size work in (the fills' per-pixel buffers and the
    // lock) now, each left as it was, so that the first fill takes no new memory.
    void PrepareFillMemory();
    // Adds the pixels x0 <= x < x1, y0 <= y < y1, as far as they lie on the canvas, to `painted`.
    void MarkPainted(int64_t x0, int64_t y0, int64_t x1, int64_t y1);
    size_t BufferSize() const { return PixelCount() * 4; }
    size_t LockSize() const { return PixelCount(); }
    bool InCanvas(int x, int y) const { return x >= 0 && y >= 0 && x < texWidth && y < texHeight; }
    size_t PixelIndex(int x, int y) const {
        return static_cast<size_t>(y) * static_cast<size_t>(texWidth) + static_cast<size_t>(x);
    }
    size_t ByteIndex(int x, int y) const { return PixelIndex(x, y) * 4; }

    // Buffers of the wrong size are never read: the picture must match the canvas size for any tool to
    // run; a missing or mis-sized mask reads as no outline, a missing or mis-sized lock as no lock.
    bool HasPicture() const;
    bool HasMask() const;
    bool HasLock() const;
    // Each logs the error and returns false when its buffer is missing or does not match its size.
    bool CheckPicture(std::string_view tool) const;
    bool CheckBrush(std::string_view tool) const;
    bool CheckPattern(std::string_view tool) const;

    bool IsBlack(size_t byteIndex) const { return IsBlackColor(pixels.data() + byteIndex); }
    uint8_t MaskAlpha(size_t byteIndex) const { return HasMask() ? maskPixels[byteIndex + 3] : 0; }
    bool LockedOut(size_t byteIndex) const { return useLockArea && HasLock() && lockMaskPixels[byteIndex / 4] != 1; }

    TexelSource Brush() const { return {&customBrushBytes, customBrushWidth, customBrushHeight}; }
    TexelSource PatternSource() const { return {&patternBrushBytes, customPatternWidth, customPatternHeight}; }

    static bool IsBlackColor(const uint8_t* rgba) {
        return rgba[3] != 0 && rgba[0] == 0 && rgba[1] == 0 && rgba[2] == 0;
    }
};

}  // namespace paint
