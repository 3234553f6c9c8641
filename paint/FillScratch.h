#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace paint {

// Working memory of the region fills, kept with the canvas so that a fill allocates nothing once the
// canvas size is known. It holds nothing between fills: a copied canvas starts with an empty one.
struct FillScratch {
    std::vector<uint8_t> state;      // per pixel: closed, open or done (valid in tested rows)
    std::vector<uint8_t> rowTested;  // per row
    std::vector<size_t> seeds;       // pixel indexes still to visit
    // The paint colour and the lock mark repeated across a row: the sources of the span copies.
    std::vector<uint8_t> paintRow;
    std::vector<uint8_t> markRow;

    FillScratch() = default;
    FillScratch(const FillScratch&) {}
    FillScratch(FillScratch&&) noexcept = default;
    FillScratch& operator=(const FillScratch&) { return *this; }
    FillScratch& operator=(FillScratch&&) noexcept = default;
};

}  // namespace paint
