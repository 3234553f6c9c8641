#include "engine/physics/Broadphase2D.h"

#include <algorithm>
#include <limits>

namespace engine {

namespace {
// A rectangle this many times wider than the median is checked by every query instead of widening the reach.
constexpr float kWideFactor = 8;
}  // namespace

void Broadphase2D::SortEntries() {
    std::sort(sorted_.begin(), sorted_.end(), [](const Entry& a, const Entry& b) { return a.box.min.x < b.box.min.x; });
}

const std::vector<Broadphase2D::Pair>& Broadphase2D::FindPairs(std::span<const Aabb2D> boxes) {
    pairs_.clear();
    wide_.clear();
    indexed_.clear();
    sorted_.clear();
    for (uint32_t i = 0; i < boxes.size(); ++i) sorted_.push_back({boxes[i], i});
    SortEntries();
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

void Broadphase2D::Index(std::span<const Aabb2D> boxes) {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    indexed_.assign(boxes.begin(), boxes.end());
    indexedBounds_ = {{kInfinity, kInfinity}, {-kInfinity, -kInfinity}};
    sorted_.clear();
    std::vector<float> widths;
    widths.reserve(boxes.size());
    for (uint32_t i = 0; i < boxes.size(); ++i) {
        const Aabb2D& box = boxes[i];
        if (!IsRectangle(box)) continue;
        indexedBounds_.Encapsulate(box.min);
        indexedBounds_.Encapsulate(box.max);
        widths.push_back(box.size().x);
        sorted_.push_back({box, i});
    }
    wideWidth_ = kInfinity;
    if (!widths.empty()) {
        std::nth_element(widths.begin(), widths.begin() + widths.size() / 2, widths.end());
        if (widths[widths.size() / 2] > 0) wideWidth_ = widths[widths.size() / 2] * kWideFactor;
    }

    SortEntries();
    wide_.clear();
    reach_ = 0;
    // The wide ones leave the sorted list, which keeps its order; the others set the reach.
    std::erase_if(sorted_, [&](const Entry& e) {
        if (e.box.size().x > wideWidth_) {
            wide_.push_back(e);
            return true;
        }
        reach_ = std::max(reach_, e.box.size().x);
        return false;
    });
}

void Broadphase2D::Update(uint32_t index, const Aabb2D& box) {
    Aabb2D& was = indexed_[index];
    if (IsRectangle(was)) Erase({was, index});
    was = box;
    if (IsRectangle(box)) Insert({box, index});
}

void Broadphase2D::Insert(const Entry& entry) {
    indexedBounds_.Encapsulate(entry.box.min);
    indexedBounds_.Encapsulate(entry.box.max);
    const float width = entry.box.size().x;
    if (width > wideWidth_) {
        wide_.push_back(entry);
        return;
    }
    // The reach only grows: one wider than any that is left still lets every query reach far enough.
    reach_ = std::max(reach_, width);
    auto at = std::upper_bound(sorted_.begin(), sorted_.end(), entry.box.min.x,
                               [](float x, const Entry& e) { return x < e.box.min.x; });
    sorted_.insert(at, entry);
}

void Broadphase2D::Erase(const Entry& entry) {
    auto same = [&](const Entry& e) { return e.index == entry.index; };
    if (entry.box.size().x > wideWidth_) {
        std::erase_if(wide_, same);
        return;
    }
    auto from = std::lower_bound(sorted_.begin(), sorted_.end(), entry.box.min.x,
                                 [](const Entry& e, float x) { return e.box.min.x < x; });
    sorted_.erase(std::find_if(from, sorted_.end(), same));
}

void Broadphase2D::Overlapping(const Aabb2D& box, std::vector<uint32_t>& out) const {
    out.clear();
    // Entries that start further left than the reach end before the box begins.
    auto it = std::lower_bound(sorted_.begin(), sorted_.end(), box.min.x - reach_,
                               [](const Entry& e, float x) { return e.box.min.x < x; });
    for (; it != sorted_.end() && it->box.min.x <= box.max.x; ++it)
        if (it->box.Overlaps(box)) out.push_back(it->index);
    for (const Entry& e : wide_)
        if (e.box.Overlaps(box)) out.push_back(e.index);
    std::sort(out.begin(), out.end());
}

}  // namespace engine
