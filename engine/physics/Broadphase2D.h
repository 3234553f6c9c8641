#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/math/Aabb2D.h"

namespace engine {

// Finds the pairs of rectangles that overlap by sorting them along x and sweeping: far cheaper than testing
// every pair once there are hundreds of colliders. Keeps its buffers between steps.
class Broadphase2D {
public:
    using Pair = std::pair<uint32_t, uint32_t>;

    // Every overlapping pair once (first < second, indices into `boxes`), in no particular order.
    const std::vector<Pair>& FindPairs(std::span<const Aabb2D> boxes);

private:
    struct Entry {
        Aabb2D box;
        uint32_t index;
    };
    std::vector<Entry> sorted_;
    std::vector<Pair> pairs_;
};

}  // namespace engine
