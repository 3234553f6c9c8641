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
// again. Each row keeps one tested stretch of columns, widened (to whole blocks of kBlock pixels) only as
// far as the search reaches, so a fill reads little more than its region and the pixels around it:
// `classify(row, first, count, passes)` sets passes[p] to 1 or 0 for each of the `count` pixels of the
// row from column `first` on. `applySpan(first, last)` runs once for each horizontal run of region pixels
// (pixel indexes, inclusive).
class RegionFill {
public:
    static constexpr size_t kBlock = 16;
    // How far a run that reaches the end of its row's tested stretch widens it at a time.
    static constexpr size_t kStep = 64;

    template <class Classify, class ApplySpan>
    static void Around(int x, int y, int width, int height, FillScratch& scratch, Classify classify,
                       ApplySpan applySpan) {
        const size_t w = static_cast<size_t>(width), h = static_cast<size_t>(height);
        scratch.state.resize(w * h);
        scratch.testedFrom.assign(h, 0);
        scratch.testedEnd.assign(h, 0);
        scratch.seeds.clear();
        uint8_t* s = scratch.state.data();
        uint32_t* from = scratch.testedFrom.data();
        uint32_t* to = scratch.testedEnd.data();
        // Widens the row's tested stretch to hold columns first..end-1.
        auto ensure = [&](size_t row, size_t first, size_t end) {
            const size_t lo = first / kBlock * kBlock, hi = std::min(w, (end + kBlock - 1) / kBlock * kBlock);
            uint8_t* passes = s + row * w;
            if (from[row] == to[row]) {
                classify(row, lo, hi - lo, passes + lo);
                from[row] = static_cast<uint32_t>(lo);
                to[row] = static_cast<uint32_t>(hi);
                return;
            }
            if (lo < from[row]) {
                classify(row, lo, from[row] - lo, passes + lo);
                from[row] = static_cast<uint32_t>(lo);
            }
            if (hi > to[row]) {
                classify(row, to[row], hi - to[row], passes + to[row]);
                to[row] = static_cast<uint32_t>(hi);
            }
        };

        std::vector<Seed>& seeds = scratch.seeds;
        const uint32_t sx = static_cast<uint32_t>(x), sy = static_cast<uint32_t>(y);
        ensure(sy, x > 0 ? sx - 1 : sx, sx + 2);
        if (y > 0) {
            ensure(sy - 1, sx, sx + 1);
            seeds.push_back({sy - 1, sx});
        }
        if (x + 1 < width) seeds.push_back({sy, sx + 1});
        if (x > 0) seeds.push_back({sy, sx - 1});
        if (y + 1 < height) {
            ensure(sy + 1, sx, sx + 1);
            seeds.push_back({sy + 1, sx});
        }

        while (!seeds.empty()) {
            const Seed seed = seeds.back();
            seeds.pop_back();
            const size_t row = seed.row, rowStart = row * w, at = rowStart + seed.column;
            if (s[at] != kOpen) continue;
            // The run within the tested stretch, widening it while the run reaches its ends.
            size_t left = StartOfOpenRun(s, at, rowStart + from[row]);
            while (left == rowStart + from[row] && from[row] > 0) {
                ensure(row, from[row] > kStep ? from[row] - kStep : 0, from[row]);
                left = StartOfOpenRun(s, left, rowStart + from[row]);
            }
            size_t end = EndOfOpenRun(s, at, rowStart + to[row]);
            while (end == rowStart + to[row] && to[row] < w) {
                ensure(row, to[row], to[row] + kStep);
                end = EndOfOpenRun(s, end, rowStart + to[row]);
            }
            const size_t right = end - 1;
            std::memset(s + left, kDone, right - left + 1);
            applySpan(left, right);
            // Push the first pixel of every open run in the rows above and below the span.
            const size_t first = left - rowStart, last = right - rowStart;
            if (row > 0) {
                ensure(row - 1, first, last + 1);
                PushRuns(s, row - 1, rowStart - w, first, last, seeds);
            }
            if (row + 1 < h) {
                ensure(row + 1, first, last + 1);
                PushRuns(s, row + 1, rowStart + w, first, last, seeds);
            }
        }
    }

private:
    using Seed = FillScratch::Seed;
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

    // Columns first..last of the row that starts at `rowStart`.
    static void PushRuns(const uint8_t* s, size_t row, size_t rowStart, size_t first, size_t last,
                         std::vector<Seed>& seeds) {
        const size_t end = rowStart + last + 1;
        size_t p = rowStart + first;
        while (p < end) {
            const void* open = std::memchr(s + p, kOpen, end - p);
            if (!open) return;
            p = static_cast<size_t>(static_cast<const uint8_t*>(open) - s);
            seeds.push_back({static_cast<uint32_t>(row), static_cast<uint32_t>(p - rowStart)});
            p = EndOfOpenRun(s, p, end);
        }
    }
};

}  // namespace paint
