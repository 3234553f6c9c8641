#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "scenes/kit/art/Painter.h"

namespace scenes::art::eyeexam {

// A box blur of `radius` pixels, across and then down, into an opaque picture. Each pixel is the mean of
// its window, the window cut off at the picture's edges; each window's sum runs over its pixels in order,
// left to right across and bottom to top down.
// `across` holds the pass across between the two passes; a caller that blurs several pictures passes the
// same buffer each time, so that only the first blur takes new memory.
Painter BoxBlurred(const Painter& sharp, int radius, std::vector<engine::Color>& across);

}  // namespace scenes::art::eyeexam
