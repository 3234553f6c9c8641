/*
 * Keeps a box as centre and half-size, so the corners are worked out on demand and the tests and
 * growth start from min() and max().
 */
#pragma once

#include <algorithm>

#include "engine/Vector.h"

namespace engine {

// An axis-aligned box given by centre and extents (half the size). 2D colliders report theirs with z = 0.
struct Bounds {
    Vector3 center{};
    Vector3 extents{};

    constexpr Bounds() = default;
    // Takes the full size, not the extents: a size of {4, 2, 0} is stored as extents {2, 1, 0}.
    constexpr Bounds(Vector3 center_, Vector3 size) : center(center_), extents(size * 0.5f) {}
    static Bounds FromMinMax(Vector3 min, Vector3 max) { return Bounds((min + max) * 0.5f, max - min); }

    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }

    bool Contains(Vector3 p) const {
        Vector3 lo = min(), hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    // Touching counts as overlap: boxes spanning x 0 to 1 and 1 to 2 intersect.
    bool Intersects(const Bounds& o) const {
        Vector3 lo = min(), hi = max(), olo = o.min(), ohi = o.max();
        return lo.x <= ohi.x && olo.x <= hi.x && lo.y <= ohi.y && olo.y <= hi.y && lo.z <= ohi.z && olo.z <= hi.z;
    }
    // Rebuilds the box from widened corners, so a default box grows from its centre point and
    // keeps that point inside.
    void Encapsulate(Vector3 p) {
        Vector3 lo = min(), hi = max();
        *this = FromMinMax({std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)},
                           {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)});
    }
    bool operator==(const Bounds&) const = default;
};

}  // namespace engine
