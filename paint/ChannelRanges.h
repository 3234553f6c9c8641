#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "paint/LoopHints.h"

namespace paint {

// A pixel test made of byte ranges: for each of the four channels a first and a second range of values
// (inclusive; empty when lo > hi). Rows are classified sixteen pixels at a time in loops of fixed length,
// which the compiler turns into vector code; the bytes of a pixel are tested in the order r, g, b, a.
class ChannelRanges {
public:
    struct Range {
        uint8_t lo = 1, hi = 0;  // empty
    };
    using Ranges = std::array<Range, 4>;

    enum class Rule {
        InFirst,    // every channel in its first range
        InEither,   // every channel in its first or its second range
        InNeither,  // not every channel in its first range, and not every channel in its second range
    };

    static Range Exactly(int value) { return {uint8_t(value), uint8_t(value)}; }
    static Range Near(int value, int threshold) {
        return {uint8_t(value - threshold < 0 ? 0 : value - threshold),
                uint8_t(value + threshold > 255 ? 255 : value + threshold)};
    }
    static Range Below(int limit) { return limit <= 0 ? Range{} : Range{0, uint8_t(limit - 1)}; }
    static Range Any() { return {0, 255}; }

    ChannelRanges(Rule rule, const Ranges& first, const Ranges& second) : rule_(rule) {
        for (size_t i = 0; i < kBlockBytes; ++i) {
            lo1_[i] = first[i % 4].lo;
            hi1_[i] = first[i % 4].hi;
            lo2_[i] = second[i % 4].lo;
            hi2_[i] = second[i % 4].hi;
        }
    }

    bool operator==(const ChannelRanges&) const = default;

    // passes[p] := 1 when pixel p of the `count` pixels at `rgba` passes, else 0.
    void ClassifyRow(const uint8_t* rgba, size_t count, uint8_t* passes) const {
        switch (rule_) {
            case Rule::InFirst: return Row<Rule::InFirst>(rgba, count, passes);
            case Rule::InEither: return Row<Rule::InEither>(rgba, count, passes);
            case Rule::InNeither: return Row<Rule::InNeither>(rgba, count, passes);
        }
    }

private:
    static constexpr size_t kBlock = 16, kBlockBytes = kBlock * 4;
    static_assert(kBlockBytes == 64, "Repeat is written out for blocks of sixteen pixels");
    // Four bytes that are each 1: every channel of a pixel in range.
    static constexpr uint32_t kAllIn = 0x01010101u;

    // Pictures and masks are mostly flat: a block of sixteen equal pixels takes the result of its first,
    // which is remembered from the last such block. Other blocks are classified in full; the last few
    // pixels of the row go through a block-sized copy.
    template <Rule kRule>
    void Row(const uint8_t* rgba, size_t count, uint8_t* passes) const {
        const size_t whole = count - count % kBlock;
        bool flatKnown = false;
        uint32_t flatColour = 0;
        uint8_t flatPasses = 0;
        for (size_t p = 0; p < whole; p += kBlock) {
            const uint8_t* block = rgba + p * 4;
            uint32_t first;
            std::memcpy(&first, block, 4);
            if (!IsFlat(block, first)) {
                Block<kRule>(block, passes + p);
                continue;
            }
            if (!flatKnown || first != flatColour) {
                flatKnown = true;
                flatColour = first;
                flatPasses = Pixel<kRule>(block);
            }
            Repeat(flatPasses, passes + p);
        }
        if (whole == count) return;
        uint8_t rest[kBlockBytes] = {}, restPasses[kBlock];
        std::memcpy(rest, rgba + whole * 4, (count - whole) * 4);
        Block<kRule>(rest, restPasses);
        std::memcpy(passes + whole, restPasses, count - whole);
    }

    // Two pixels at a time: each 8-byte word of the block against the first pixel twice over.
    static bool IsFlat(const uint8_t* block, uint32_t first) {
        const uint64_t pair = first * 0x0000000100000001ull;
        uint64_t differs = 0;
        PAINT_UNROLL_EIGHT
        for (size_t i = 0; i < kBlockBytes; i += 8) {
            uint64_t word;
            std::memcpy(&word, block + i, 8);
            differs |= word ^ pair;
        }
        return differs == 0;
    }

    static void Repeat(uint8_t value, uint8_t* passes) {
        const uint64_t eight = value * 0x0101010101010101ull;
        std::memcpy(passes, &eight, 8);
        std::memcpy(passes + 8, &eight, 8);
    }

    template <Rule kRule>
    uint8_t Pixel(const uint8_t* rgba) const {
        uint8_t in1[4], in2[4];
        for (size_t c = 0; c < 4; ++c) {
            in1[c] = uint8_t((rgba[c] >= lo1_[c]) & (rgba[c] <= hi1_[c]));
            in2[c] = uint8_t((rgba[c] >= lo2_[c]) & (rgba[c] <= hi2_[c]));
        }
        uint32_t a, b;
        std::memcpy(&a, in1, 4);
        std::memcpy(&b, in2, 4);
        return Combine<kRule>(a, b);
    }

    // The loops have no dependences between iterations; the pragma tells the compiler so, which it cannot
    // always prove once the code is inlined, and it keeps them vectorised.
    template <Rule kRule>
    void Block(const uint8_t* rgba, uint8_t* passes) const {
        uint8_t in1[kBlockBytes], in2[kBlockBytes] = {};
        PAINT_INDEPENDENT_ITERATIONS
        for (size_t i = 0; i < kBlockBytes; ++i) {
            const uint8_t v = rgba[i];
            in1[i] = uint8_t((v >= lo1_[i]) & (v <= hi1_[i]));
            if constexpr (kRule != Rule::InFirst) in2[i] = uint8_t((v >= lo2_[i]) & (v <= hi2_[i]));
        }
        PAINT_INDEPENDENT_ITERATIONS
        for (size_t k = 0; k < kBlock; ++k) {
            uint32_t a, b;
            std::memcpy(&a, in1 + 4 * k, 4);
            std::memcpy(&b, in2 + 4 * k, 4);
            passes[k] = Combine<kRule>(a, b);
        }
    }

    template <Rule kRule>
    static uint8_t Combine(uint32_t first, uint32_t second) {
        if constexpr (kRule == Rule::InFirst) return first == kAllIn;
        if constexpr (kRule == Rule::InEither) return (first | second) == kAllIn;
        return uint8_t((first != kAllIn) & (second != kAllIn));
    }

    Rule rule_;
    // The ranges repeated over a block, channel by channel.
    uint8_t lo1_[kBlockBytes], hi1_[kBlockBytes], lo2_[kBlockBytes], hi2_[kBlockBytes];
};

}  // namespace paint
