#pragma once

#include "paint/UStep.h"

namespace paint {

class Tintora;

// Paints a recorded painting step again with the tools, on the engine's current picture. The engine must
// already hold the step's settings (UStep::SetPropertiesFromStep). Strokes are replayed from their
// recorded points only: a bitmap stroke joins every pair of consecutive points with the bitmap line, a
// vector stroke has no joining lines, fills use the engine's current threshold.
class StepReplay {
public:
    static void Apply(const UStep& step, Tintora& paintEngine);

private:
    static void Bitmap(const UStep& step, Tintora& paintEngine);
    static void Vector(const UStep& step, Tintora& paintEngine);
    static void Fills(const UStep& step, Tintora& paintEngine);
    static void Stamps(const UStep& step, Tintora& paintEngine);
    static void Lines(const UStep& step, Tintora& paintEngine);
};

}  // namespace paint
