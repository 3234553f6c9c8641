/*
 * Paints bitmap brush dabs, spaced strokes, patterned circles and plain bands straight into the
 * canvas's pixel bytes. Each entry point checks the buffers it needs before painting and returns
 * with nothing painted if a check fails. The two brush lines walk their points and hand the chosen
 * ones to the single-dab method, which passes the work to BrushDab. The circle and band painters
 * write pixels themselves through PixelBlend and mark the area they touch. All settings come from
 * the canvas, and no state is kept between calls.
 */
#include "paint/BitmapBrushesTools.h"

#include <cmath>
#include <cstdlib>

#include "engine/platform/Debug.h"
#include "paint/BrushDab.h"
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

}  // namespace

void BitmapBrushesTools::DrawCustomBrush2(int px, int py, PaintCanvas& paintEngine) {
    if (!paintEngine.CheckPicture("DrawCustomBrush2") || !paintEngine.CheckBrush("DrawCustomBrush2")) return;
    // BrushDab wraps the pattern with a remainder by its width and height, so the pattern must be
    // checked before the dab starts.
    if (paintEngine.brushMode == BrushProperties::Pattern && !paintEngine.CheckPattern("DrawCustomBrush2")) return;
    BrushDab::Paint(px, py, paintEngine);
}

void BitmapBrushesTools::DrawLineWithBrush(engine::Vector2 start, engine::Vector2 end, PaintCanvas& paintEngine) {
    if (!paintEngine.CheckPicture("DrawLineWithBrush") || !paintEngine.CheckBrush("DrawLineWithBrush")) return;
    PixelLine::PaintSpaced(start, end, paintEngine.brushSize / 4,
                           [&](int x, int y) { DrawCustomBrush2(x, y, paintEngine); });
}

void BitmapBrushesTools::DrawStampLineWithBrush(engine::Vector2 start, engine::Vector2 end, PaintCanvas& paintEngine) {
    if (!paintEngine.CheckPicture("DrawStampLineWithBrush") || !paintEngine.CheckBrush("DrawStampLineWithBrush"))
        return;
    const int width = paintEngine.customBrushWidth;
    const float nearEnd = 0.9f * float(width);
    int counter = 0;
    PixelLine::Walk(start, end, [&](int x, int y) {
        // Tested before counting, so a point too near the end never gets a stamp: a brush 20 wide
        // stops stamping within 18 pixels of it.
        if (engine::Vector2::Distance(engine::Vector2(float(x), float(y)), end) < nearEnd) return false;
        // With a width of 4 the fifth counted point is stamped, then the count restarts.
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
    PixelCircle::MarkPainted(x, y, size, paintEngine);
    PixelCircle::Scan(x, y, size, paintEngine, [&](int px, int py, size_t i) {
        if (paintEngine.LockedOut(i)) return true;
        const uint8_t* sample = patternSource.Sample(px, py);
        // The weight comes from the sampled texel's alpha, not the paint colour's: alpha 51 at
        // strength 0.5 gives 0.1.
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
    // Without isPattern the source is never sampled, so an invalid one is accepted.
    if (isPattern && !CheckPatternSource(patternSource, "DrawLineBrush")) return;
    if (size <= 0) return;
    const uint8_t paintColour[4] = {paintEngine.paintColor.r, paintEngine.paintColor.g, paintEngine.paintColor.b,
                                    paintEngine.paintColor.a};
    uint8_t* picture = paintEngine.pixels.data();
    // Drops pixels off the canvas, so a band may overhang its edges; the coordinates are narrowed
    // to int only after this test.
    auto put = [&](int64_t x, int64_t y) {
        if (x < 0 || y < 0 || x >= paintEngine.texWidth || y >= paintEngine.texHeight) return;
        const size_t i = paintEngine.ByteIndex(int(x), int(y));
        paintEngine.MarkPainted(x, y, x + 1, y + 1);
        PixelBlend::Replace(picture + i, isPattern ? patternSource.Sample(int(x), int(y)) : paintColour);
    };

    const int sx = PixelLine::Truncate(start.x), sy = PixelLine::Truncate(start.y);
    const int ex = PixelLine::Truncate(end.x), ey = PixelLine::Truncate(end.y);
    const int dx = ex - sx, dy = ey - sy;
    const bool mostlyHorizontal = std::abs(dx) >= std::abs(dy);
    // Counting steps on the longer axis leaves no gaps: dx = 6, dy = 3 gives 6 steps, and step 2
    // lands at (2, 1) from the start.
    const int steps = mostlyHorizontal ? std::abs(dx) : std::abs(dy);
    // Size 5 covers offsets -2 to 2; an even size such as 4 covers -2 to 1.
    const int64_t bandFrom = -(size / 2), bandTo = bandFrom + size;
    for (int step = 0; step <= steps; ++step) {
        // Position along the line, the minor axis rounded to the nearest pixel.
        const float t = steps == 0 ? 0.0f : float(step) / float(steps);
        const int64_t x = sx + int64_t(std::lround(dx * t)), y = sy + int64_t(std::lround(dy * t));
        // Leaves before painting, so a line shorter than 2 pixels paints nothing; a horizontal one
        // of 10 paints steps 0 to 8.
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
