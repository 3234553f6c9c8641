#pragma once

#include "paint/PaintCanvas.h"

namespace paint {

// One dab of the bitmap brush (customBrushBytes), its top-left texel at (px − width / 2, py − height / 2).
// Only the part of the brush that lands on the canvas is visited. A texel is skipped on protected black,
// on the outline (black protected and the mask respected), when its alpha is 0, or when the lock keeps
// its pixel out; the others are painted from the colour source of brushMode, replaced or blended. The
// caller checks the picture, the brush and (pattern mode) the pattern first.
class BrushDab {
public:
    static void Paint(int px, int py, PaintCanvas& canvas);
};

}  // namespace paint
