#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "paint/ChannelRanges.h"

namespace paint {

// Working memory of the region fills, kept with the canvas so that a fill allocates nothing once the
// canvas size is known, and what the last fills recorded of the canvas's buffers (the lock and region
// records below), which hold only for those buffers: a copied canvas starts with an empty scratch.
struct FillScratch {
    std::vector<uint8_t> state;  // per pixel: closed, open or done (valid in a row's tested columns)
    // Per row, the tested columns: testedFrom[row] up to testedEnd[row] (none when equal).
    std::vector<uint32_t> testedFrom, testedEnd;
    // The rows firstTestedRow..endTestedRow-1 hold every stretch that is not empty.
    size_t firstTestedRow = 0, endTestedRow = 0;
    // Columns first..last of a row still to search for open runs, found next to a span of the row on
    // side parentSide (-1 above, +1 below; 0 for none), whose columns are done there.
    struct Seed {
        uint32_t row, first, last;
        int8_t parentSide;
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
    // The spans of the fill in progress, with the row of each, and room to put them in order.
    std::vector<Span> regionSpans, sortedSpans;
    std::vector<uint32_t> spanRows, rowStarts;

    // The outline mask the last lock-recording fill searched, if it searched one (address and size), and
    // its test. A mask fill with the same test that starts inside lockSpans has the very same region: the
    // mask does not change as fills paint.
    const uint8_t* regionMask = nullptr;
    size_t regionMaskSize = 0;
    std::optional<ChannelRanges> regionTest;

    // The outline mask as one byte a pixel, the place of the pixel's colour in maskPalette (r, g, b, a of
    // each colour in turn), for the mask fills to read in place of its four. Made by the first mask fill
    // on a mask (indexedMask: its address and size); empty when the mask has more colours than 256.
    std::vector<uint8_t> maskIndex, maskPalette;
    const uint8_t* indexedMask = nullptr;
    size_t indexedMaskSize = 0;

    // The drawing the outline mask was made from (its texture's content id), while the mask is as the
    // painting component made it from that drawing; 0 when not known.
    uint64_t maskDrawing = 0;

    // For writers of the lock, and of the mask, other than the fills; ForgetRegion alone makes the next
    // mask fill search again.
    void ForgetLock() { lockBuffer = nullptr; }
    void ForgetRegion() { regionMask = nullptr; }
    void ForgetMask() {
        ForgetRegion();
        indexedMask = nullptr;
        maskDrawing = 0;
    }

    FillScratch() = default;
    FillScratch(const FillScratch&) {}
    FillScratch(FillScratch&&) noexcept = default;
    // A canvas copied over another keeps its working memory, but what it recorded of the old buffers no
    // longer holds, even where the new contents landed in the same buffers.
    FillScratch& operator=(const FillScratch&) {
        ForgetLock();
        ForgetMask();
        return *this;
    }
    FillScratch& operator=(FillScratch&&) noexcept = default;
};

}  // namespace paint
