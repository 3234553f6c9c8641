#pragma once

#include "engine/math/Vector.h"
#include "paint/PaintCanvas.h"

namespace paint {

// Brushes defined by a size: circle and rectangle, in the paint colour or from the pattern. They write
// only into pixels; the caller marks the texture for upload.
class VectorBrushesTools {
public:
    // Circle of radius brushSize. Refused on a black centre when black is protected; with black
    // protected and the mask respected the circle stops at its first outline pixel in scan order.
    static void DrawCircle(int x, int y, PaintCanvas& paintEngine);
    // customBrushWidth × customBrushHeight, no blending and no black, mask or lock test.
    static void DrawRectangle(int px, int py, PaintCanvas& paintEngine);
    static void DrawPatternCircle(int x, int y, PaintCanvas& paintEngine);
    static void DrawPatternRectangle(int px, int py, PaintCanvas& paintEngine);

    // Lines place their point tool along the line; the start point has been painted by the caller.
    static void DrawLine(engine::Vector2 start, engine::Vector2 end, PaintCanvas& paintEngine);
    static void DrawLineWithVectorBrush(engine::Vector2 start, engine::Vector2 end, PaintCanvas& paintEngine);
    static void DrawLineWithPattern(engine::Vector2 start, engine::Vector2 end, PaintCanvas& paintEngine);
};

}  // namespace paint
