#include "paint/BitmapBrushesTools.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/Debug.h"
#include "paint/PixelBlend.h"
#include "paint/PixelCircle.h"
#include "paint/PixelLine.h"

namespace paint {

namespace {

bool CheckPatternSource(const TexelSource& source, const char* tool) {
    if (source.Valid()) return true;
    engine::Debug::LogError(engine::Concat("TRQ: ", tool, ": the pattern source does not match its ", source.width,
                                           " x ", source.height, " size; nothing painted"));
    return false;
}

// One dab of the bitmap brush, with the settings that stay fixed for the dab taken out of the texel loop.
struct Dab {
    const PaintCanvas& canvas;
    TexelSource brush, pattern;
    uint8_t paintColour[4], clearColour[4];
    float colourWeight;
    const uint8_t* outline;  // null: no outline test
    const uint8_t* lock;     // null: no lock test
    uint8_t* picture;
    int64_t left, top;

    const uint8_t* Source(const uint8_t* texel, int x, int y) const {
        switch (canvas.brushMode) {
            case BrushProperties::Clear: return clearColour;
            case BrushProperties::Default: return paintColour;
            case BrushProperties::Simple: return texel;
            case BrushProperties::Pattern: return pattern.Sample(x, y);
        }
        return paintColour;
    }

    // Only the texels that land on the canvas are visited, in the same row and column order. Pixels are
    // tested as 32-bit words; the masks are built from bytes, so the tests hold for either byte order.
    template <bool kProtectBlack, bool kAdditive, bool kBrushAlpha, bool kOutline, bool kLock>
    void Paint() const {
        const int c0 = int(std::clamp<int64_t>(-left, 0, brush.width));
        const int c1 = int(std::clamp<int64_t>(canvas.texWidth - left, 0, brush.width));
        const int r0 = int(std::clamp<int64_t>(-top, 0, brush.height));
        const int r1 = int(std::clamp<int64_t>(canvas.texHeight - top, 0, brush.height));
        const uint32_t rgbMask = Word(kRgb), alphaMask = Word(kAlpha);
        const bool constantSource =
            canvas.brushMode == BrushProperties::Default || canvas.brushMode == BrushProperties::Clear;
        for (int r = r0; r < r1; ++r) {
            const int y = int(top + r);
            const size_t rowStart = canvas.ByteIndex(int(left + c0), y);
            const uint8_t* texel = brush.At(c0, r);
            for (int c = c0; c < c1; ++c, texel += 4) {
                const size_t i = rowStart + size_t(c - c0) * 4;
                uint8_t* pixel = picture + i;
                if constexpr (kProtectBlack) {
                    const uint32_t p = Word(pixel);
                    if ((p & rgbMask) == 0 && (p & alphaMask) != 0) continue;
                    if (kOutline && outline[i + 3] != 0) continue;
                }
                if (texel[3] == 0) continue;
                if (kLock && lock[i] != 1) continue;
                const uint8_t* source =
                    constantSource ? (canvas.brushMode == BrushProperties::Default ? paintColour : clearColour)
                                   : Source(texel, int(left + c), y);
                if constexpr (!kAdditive)
                    PixelBlend::Replace(pixel, source);
                else if constexpr (kBrushAlpha)
                    PixelBlend::AdditiveByAlpha(pixel, source, texel[3]);
                else
                    PixelBlend::Additive(pixel, source, colourWeight);
            }
        }
    }

    static constexpr uint8_t kRgb[4] = {255, 255, 255, 0}, kAlpha[4] = {0, 0, 0, 255};
    static uint32_t Word(const uint8_t* bytes) {
        uint32_t word;
        std::memcpy(&word, bytes, 4);
        return word;
    }
};

// Picks the dab loop made for the settings, so that the texel loop tests only what they ask for.
template <bool... kChosen, class... Rest>
void Dispatch(const Dab& dab, bool next, Rest... rest) {
    if (next)
        Dispatch<kChosen..., true>(dab, rest...);
    else
        Dispatch<kChosen..., false>(dab, rest...);
}
template <bool... kChosen>
void Dispatch(const Dab& dab) {
    dab.Paint<kChosen...>();
}

}  // namespace

void BitmapBrushesTools::DrawCustomBrush2(int px, int py, PaintCanvas& paintEngine) {
    if (!paintEngine.CheckPicture("DrawCustomBrush2") || !paintEngine.CheckBrush("DrawCustomBrush2")) return;
    if (paintEngine.brushMode == BrushProperties::Pattern && !paintEngine.CheckPattern("DrawCustomBrush2")) return;
    const engine::Color32 paint = paintEngine.paintColor, clear = paintEngine.clearColor;
    const bool protectBlack = !paintEngine.canDrawOnBlack;
    const TexelSource brush = paintEngine.Brush();
    // A missing or mis-sized mask reads as no outline, a missing or mis-sized lock as no lock.
    const Dab dab{paintEngine,
                  brush,
                  paintEngine.PatternSource(),
                  {paint.r, paint.g, paint.b, paint.a},
                  {clear.r, clear.g, clear.b, clear.a},
                  paint.a / 255.0f * paintEngine.brushAlphaStrength,
                  protectBlack && paintEngine.useMaskLayerOnly && paintEngine.HasMask() ? paintEngine.maskPixels.data()
                                                                                         : nullptr,
                  paintEngine.useLockArea && paintEngine.HasLock() ? paintEngine.lockMaskPixels.data() : nullptr,
                  paintEngine.pixels.data(),
                  int64_t(px) - brush.width / 2,
                  int64_t(py) - brush.height / 2};
    Dispatch<>(dab, protectBlack, paintEngine.useAdditiveColors, paintEngine.useCustomBrushAlpha, dab.outline != nullptr,
               dab.lock != nullptr);
}

void BitmapBrushesTools::DrawLineWithBrush(engine::Vector2 start, engine::Vector2 end, PaintCanvas& paintEngine) {
    if (!paintEngine.CheckPicture("DrawLineWithBrush") || !paintEngine.CheckBrush("DrawLineWithBrush")) return;
    PixelLine::PaintSpaced(start, end, paintEngine.brushSize / 4,
                           [&](int x, int y) { DrawCustomBrush2(x, y, paintEngine); });
}

void BitmapBrushesTools::DrawStampLineWithBrush(engine::Vector2 start, engine::Vector2 end,
                                                PaintCanvas& paintEngine) {
    if (!paintEngine.CheckPicture("DrawStampLineWithBrush") || !paintEngine.CheckBrush("DrawStampLineWithBrush"))
        return;
    const int width = paintEngine.customBrushWidth;
    const float nearEnd = 0.9f * float(width);
    int counter = 0;
    PixelLine::Walk(start, end, [&](int x, int y) {
        if (engine::Vector2::Distance(engine::Vector2(float(x), float(y)), end) < nearEnd) return false;
        if (++counter > width) {
            DrawCustomBrush2(x, y, paintEngine);
            counter = 0;
        }
        return true;
    });
}

void BitmapBrushesTools::DrawPatternCircle(int x, int y, const TexelSource& patternSource, int size,
                                           PaintCanvas& paintEngine) {
    if (!paintEngine.CheckPicture("DrawPatternCircle") || !CheckPatternSource(patternSource, "DrawPatternCircle"))
        return;
    if (PixelCircle::RefusedOnBlack(x, y, paintEngine)) return;
    uint8_t* picture = paintEngine.pixels.data();
    PixelCircle::Scan(x, y, size, paintEngine, [&](int px, int py, size_t i) {
        if (paintEngine.LockedOut(i)) return true;
        const uint8_t* sample = patternSource.Sample(px, py);
        if (paintEngine.useAdditiveColors)
            PixelBlend::Additive(picture + i, sample, sample[3] / 255.0f * paintEngine.brushAlphaStrength);
        else
            PixelBlend::Replace(picture + i, sample);
        return true;
    });
}

void BitmapBrushesTools::DrawLineBrush(engine::Vector2 start, engine::Vector2 end, int size, bool isPattern,
                                       const TexelSource& patternSource, PaintCanvas& paintEngine) {
    if (!paintEngine.CheckPicture("DrawLineBrush")) return;
    if (isPattern && !CheckPatternSource(patternSource, "DrawLineBrush")) return;
    if (size <= 0) return;
    const uint8_t paintColour[4] = {paintEngine.paintColor.r, paintEngine.paintColor.g, paintEngine.paintColor.b,
                                    paintEngine.paintColor.a};
    uint8_t* picture = paintEngine.pixels.data();
    auto put = [&](int64_t x, int64_t y) {
        if (x < 0 || y < 0 || x >= paintEngine.texWidth || y >= paintEngine.texHeight) return;
        const size_t i = paintEngine.ByteIndex(int(x), int(y));
        PixelBlend::Replace(picture + i, isPattern ? patternSource.Sample(int(x), int(y)) : paintColour);
    };

    const int sx = PixelLine::Truncate(start.x), sy = PixelLine::Truncate(start.y);
    const int ex = PixelLine::Truncate(end.x), ey = PixelLine::Truncate(end.y);
    const int dx = ex - sx, dy = ey - sy;
    const bool mostlyHorizontal = std::abs(dx) >= std::abs(dy);
    const int steps = mostlyHorizontal ? std::abs(dx) : std::abs(dy);
    const int64_t bandFrom = -(size / 2), bandTo = bandFrom + size;
    for (int step = 0; step <= steps; ++step) {
        // Position along the line, the minor axis rounded to the nearest pixel.
        const float t = steps == 0 ? 0.0f : float(step) / float(steps);
        const int64_t x = sx + int64_t(std::lround(dx * t)), y = sy + int64_t(std::lround(dy * t));
        if (std::hypot(float(ex - x), float(ey - y)) < 2.0f) break;
        for (int64_t k = bandFrom; k < bandTo; ++k) {
            if (mostlyHorizontal)
                put(x, y + k);
            else
                put(x + k, y);
        }
    }
}

}  // namespace paint
