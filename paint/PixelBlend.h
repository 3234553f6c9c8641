#pragma once

#include <cstdint>
#include <cstring>

#include "engine/math/Mathf.h"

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

    // The same with the weight alpha / 255, in exact integer arithmetic: from + floor((to − from) × alpha
    // / 255) is (from × (255 − alpha) + to × alpha) / 255, whose dividend is never negative.
    static void AdditiveByAlpha(uint8_t* pixel, const uint8_t* source, uint8_t alpha) {
        const uint32_t result = AdditiveByAlphaWords(Word(pixel), Word(source), alpha);
        std::memcpy(pixel, &result, 4);
    }

    // The same on pixels held as 32-bit words. Two channels at a time sit in the 16-bit halves of a word,
    // where the dividend is at most 255² and v / 255 is (v + 1 + v / 256) / 256; the channels come back
    // to the bytes they came from, whatever the byte order.
    static uint32_t AdditiveByAlphaWords(uint32_t pixel, uint32_t source, uint32_t alpha) {
        constexpr uint32_t kLow = 0x00FF00FFu, kOnes = 0x00010001u;
        const uint32_t keep = 255u - alpha;
        const uint32_t even = (pixel & kLow) * keep + (source & kLow) * alpha;
        const uint32_t odd = ((pixel >> 8) & kLow) * keep + ((source >> 8) & kLow) * alpha;
        return (((even + kOnes + ((even >> 8) & kLow)) >> 8) & kLow) |
               ((((odd + kOnes + ((odd >> 8) & kLow)) >> 8) & kLow) << 8);
    }

    static uint32_t Word(const uint8_t* rgba) {
        uint32_t word;
        std::memcpy(&word, rgba, 4);
        return word;
    }
};

}  // namespace paint
