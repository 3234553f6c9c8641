#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace paint {

// The visited marks of one fill: one byte per pixel, read and written at a stride (1 for a scratch
// bitmap, 4 for the first byte of each pixel of lockMaskPixels).
struct RegionMarks {
    uint8_t* data;
    size_t stride;
    bool IsSet(size_t pixel) const { return data[pixel * stride] != 0; }
    void Set(size_t pixel) { data[pixel * stride] = 1; }
};

// Marks and applies the region that a breadth-first fill from (x, y) reaches: every pixel that passes
// the test and is 4-connected to a passing neighbour of the start through passing pixels. The start
// itself is only entered from a neighbour, so a passing start with no passing neighbour (a one-pixel
// region) stays untouched. The set does not depend on visiting order, so it is filled span by span.
// `passes(pixel)` must depend only on that pixel's own bytes; `apply(pixel)` runs once per pixel of the
// region, right after the pixel is marked.
template <class Passes, class Apply>
void FillRegionAround(int x, int y, int width, int height, RegionMarks marks, Passes passes, Apply apply) {
    const size_t w = static_cast<size_t>(width);
    auto open = [&](size_t pixel) { return !marks.IsSet(pixel) && passes(pixel); };

    std::vector<size_t> seeds;
    const size_t start = static_cast<size_t>(y) * w + static_cast<size_t>(x);
    if (y > 0) seeds.push_back(start - w);
    if (x + 1 < width) seeds.push_back(start + 1);
    if (x > 0) seeds.push_back(start - 1);
    if (y + 1 < height) seeds.push_back(start + w);

    while (!seeds.empty()) {
        const size_t seed = seeds.back();
        seeds.pop_back();
        if (!open(seed)) continue;
        const size_t row = seed / w;
        const size_t rowStart = row * w;
        size_t left = seed;
        while (left > rowStart && open(left - 1)) --left;
        size_t right = seed;
        while (right + 1 < rowStart + w && open(right + 1)) ++right;
        for (size_t p = left; p <= right; ++p) {
            marks.Set(p);
            apply(p);
        }
        // Push the first pixel of every open run in the rows above and below the span.
        auto scanRow = [&](size_t offsetLeft) {
            bool inRun = false;
            for (size_t p = offsetLeft, end = offsetLeft + (right - left); p <= end; ++p) {
                if (open(p)) {
                    if (!inRun) seeds.push_back(p);
                    inRun = true;
                } else {
                    inRun = false;
                }
            }
        };
        if (row > 0) scanRow(left - w);
        if (row + 1 < static_cast<size_t>(height)) scanRow(left + w);
    }
}

}  // namespace paint
