#pragma once

namespace paint {

// Values are stored in undo steps and compared as integers, so they are fixed.
enum class DrawMode {
    Default = 0,      // vector brush: circle, rectangle or pattern shape
    CustomBrush = 1,  // bitmap brush painted continuously
    FloodFill = 2,    // tap fill
    Pattern = 3,      // vector shape filled from the pattern
    Stamp = 4,        // bitmap brush placed at spaced points
};

// Where a brush takes its colours from.
enum class BrushProperties {
    Clear = 0,
    Default = 1,  // the paint colour
    Simple = 2,   // the brush's own texels
    Pattern = 3,  // the pattern
};

enum class VectorBrush {
    Circle = 0,
    Rectangular = 1,
};

}  // namespace paint
