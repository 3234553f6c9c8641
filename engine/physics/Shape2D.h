#pragma once

#include <optional>

#include "engine/math/Aabb2D.h"
#include "engine/math/Affine2D.h"
#include "engine/math/Geometry2D.h"
#include "engine/physics/ConvexPieces.h"

namespace engine {

// A collider's outline in world space: a circle or a set of convex pieces (boxes, polygons). Rebuilt when
// its collider moves; reusing one object keeps its buffers. An empty shape (for instance one scaled to
// nothing) touches nothing.
class Shape2D {
public:
    enum class Kind { Empty, Circle, Polygon };

    void Clear();
    void SetCircle(Vector2 center, float radius);
    // A box of the given size around `center`, both in local space.
    void SetBox(const Affine2D& toWorld, Vector2 center, Vector2 size);
    void SetPolygon(const Affine2D& toWorld, const ConvexPieces& localPieces);

    Kind kind() const { return kind_; }
    // Widened by the touching tolerance, so shapes that touch have overlapping bounds.
    const Aabb2D& bounds() const { return bounds_; }
    Vector2 center() const { return center_; }
    float radius() const { return radius_; }
    const ConvexPieces& pieces() const { return pieces_; }

    bool OverlapPoint(Vector2 point) const;
    bool Overlaps(const Shape2D& other) const;
    bool OverlapsCircle(Vector2 center, float radius) const;
    // `direction` must have unit length.
    std::optional<Geometry2D::ShapeHit2D> Raycast(Vector2 origin, Vector2 direction, float maxDistance) const;

private:
    void FinishPolygon();

    Kind kind_ = Kind::Empty;
    Aabb2D bounds_;
    Vector2 center_{};
    float radius_ = 0;
    ConvexPieces pieces_;
};

}  // namespace engine
