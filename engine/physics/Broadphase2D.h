#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/math/Aabb2D.h"

namespace engine {

// Finds the pairs of rectangles that overlap by sorting them along x and sweeping: far cheaper than testing
// every pair once there are hundreds of colliders. Keeps its buffers between steps.
//
// The same sorting answers queries: Index a set of rectangles once, then ask which of them overlap a
// rectangle. A query looks only at the rectangles that start along x within reach of it (the widest of the
// ordinary ones); the few far wider than the rest (a whole-screen backdrop) are checked on their own, so
// that they do not widen the reach of every query.
class Broadphase2D {
public:
    using Pair = std::pair<uint32_t, uint32_t>;

    // Every overlapping pair once (first < second, indices into `boxes`), in no particular order.
    const std::vector<Pair>& FindPairs(std::span<const Aabb2D> boxes);

    // Keeps `boxes` (sorted) for Overlapping, until the next Index or FindPairs. One that is no rectangle
    // (min above max, or lost its numbers) is left out.
    void Index(std::span<const Aabb2D> boxes);
    // Puts rectangle `index` of the last Index where `box` is (or leaves it out, as Index would): cheaper
    // than indexing all again when a few of many move.
    void Update(uint32_t index, const Aabb2D& box);
    // The indices of the indexed rectangles that overlap `box` (touching counts), in increasing order.
    void Overlapping(const Aabb2D& box, std::vector<uint32_t>& out) const;
    // A rectangle around every indexed one (the smallest one after Index; after Update it may be larger);
    // empty (min above max) when there are none.
    const Aabb2D& indexedBounds() const { return indexedBounds_; }
    size_t indexedCount() const { return sorted_.size() + wide_.size(); }
    // False for a box with min above max or without numbers, which Index leaves out.
    static bool IsRectangle(const Aabb2D& box) { return box.min.x <= box.max.x && box.min.y <= box.max.y; }

private:
    struct Entry {
        Aabb2D box;
        uint32_t index;
    };
    void SortEntries();
    void Insert(const Entry& entry);
    void Erase(const Entry& entry);

    std::vector<Entry> sorted_;
    std::vector<Pair> pairs_;
    std::vector<Aabb2D> indexed_;  // the rectangles of the last Index, as updated
    std::vector<Entry> wide_;      // indexed rectangles checked by every query
    float wideWidth_ = 0;          // the width above which a rectangle is one of them
    float reach_ = 0;              // the widest of the others
    Aabb2D indexedBounds_;
};

}  // namespace engine
