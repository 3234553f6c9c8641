#pragma once

#include "scenes/kit/art/Painter.h"

namespace scenes::art::eyeexam {

// A box blur of `radius` pixels, across and then down, into an opaque picture. Each pixel is the mean of
// its window, the window cut off at the picture's edges; each window's sum runs over its pixels in order,
// left to right across and bottom to top down.
Painter BoxBlurred(const Painter& sharp, int radius);

}  // namespace scenes::art::eyeexam
