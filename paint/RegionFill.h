#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "paint/FillScratch.h"

namespace paint {

// Finds the region that a breadth-first fill from (x, y) reaches: every pixel that passes the test and
// is 4-connected to a passing neighbour of the start through passing pixels. The start itself is only
// entered from a neighbour, so a passing start with no passing neighbour (a one-pixel region) stays
// untouched. The set does not depend on visiting order, so it is found span by span.
//
// The test may depend only on a pixel's own bytes as they were before the fill, which is what the
// breadth-first fill sees too: a pixel changes only when it joins the region, and is never looked at
// again. Rows are tested in segments of kSegment pixels when the search first reaches one, so a small
// region costs little on a large canvas: `classify(row, first, count, passes)` sets passes[p] to 1 or 0
// for each of the `count` pixels of the row from column `first` on. `applySpan(first, last)` runs once
// for each horizontal run of region pixels (pixel indexes, inclusive).
class RegionFill {
public:
    static constexpr size_t kSegment = 128;

    template <class Classify, class ApplySpan>
    static void Around(int x, int y, int width, int height, FillScratch& scratch, Classify classify,
                       ApplySpan applySpan) {
        const size_t w = static_cast<size_t>(width), h = static_cast<size_t>(height);
        const size_t segments = (w + kSegment - 1) / kSegment;
        scratch.state.resize(w * h);
        scratch.segmentTested.assign(h * segments, 0);
        scratch.seeds.clear();
        uint8_t* s = scratch.state.data();
        uint8_t* tested = scratch.segmentTested.data();
        // Tests the segments of the row that hold columns first..last.
        auto ensure = [&](size_t row, size_t first, size_t last) {
            for (size_t g = first / kSegment; g <= last / kSegment; ++g) {
                if (tested[row * segments + g]) continue;
                tested[row * segments + g] = 1;
                const size_t column = g * kSegment;
                classify(row, column, std::min(kSegment, w - column), s + row * w + column);
            }
        };

        std::vector<size_t>& seeds = scratch.seeds;
        const size_t start = static_cast<size_t>(y) * w + static_cast<size_t>(x);
        if (y > 0) seeds.push_back(start - w);
        if (x + 1 < width) seeds.push_back(start + 1);
        if (x > 0) seeds.push_back(start - 1);
        if (y + 1 < height) seeds.push_back(start + w);

        while (!seeds.empty()) {
            const size_t seed = seeds.back();
            seeds.pop_back();
            const size_t row = seed / w, rowStart = row * w, column = seed - rowStart;
            ensure(row, column, column);
            if (s[seed] != kOpen) continue;
            // The run within the seed's segment, then on into the segments beside it while it reaches
            // their edge (every segment but a row's last is kSegment wide).
            const size_t segmentStart = rowStart + column / kSegment * kSegment;
            size_t left = StartOfOpenRun(s, seed, segmentStart);
            while (left > rowStart && (left - rowStart) % kSegment == 0) {
                ensure(row, left - rowStart - 1, left - rowStart - 1);
                const size_t further = StartOfOpenRun(s, left, left - kSegment);
                if (further == left) break;
                left = further;
            }
            const size_t rowEnd = rowStart + w;
            size_t end = EndOfOpenRun(s, seed, std::min(segmentStart + kSegment, rowEnd));
            while (end < rowEnd && (end - rowStart) % kSegment == 0) {
                ensure(row, end - rowStart, end - rowStart);
                const size_t further = EndOfOpenRun(s, end, std::min(end + kSegment, rowEnd));
                if (further == end) break;
                end = further;
            }
            const size_t right = end - 1;
            std::memset(s + left, kDone, right - left + 1);
            applySpan(left, right);
            // Push the first pixel of every open run in the rows above and below the span.
            if (row > 0) {
                ensure(row - 1, left - rowStart, right - rowStart);
                PushRuns(s, left - w, right - w, seeds);
            }
            if (row + 1 < h) {
                ensure(row + 1, left - rowStart, right - rowStart);
                PushRuns(s, left + w, right + w, seeds);
            }
        }
    }

private:
    // kOpen is what classifyRow writes for a passing pixel.
    static constexpr uint8_t kClosed = 0, kOpen = 1, kDone = 2;
    static constexpr uint64_t kAllOpen = 0x0101010101010101ull * kOpen;

    // The first index from `from` on (below `limit`) that is not open; eight states at a time.
    static size_t EndOfOpenRun(const uint8_t* s, size_t from, size_t limit) {
        size_t p = from;
        for (uint64_t word; p + 8 <= limit; p += 8) {
            std::memcpy(&word, s + p, 8);
            if (word != kAllOpen) break;
        }
        while (p < limit && s[p] == kOpen) ++p;
        return p;
    }

    // The first index of the open run that holds `from`, not below `limit`; eight states at a time.
    static size_t StartOfOpenRun(const uint8_t* s, size_t from, size_t limit) {
        size_t p = from;
        for (uint64_t word; p >= limit + 8; p -= 8) {
            std::memcpy(&word, s + p - 8, 8);
            if (word != kAllOpen) break;
        }
        while (p > limit && s[p - 1] == kOpen) --p;
        return p;
    }

    static void PushRuns(const uint8_t* s, size_t first, size_t last, std::vector<size_t>& seeds) {
        const size_t end = last + 1;
        size_t p = first;
        while (p < end) {
            const void* open = std::memchr(s + p, kOpen, end - p);
            if (!open) return;
            p = static_cast<size_t>(static_cast<const uint8_t*>(open) - s);
            seeds.push_back(p);
            p = EndOfOpenRun(s, p, end);
        }
    }
};

}  // namespace paint
