// The bitmap brush against a reference that applies the dab rules texel by texel, on random canvases
// and brushes wide enough for the row loops to work in whole runs and leftovers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "CanvasFixture.h"
#include "paint/BitmapBrushesTools.h"

namespace paint {
namespace {

// Alpha counts: {0, 0, 0, 1} is black, while the fully transparent {0, 0, 0, 0} is not and can be
// painted over.
bool Black(const uint8_t* p) { return p[3] != 0 && p[0] == 0 && p[1] == 0 && p[2] == 0; }

void ReferenceBlend(uint8_t* pixel, const uint8_t* source, const uint8_t* texel, const PaintCanvas& c) {
    // The strength can exceed 1, so the clamp keeps the result between the old and the new value.
    const float weight = std::clamp(c.paintColor.a / 255.0f * c.brushAlphaStrength, 0.0f, 1.0f);
    for (int k = 0; k < 4; ++k) {
        const int from = pixel[k], to = source[k];
        if (!c.useAdditiveColors)
            pixel[k] = uint8_t(to);
        else if (c.useCustomBrushAlpha)
            pixel[k] = uint8_t((from * 255 + (to - from) * texel[3]) / 255);
        else
            pixel[k] = uint8_t(from + int(std::floor(float(to - from) * weight)));
    }
}

void ReferenceDab(int px, int py, PaintCanvas& c) {
    // Integer halves make an even brush reach one pixel further left and up: width 4 at px 5
    // covers columns 3 to 6, width 3 covers 4 to 6.
    const int left = px - c.customBrushWidth / 2, top = py - c.customBrushHeight / 2;
    const uint8_t paint[4] = {c.paintColor.r, c.paintColor.g, c.paintColor.b, c.paintColor.a};
    const uint8_t clear[4] = {c.clearColor.r, c.clearColor.g, c.clearColor.b, c.clearColor.a};
    // The mask protects only while black is protected too; allowing drawing on black switches both
    // rules off.
    const bool outline = !c.canDrawOnBlack && c.useMaskLayerOnly && c.HasMask();
    const bool lock = c.useLockArea && c.HasLock();
    for (int r = 0; r < c.customBrushHeight; ++r)
        for (int col = 0; col < c.customBrushWidth; ++col) {
            const int x = left + col, y = top + r;
            // Must come before the index is computed, since texels off the canvas have no pixel to
            // read.
            if (!c.InCanvas(x, y)) continue;
            const size_t i = c.ByteIndex(x, y);
            const uint8_t* texel = &c.customBrushBytes[(size_t(r) * c.customBrushWidth + col) * 4];
            // A dab visits each canvas pixel at most once, so this sees the colour from before the
            // dab and the visiting order cannot matter.
            if (!c.canDrawOnBlack && Black(&c.pixels[i])) continue;
            if (outline && c.maskPixels[i + 3] != 0) continue;
            // A transparent texel paints nothing in any mode, Clear and Pattern included. The lock
            // holds one byte per pixel, hence i / 4, and only a mark of exactly 1 lets paint
            // through.
            if (texel[3] == 0 || (lock && c.lockMaskPixels[i / 4] != 1)) continue;
            const uint8_t* source = paint;
            if (c.brushMode == BrushProperties::Clear) source = clear;
            if (c.brushMode == BrushProperties::Simple) source = texel;
            // Indexed by canvas position, so neighbouring dabs join without a seam: x = 7 with a
            // pattern 5 wide reads column 2. The canvas check above keeps both remainders from
            // being negative.
            if (c.brushMode == BrushProperties::Pattern)
                source = &c.patternBrushBytes[(size_t(y % c.customPatternHeight) * c.customPatternWidth +
                                               size_t(x % c.customPatternWidth)) *
                                              4];
            ReferenceBlend(&c.pixels[i], source, texel, c);
        }
}

// Bytes that are often 0 or 255 and pixels that are often black, so that every skip rule comes up.
std::vector<uint8_t> RandomBytes(std::mt19937& rng, size_t pixels) {
    std::vector<uint8_t> bytes(pixels * 4);
    for (size_t p = 0; p < pixels; ++p) {
        uint8_t* b = &bytes[p * 4];
        // About a quarter of the bytes become 0, three sixteenths 255, and the rest take any
        // value.
        for (int k = 0; k < 4; ++k) b[k] = rng() % 4 == 0 ? 0 : rng() % 4 == 0 ? 255 : uint8_t(rng());
        // Alpha is left as drawn, so some of these pixels are transparent and do not count as
        // black.
        if (rng() % 6 == 0) b[0] = b[1] = b[2] = 0;
    }
    return bytes;
}

TEST(BitmapBrushProperty, DabsMatchATexelByTexelReference) {
    // The fixed seed makes every round repeatable from the number in the failure message. An extra
    // draw anywhere in the loop changes all the rounds' later values.
    std::mt19937 rng(5150);
    for (int round = 0; round < 600; ++round) {
        PaintCanvas canvas;
        canvas.texWidth = 1 + int(rng() % 48);
        canvas.texHeight = 1 + int(rng() % 12);
        canvas.pixels = RandomBytes(rng, canvas.PixelCount());
        canvas.maskPixels = RandomBytes(rng, canvas.PixelCount());
        canvas.lockMaskPixels.resize(canvas.LockSize());
        // Marks of 2 check that only 1 opens a pixel, not just any nonzero value.
        for (uint8_t& mark : canvas.lockMaskPixels) mark = uint8_t(rng() % 3);
        canvas.customBrushWidth = 1 + int(rng() % 40);
        canvas.customBrushHeight = 1 + int(rng() % 6);
        canvas.customBrushBytes = RandomBytes(rng, size_t(canvas.customBrushWidth * canvas.customBrushHeight));
        canvas.customPatternWidth = 1 + int(rng() % 5);
        canvas.customPatternHeight = 1 + int(rng() % 5);
        canvas.patternBrushBytes = RandomBytes(rng, size_t(canvas.customPatternWidth * canvas.customPatternHeight));
        canvas.brushMode = BrushProperties(rng() % 4);
        canvas.paintColor = {uint8_t(rng()), uint8_t(rng()), uint8_t(rng()), uint8_t(rng())};
        canvas.clearColor = {uint8_t(rng()), uint8_t(rng()), uint8_t(rng()), uint8_t(rng())};
        canvas.useAdditiveColors = rng() % 2 == 0;
        canvas.useCustomBrushAlpha = rng() % 2 == 0;
        canvas.canDrawOnBlack = rng() % 2 == 0;
        canvas.useMaskLayerOnly = rng() % 2 == 0;
        canvas.useLockArea = rng() % 2 == 0;
        canvas.brushAlphaStrength = float(rng() % 1200) / 1000.0f;
        // Copied after the last setting and before either dab, so both painters start from the
        // same bytes.
        PaintCanvas reference = canvas;
        // The centre ranges from -20 to texWidth + 19 and from -4 to texHeight + 3, so dabs are
        // clipped at every edge and some miss the canvas entirely.
        const int x = int(rng() % (canvas.texWidth + 40)) - 20, y = int(rng() % (canvas.texHeight + 8)) - 4;
        BitmapBrushesTools::DrawCustomBrush2(x, y, canvas);
        ReferenceDab(x, y, reference);
        ASSERT_EQ(canvas.pixels, reference.pixels)
            << "round " << round << ": mode " << int(canvas.brushMode) << ", additive " << canvas.useAdditiveColors
            << ", brush alpha " << canvas.useCustomBrushAlpha << ", on black " << canvas.canDrawOnBlack << ", mask "
            << canvas.useMaskLayerOnly << ", lock " << canvas.useLockArea << ", brush " << canvas.customBrushWidth;
    }
}

}  // namespace
}  // namespace paint
