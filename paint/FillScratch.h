#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "paint/ChannelRanges.h"

namespace paint {

// Working memory of the region fills, kept with the canvas so that a fill allocates nothing once the
// canvas size is known. It holds nothing between fills: a copied canvas starts with an empty one.
struct FillScratch {
    std::vector<uint8_t> state;  // per pixel: closed, open or done (valid in a row's tested columns)
    // Per row, the tested columns: testedFrom[row] up to testedEnd[row] (none when equal).
    std::vector<uint32_t> testedFrom, testedEnd;
    // A pixel still to visit.
    struct Seed {
        uint32_t row, column;
    };
    std::vector<Seed> seeds;
    // The paint colour repeated across a row: the source of the span copies.
    std::vector<uint8_t> paintRow;

    // A horizontal run of pixels, as pixel indexes (inclusive).
    struct Span {
        size_t first, last;
        bool operator==(const Span&) const = default;
    };
    // What the last fill that recorded a lock wrote into lockMaskPixels: its spans in buffer order, and
    // the buffer (address and size) they were written into. Another buffer, or none recorded, means the
    // lock's contents are unknown and it is cleared whole.
    std::vector<Span> lockSpans;
    const uint8_t* lockBuffer = nullptr;
    size_t lockSize = 0;
    // The spans of the fill in progress.
    std::vector<Span> regionSpans;

    // The outline mask the last lock-recording fill searched, if it searched one (address and size), and
    // its test. A mask fill with the same test that starts inside lockSpans has the very same region: the
    // mask does not change as fills paint.
    const uint8_t* regionMask = nullptr;
    size_t regionMaskSize = 0;
    std::optional<ChannelRanges> regionTest;

    // For writers of the lock, and of the mask, other than the fills.
    void ForgetLock() { lockBuffer = nullptr; }
    void ForgetRegion() { regionMask = nullptr; }

    FillScratch() = default;
    FillScratch(const FillScratch&) {}
    FillScratch(FillScratch&&) noexcept = default;
    FillScratch& operator=(const FillScratch&) { return *this; }
    FillScratch& operator=(FillScratch&&) noexcept = default;
};

}  // namespace paint
