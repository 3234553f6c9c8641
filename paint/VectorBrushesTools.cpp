/*
 * Stamps circles and rectangles straight into the canvas's pixel buffer, and draws lines by
 * repeating a stamp along the way. No state is held here: colour, size, pattern and protection
 * settings are read from the canvas on each call. Every public method first asks the canvas
 * whether its picture, and for the pattern tools its pattern, can be used, and returns before
 * writing if not. The touched area is reported through MarkPainted before the pixels change.
 */
#include "paint/VectorBrushesTools.h"

#include <algorithm>

#include "paint/PixelBlend.h"
#include "paint/PixelCircle.h"
#include "paint/PixelLine.h"

namespace paint {

namespace {

// Visits the canvas pixels of a width × height rectangle whose top-left corner is at
// (px − width / 2, py − height / 2).
template <class Visit>
void ScanRectangle(int px, int py, int width, int height, PaintCanvas& canvas, Visit visit) {
    if (width <= 0 || height <= 0) return;
    // The arithmetic is 64-bit so that adding the size to an extreme coordinate cannot overflow.
    // The half size rounds down: px 10 covers columns 8 to 12 at width 5, and 8 to 11 at width 4.
    const int64_t left = int64_t(px) - width / 2, top = int64_t(py) - height / 2;
    canvas.MarkPainted(left, top, left + width, top + height);
    // Clipping keeps ByteIndex from being asked for a pixel outside the canvas. With left −1 and
    // width 5, x runs from 0 to 3; a rectangle wholly outside gives an empty range and no visit.
    const int64_t x0 = std::max<int64_t>(left, 0), x1 = std::min<int64_t>(left + width, canvas.texWidth);
    const int64_t y0 = std::max<int64_t>(top, 0), y1 = std::min<int64_t>(top + height, canvas.texHeight);
    for (int64_t y = y0; y < y1; ++y)
        for (int64_t x = x0; x < x1; ++x) visit(int(x), int(y), canvas.ByteIndex(int(x), int(y)));
}

}  // namespace

void VectorBrushesTools::DrawCircle(int x, int y, PaintCanvas& paintEngine) {
    if (!paintEngine.CheckPicture("DrawCircle")) return;
    if (PixelCircle::RefusedOnBlack(x, y, paintEngine)) return;
    const bool stopAtOutline = !paintEngine.canDrawOnBlack && paintEngine.useMaskLayerOnly;
    const uint8_t colour[4] = {paintEngine.paintColor.r, paintEngine.paintColor.g, paintEngine.paintColor.b,
                               paintEngine.paintColor.a};
    // Used by additive painting only: alpha 128 with strength 0.5 gives about 0.25, while Replace
    // ignores the strength.
    const float weight = paintEngine.paintColor.a / 255.0f * paintEngine.brushAlphaStrength;
    uint8_t* picture = paintEngine.pixels.data();
    PixelCircle::MarkPainted(x, y, paintEngine.brushSize, paintEngine);
    PixelCircle::Scan(x, y, paintEngine.brushSize, paintEngine, [&](int, int, size_t i) {
        // Returning false ends the whole scan, returning true goes on to the next pixel. The mask
        // test stands before the lock test, so an outline pixel stops the circle even where
        // painting is locked out.
        if (stopAtOutline && paintEngine.MaskAlpha(i) != 0) return false;
        if (paintEngine.LockedOut(i)) return true;
        if (paintEngine.useAdditiveColors)
            PixelBlend::Additive(picture + i, colour, weight);
        else
            PixelBlend::Replace(picture + i, colour);
        return true;
    });
}

void VectorBrushesTools::DrawPatternCircle(int x, int y, PaintCanvas& paintEngine) {
    if (!paintEngine.CheckPicture("DrawPatternCircle") || !paintEngine.CheckPattern("DrawPatternCircle")) return;
    if (PixelCircle::RefusedOnBlack(x, y, paintEngine)) return;
    const TexelSource pattern = paintEngine.PatternSource();
    uint8_t* picture = paintEngine.pixels.data();
    PixelCircle::MarkPainted(x, y, paintEngine.brushSize, paintEngine);
    PixelCircle::Scan(x, y, paintEngine.brushSize, paintEngine, [&](int px, int py, size_t i) {
        if (paintEngine.LockedOut(i)) return true;
        // The pattern is looked up by canvas position, not by distance from the circle's centre,
        // so neighbouring stamps continue one pattern. Additive weight comes from each sample's
        // own alpha, not from the paint colour.
        const uint8_t* sample = pattern.Sample(px, py);
        if (paintEngine.useAdditiveColors)
            PixelBlend::Additive(picture + i, sample, sample[3] / 255.0f * paintEngine.brushAlphaStrength);
        else
            PixelBlend::Replace(picture + i, sample);
        return true;
    });
}

void VectorBrushesTools::DrawRectangle(int px, int py, PaintCanvas& paintEngine) {
    if (!paintEngine.CheckPicture("DrawRectangle")) return;
    const uint8_t colour[4] = {paintEngine.paintColor.r, paintEngine.paintColor.g, paintEngine.paintColor.b,
                               paintEngine.paintColor.a};
    uint8_t* picture = paintEngine.pixels.data();
    ScanRectangle(px, py, paintEngine.customBrushWidth, paintEngine.customBrushHeight, paintEngine,
                  [&](int, int, size_t i) { PixelBlend::Replace(picture + i, colour); });
}

void VectorBrushesTools::DrawPatternRectangle(int px, int py, PaintCanvas& paintEngine) {
    if (!paintEngine.CheckPicture("DrawPatternRectangle") || !paintEngine.CheckPattern("DrawPatternRectangle")) return;
    const TexelSource pattern = paintEngine.PatternSource();
    uint8_t* picture = paintEngine.pixels.data();
    ScanRectangle(px, py, paintEngine.customBrushWidth, paintEngine.customBrushHeight, paintEngine,
                  [&](int x, int y, size_t i) { PixelBlend::Replace(picture + i, pattern.Sample(x, y)); });
}

void VectorBrushesTools::DrawLine(engine::Vector2 start, engine::Vector2 end, PaintCanvas& paintEngine) {
    if (!paintEngine.CheckPicture("DrawLine")) return;
    PixelLine::PaintSpaced(start, end, paintEngine.brushSize / 2, [&](int x, int y) { DrawCircle(x, y, paintEngine); });
}

void VectorBrushesTools::DrawLineWithVectorBrush(engine::Vector2 start, engine::Vector2 end, PaintCanvas& paintEngine) {
    if (!paintEngine.CheckPicture("DrawLineWithVectorBrush")) return;
    // The shorter side decides, so that stamps meet whichever way the line runs: a 20 × 7 brush
    // gives min(10, 3) = 3.
    const int spacing = std::min(paintEngine.customBrushWidth / 2, paintEngine.customBrushHeight / 2);
    PixelLine::PaintSpaced(start, end, spacing, [&](int x, int y) { DrawRectangle(x, y, paintEngine); });
}

void VectorBrushesTools::DrawLineWithPattern(engine::Vector2 start, engine::Vector2 end, PaintCanvas& paintEngine) {
    if (!paintEngine.CheckPicture("DrawLineWithPattern") || !paintEngine.CheckPattern("DrawLineWithPattern")) return;
    PixelLine::PaintSpaced(start, end, paintEngine.brushSize / 2,
                           [&](int x, int y) { DrawPatternCircle(x, y, paintEngine); });
}

}  // namespace paint
