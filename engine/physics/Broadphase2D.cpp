#include "engine/physics/Broadphase2D.h"

#include <algorithm>

namespace engine {

const std::vector<Broadphase2D::Pair>& Broadphase2D::FindPairs(std::span<const Aabb2D> boxes) {
    pairs_.clear();
    sorted_.clear();
    for (uint32_t i = 0; i < boxes.size(); ++i) sorted_.push_back({boxes[i], i});
    std::sort(sorted_.begin(), sorted_.end(), [](const Entry& a, const Entry& b) { return a.box.min.x < b.box.min.x; });
    const size_t n = sorted_.size();
    for (size_t i = 0; i < n; ++i) {
        const Aabb2D box = sorted_[i].box;
        // Later entries start further right; stop at the first that starts past this box's right edge.
        for (size_t j = i + 1; j < n && sorted_[j].box.min.x <= box.max.x; ++j) {
            const Aabb2D& other = sorted_[j].box;
            if (other.min.y > box.max.y || box.min.y > other.max.y) continue;
            uint32_t a = sorted_[i].index, b = sorted_[j].index;
            pairs_.emplace_back(std::min(a, b), std::max(a, b));
        }
    }
    return pairs_;
}

}  // namespace engine
