#pragma once

#include "engine/math/Vector.h"
#include "paint/PaintCanvas.h"
#include "paint/TexelSource.h"

namespace paint {

// The bitmap brush (customBrushBytes), its lines and stamp lines, and the line-painting helpers. They
// write only into pixels; the caller marks the texture for upload.
class BitmapBrushesTools {
public:
    // Lays the brush image with its top-left texel at (px − width / 2, py − height / 2). Skips texels off
    // the canvas, on protected black or (black protected, mask respected) on the outline, of alpha 0, or
    // locked out; paints the rest from the colour source of brushMode, replacing or blending.
    static void DrawCustomBrush2(int px, int py, PaintCanvas& paintEngine);
    // The bitmap brush at every (brushSize / 4 + 1)th point of the line.
    static void DrawLineWithBrush(engine::Vector2 start, engine::Vector2 end, PaintCanvas& paintEngine);
    // Stamps at least customBrushWidth + 1 points apart, never closer than 0.9 brush widths to the end,
    // where the stamp mode places its own stamp.
    static void DrawStampLineWithBrush(engine::Vector2 start, engine::Vector2 end, PaintCanvas& paintEngine);

    // Line painting: a filled circle of radius `size` coloured from `patternSource`, sampled like the
    // pattern; refused on a black centre when black is protected, lock respected, blended when additive.
    static void DrawPatternCircle(int x, int y, const TexelSource& patternSource, int size, PaintCanvas& paintEngine);
    // Line painting: walks from the start towards the end along the major axis until it is less than 2
    // pixels from the end, painting at each step a band of `size` pixels across the line, in the paint
    // colour or (isPattern) from patternSource; no black, mask or lock test.
    static void DrawLineBrush(engine::Vector2 start, engine::Vector2 end, int size, bool isPattern,
                              const TexelSource& patternSource, PaintCanvas& paintEngine);
};

}  // namespace paint
