#pragma once

#include <algorithm>
#include <cmath>

#include "engine/math/Color.h"

namespace scenes::testing {

// How bright a colour looks to the eye, 0 (black) to 1 (white): its channels taken out of their sRGB curve
// and weighed as the eye weighs red, green and blue.
inline float Luminance(engine::Color c) {
    auto linear = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

// The contrast of two luminances: 1 for the same, 21 for black on white.
inline float ContrastRatio(float a, float b) { return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f); }

}  // namespace scenes::testing
