#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Aabb2D.h"
#include "engine/math/Affine2D.h"
#include "engine/math/Vector.h"

namespace engine {

// A shape made of convex polygons stored back to back, each counter-clockwise. Concave outlines are kept
// as triangles, so every test below runs on convex pieces only.
class ConvexPieces {
public:
    void Clear();
    // Adds a convex polygon in either winding. False (nothing added) when it has no area.
    bool AddConvex(std::span<const Vector2> points);
    // Adds a simple outline of any shape: one piece when convex, else its triangles. False when the outline
    // is degenerate or crosses itself; what could be split is kept.
    bool AddOutline(std::span<const Vector2> outline);
    // Becomes `local` mapped through `toWorld`, pieces kept counter-clockwise (a mirroring map flips them).
    void AssignTransformed(const ConvexPieces& local, const Affine2D& toWorld);

    size_t size() const { return ends_.size(); }
    bool empty() const { return ends_.empty(); }
    std::span<const Vector2> operator[](size_t i) const;
    // A piece's bounding rectangle, widened by the touching tolerance.
    const Aabb2D& bounds(size_t i) const { return bounds_[i]; }
    std::span<const Vector2> vertices() const { return vertices_; }

private:
    static Aabb2D BoundsOf(std::span<const Vector2> points);

    std::vector<Vector2> vertices_;
    std::vector<uint32_t> ends_;  // one past the last vertex of each piece
    std::vector<Aabb2D> bounds_;
};

}  // namespace engine
