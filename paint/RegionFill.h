#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "paint/FillScratch.h"

namespace paint {

// Finds the region that a breadth-first fill from (x, y) reaches: every pixel that passes the test and
// is 4-connected to a passing neighbour of the start through passing pixels. The start itself is only
// entered from a neighbour, so a passing start with no passing neighbour (a one-pixel region) stays
// untouched. The set does not depend on visiting order, so it is found span by span: each span found
// sends the search on to the same columns of the rows above and below, except to the columns of the span
// that it was found from, which are done.
//
// The test may depend only on a pixel's own bytes as they were before the fill, which is what the
// breadth-first fill sees too: a pixel changes only when it joins the region, and is never looked at
// again. Each row keeps one tested stretch of columns, widened (to whole blocks of kBlock pixels) only as
// far as the search reaches, so a fill reads little more than its region and the pixels around it:
// `classify(row, first, count, passes)` sets passes[p] to 1 or 0 for each of the `count` pixels of the
// row from column `first` on. `applySpan(row, first, last)` runs once for each horizontal run of region
// pixels (pixel indexes, inclusive).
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
        ForgetTestedRows(scratch, h);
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
        // The start's four neighbours, each one column to search, with no row of a parent span.
        if (y > 0) seeds.push_back({sy - 1, sx, sx, kNoParent});
        if (x + 1 < width) seeds.push_back({sy, sx + 1, sx + 1, kNoParent});
        if (x > 0) seeds.push_back({sy, sx - 1, sx - 1, kNoParent});
        if (y + 1 < height) seeds.push_back({sy + 1, sx, sx, kNoParent});

        // Columns first..last of the row next to `row` on side `side` (-1 above, +1 below), searched from a
        // span of `row`.
        auto push = [&](size_t row, int side, size_t first, size_t last) {
            if ((side < 0 && row == 0) || (side > 0 && row + 1 == h)) return;
            seeds.push_back({static_cast<uint32_t>(row + side), static_cast<uint32_t>(first),
                             static_cast<uint32_t>(last), static_cast<int8_t>(-side)});
        };

        // The rows searched so far: they hold every tested stretch.
        size_t lowest = sy, highest = sy;
        while (!seeds.empty()) {
            const Seed seed = seeds.back();
            seeds.pop_back();
            const size_t row = seed.row, rowStart = row * w, searchEnd = rowStart + seed.last + 1;
            lowest = std::min(lowest, row);
            highest = std::max(highest, row);
            ensure(row, seed.first, seed.last + 1);
            // Every open run that meets the searched columns. Only the first can reach left of them: a run
            // found further on follows a pixel that is not open, and an open pixel never borders a done one.
            for (size_t p = rowStart + seed.first; p < searchEnd;) {
                const void* open = std::memchr(s + p, kOpen, searchEnd - p);
                if (!open) break;
                const size_t at = static_cast<size_t>(static_cast<const uint8_t*>(open) - s);
                // The run within the tested stretch, widening it while the run reaches its ends.
                size_t left = at;
                if (at == rowStart + seed.first) {
                    left = StartOfOpenRun(s, at, rowStart + from[row]);
                    while (left == rowStart + from[row] && from[row] > 0) {
                        ensure(row, from[row] > kStep ? from[row] - kStep : 0, from[row]);
                        left = StartOfOpenRun(s, left, rowStart + from[row]);
                    }
                }
                size_t end = EndOfOpenRun(s, at, rowStart + to[row]);
                while (end == rowStart + to[row] && to[row] < w) {
                    ensure(row, to[row], to[row] + kStep);
                    end = EndOfOpenRun(s, end, rowStart + to[row]);
                }
                const size_t right = end - 1;
                std::memset(s + left, kDone, right - left + 1);
                applySpan(row, left, right);
                // The rows above and below, except the columns of the parent span, which are done.
                const size_t first = left - rowStart, last = right - rowStart;
                for (const int side : {-1, 1}) {
                    if (side != seed.parentSide) {
                        push(row, side, first, last);
                        continue;
                    }
                    if (first < seed.first) push(row, side, first, std::min<size_t>(last, seed.first - 1));
                    if (last > seed.last) push(row, side, std::max<size_t>(first, seed.last + 1), last);
                }
                p = end;
            }
        }
        scratch.firstTestedRow = lowest;
        scratch.endTestedRow = highest + 1;
    }

private:
    using Seed = FillScratch::Seed;
    static constexpr int8_t kNoParent = 0;
    // kOpen is what classifyRow writes for a passing pixel.
    static constexpr uint8_t kClosed = 0, kOpen = 1, kDone = 2;
    static constexpr uint64_t kAllOpen = 0x0101010101010101ull * kOpen;

    static_assert(std::endian::native == std::endian::little, "the run scans read states as little-endian words");

    // Empties the tested stretches that the last fill on this scratch left, and no other rows.
    static void ForgetTestedRows(FillScratch& scratch, size_t h) {
        if (scratch.testedFrom.size() != h) {
            scratch.testedFrom.assign(h, 0);
            scratch.testedEnd.assign(h, 0);
        } else if (scratch.firstTestedRow < scratch.endTestedRow) {
            const size_t first = scratch.firstTestedRow, count = scratch.endTestedRow - first;
            std::fill_n(scratch.testedFrom.begin() + first, count, 0);
            std::fill_n(scratch.testedEnd.begin() + first, count, 0);
        }
    }

    // The first index from `from` on (below `limit`) that is not open; eight states at a time, the first
    // state that differs found from the word's low bytes.
    static size_t EndOfOpenRun(const uint8_t* s, size_t from, size_t limit) {
        size_t p = from;
        for (uint64_t word; p + 8 <= limit; p += 8) {
            std::memcpy(&word, s + p, 8);
            if (const uint64_t differs = word ^ kAllOpen) return p + size_t(std::countr_zero(differs)) / 8;
        }
        while (p < limit && s[p] == kOpen) ++p;
        return p;
    }

    // The first index of the open run that holds `from`, not below `limit`; eight states at a time, the
    // last state that differs found from the word's high bytes.
    static size_t StartOfOpenRun(const uint8_t* s, size_t from, size_t limit) {
        size_t p = from;
        for (uint64_t word; p >= limit + 8; p -= 8) {
            std::memcpy(&word, s + p - 8, 8);
            if (const uint64_t differs = word ^ kAllOpen) return p - size_t(std::countl_zero(differs)) / 8;
        }
        while (p > limit && s[p - 1] == kOpen) --p;
        return p;
    }
};

}  // namespace paint
