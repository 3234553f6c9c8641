/*
 * Holds a rectangle as two opposite corners and answers point and overlap tests with plain
 * comparisons, growing corner by corner as points are added.
 */
#pragma once

#include <algorithm>

#include "engine/math/Vector.h"

namespace engine {

// An axis-aligned rectangle in world space, used to reject far-apart shapes cheaply. Edges count as inside.
struct Aabb2D {
    Vector2 min{}, max{};

    static Aabb2D Around(Vector2 center, float radius) {
        return {{center.x - radius, center.y - radius}, {center.x + radius, center.y + radius}};
    }

    bool Contains(Vector2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Aabb2D& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
    }
    // Only ever grows the box. A default box already holds the origin, so one meant to fit some
    // points has to start at one of them.
    void Encapsulate(Vector2 p) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    Aabb2D Inflated(float margin) const { return {min - Vector2{margin, margin}, max + Vector2{margin, margin}}; }
    Vector2 center() const { return (min + max) * 0.5f; }
    Vector2 size() const { return max - min; }
};

}  // namespace engine
