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

    // The same with the weight alpha / 255, in exact integer arithmetic: from + floor((to − from) × alpha
    // / 255) is (from × (255 − alpha) + to × alpha) / 255, whose dividend is never negative and at most
    // 255². The four channels are worked in the 16-bit lanes of one 64-bit word, where v / 255 is
    // (v + 1 + v / 256) / 256 for every such v.
    static void AdditiveByAlpha(uint8_t* pixel, const uint8_t* source, uint8_t alpha) {
        constexpr uint64_t kLow = 0x00FF00FF00FF00FFull, kOnes = 0x0001000100010001ull;
        const uint64_t v = Spread(pixel) * (255u - alpha) + Spread(source) * alpha;
        const uint64_t quotient = ((v + kOnes + ((v >> 8) & kLow)) >> 8) & kLow;
        Gather(quotient, pixel);
    }

private:
    // Four bytes into the low halves of four 16-bit lanes, lane k holding byte k, and back.
    static uint64_t Spread(const uint8_t* bytes) {
        uint32_t word;
        std::memcpy(&word, bytes, 4);
        uint64_t lanes = word;
        lanes = (lanes | (lanes << 16)) & 0x0000FFFF0000FFFFull;
        return (lanes | (lanes << 8)) & 0x00FF00FF00FF00FFull;
    }
    static void Gather(uint64_t lanes, uint8_t* bytes) {
        lanes = (lanes | (lanes >> 8)) & 0x0000FFFF0000FFFFull;
        const uint32_t word = static_cast<uint32_t>(lanes | (lanes >> 16));
        std::memcpy(bytes, &word, 4);
    }
};

}  // namespace paint
