#pragma once

#include <cstdint>
#include <cstring>

#include "engine/Mathf.h"

namespace paint {

// Writes to one RGBA pixel of a byte buffer.
//
// Additive blending moves each channel from its value towards the source by the weight t (clamped to
// 0..1) and truncates: from + (to − from) × t, rounded down. The result always lies between the two
// values, so it never leaves the byte range.
struct PixelBlend {
    static void Replace(uint8_t* pixel, const uint8_t* source) { std::memcpy(pixel, source, 4); }

    static void Additive(uint8_t* pixel, const uint8_t* source, float t) {
        t = engine::Mathf::Clamp01(t);
        for (int c = 0; c < 4; ++c) {
            const float step = float(int(source[c]) - int(pixel[c])) * t;
            int whole = int(step);
            if (step < float(whole)) --whole;  // round down, also for negative steps
            pixel[c] = static_cast<uint8_t>(pixel[c] + whole);
        }
    }

    // The same with the weight alpha / 255, in exact integer arithmetic: floor(d × alpha / 255) is
    // (d × alpha + 255²) / 255 − 255 for every d in −255..255.
    static void AdditiveByAlpha(uint8_t* pixel, const uint8_t* source, uint8_t alpha) {
        for (int c = 0; c < 4; ++c) {
            const int d = int(source[c]) - int(pixel[c]);
            pixel[c] = static_cast<uint8_t>(pixel[c] + (d * alpha + 65025) / 255 - 255);
        }
    }
};

}  // namespace paint
