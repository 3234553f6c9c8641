#pragma once

#include <cstdint>
#include <cstring>

#include "engine/Mathf.h"

namespace paint {

// Writes to one RGBA pixel of a byte buffer.
struct PixelBlend {
    static void Replace(uint8_t* pixel, const uint8_t* source) { std::memcpy(pixel, source, 4); }

    // Each channel moves from its value towards the source by t (clamped to 0..1), truncated to a byte.
    static void Additive(uint8_t* pixel, const uint8_t* source, float t) {
        t = engine::Mathf::Clamp01(t);
        for (int c = 0; c < 4; ++c) {
            const float from = pixel[c];
            pixel[c] = static_cast<uint8_t>(from + (float(source[c]) - from) * t);
        }
    }
};

}  // namespace paint
