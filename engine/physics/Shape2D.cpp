/*
 * Holds an outline as a circle, a set of convex pieces or nothing, and answers point, overlap and
 * ray queries on it. Each setter clears the old shape first, so a box or polygon that turns out
 * degenerate stays Empty, which meets nothing. Overlap queries on polygons compare bounds before
 * the exact geometry; the ray goes straight to the pieces.
 */
#include "engine/physics/Shape2D.h"

#include <array>
#include <cmath>

namespace engine {

namespace {

// Below this a map squashes a shape to a line or a point.
constexpr float kMinDeterminant = 1e-12f;

bool PolygonOverlapsPolygon(const ConvexPieces& a, const ConvexPieces& b) {
    for (size_t i = 0; i < a.size(); ++i)
        for (size_t j = 0; j < b.size(); ++j)
            if (a.bounds(i).Overlaps(b.bounds(j)) && Geometry2D::ConvexOverlap(a[i], b[j])) return true;
    return false;
}

}  // namespace

void Shape2D::Clear() {
    kind_ = Kind::Empty;
    bounds_ = {};
    center_ = {};
    radius_ = 0;
    pieces_.Clear();
}

void Shape2D::SetCircle(Vector2 center, float radius) {
    Clear();
    kind_ = Kind::Circle;
    center_ = center;
    // A negative radius counts by its size: -2 acts as 2.
    radius_ = std::fabs(radius);
    bounds_ = Aabb2D::Around(center, radius_ + Geometry2D::kTolerance);
}

void Shape2D::SetBox(const Affine2D& toWorld, Vector2 center, Vector2 size) {
    Clear();
    Vector2 half{std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f};
    // Returning here leaves the shape Empty, as Clear has already run; a size of (2, 0) ends this
    // way.
    if (std::fabs(toWorld.Determinant()) < kMinDeterminant || half.x == 0 || half.y == 0) return;
    // The corners go round in order, as an outline needs. Center (1, 0) and size (2, 4) give (0,
    // -2), (2, -2), (2, 2) and (0, 2) before the map.
    std::array corners{
        toWorld.Apply(center + Vector2{-half.x, -half.y}), toWorld.Apply(center + Vector2{half.x, -half.y}),
        toWorld.Apply(center + Vector2{half.x, half.y}), toWorld.Apply(center + Vector2{-half.x, half.y})};
    pieces_.AddConvex(corners);
    FinishPolygon();
}

void Shape2D::SetPolygon(const Affine2D& toWorld, const ConvexPieces& localPieces) {
    Clear();
    // The determinant is the factor by which the map scales areas: a uniform scale of 1e-7 gives
    // 1e-14 and is dropped.
    if (std::fabs(toWorld.Determinant()) < kMinDeterminant) return;
    pieces_.AssignTransformed(localPieces, toWorld);
    FinishPolygon();
}

void Shape2D::FinishPolygon() {
    // Without pieces the kind stays Empty, and bounds(0) below would have nothing to read.
    if (pieces_.empty()) return;
    kind_ = Kind::Polygon;
    bounds_ = pieces_.bounds(0);
    for (size_t i = 1; i < pieces_.size(); ++i) {
        bounds_.Encapsulate(pieces_.bounds(i).min);
        bounds_.Encapsulate(pieces_.bounds(i).max);
    }
    // The middle of the bounds, which for an uneven outline is not its centre of area.
    center_ = bounds_.center();
}

bool Shape2D::OverlapPoint(Vector2 point) const {
    switch (kind_) {
        // The point is tested as a circle of radius 0.
        case Kind::Circle: return Geometry2D::CirclesOverlap(center_, radius_, point, 0);
        case Kind::Polygon:
            if (!bounds_.Contains(point)) return false;
            for (size_t i = 0; i < pieces_.size(); ++i)
                if (pieces_.bounds(i).Contains(point) && Geometry2D::ConvexContains(pieces_[i], point)) return true;
            return false;
        case Kind::Empty: break;
    }
    return false;
}

bool Shape2D::OverlapsCircle(Vector2 center, float radius) const {
    switch (kind_) {
        case Kind::Circle: return Geometry2D::CirclesOverlap(center_, radius_, center, radius);
        case Kind::Polygon: {
            Aabb2D reach = Aabb2D::Around(center, radius);
            if (!bounds_.Overlaps(reach)) return false;
            for (size_t i = 0; i < pieces_.size(); ++i)
                if (pieces_.bounds(i).Overlaps(reach) && Geometry2D::CircleOverlapsConvex(center, radius, pieces_[i]))
                    return true;
            return false;
        }
        case Kind::Empty: break;
    }
    return false;
}

bool Shape2D::Overlaps(const Shape2D& other) const {
    if (kind_ == Kind::Empty || other.kind_ == Kind::Empty) return false;
    if (other.kind_ == Kind::Circle) return OverlapsCircle(other.center_, other.radius_);
    // Overlap is symmetric, so the sides are swapped and OverlapsCircle serves both orders. Past
    // this line both shapes are polygons.
    if (kind_ == Kind::Circle) return other.OverlapsCircle(center_, radius_);
    return bounds_.Overlaps(other.bounds_) && PolygonOverlapsPolygon(pieces_, other.pieces_);
}

std::optional<Geometry2D::ShapeHit2D> Shape2D::Raycast(Vector2 origin, Vector2 direction, float maxDistance) const {
    switch (kind_) {
        case Kind::Circle: return Geometry2D::RayCircle(origin, direction, maxDistance, center_, radius_);
        case Kind::Polygon: {
            // The nearest entry into any piece lies on the outline: inner edges are reached only after it.
            std::optional<Geometry2D::ShapeHit2D> nearest;
            for (size_t i = 0; i < pieces_.size(); ++i) {
                // Each hit shortens the search: after one at distance 3 with a maximum of 10, the
                // later pieces are tested only up to 3. On a tie the earlier piece's hit stays.
                float reach = nearest ? nearest->distance : maxDistance;
                auto hit = Geometry2D::RayConvex(origin, direction, reach, pieces_[i]);
                if (hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
            }
            return nearest;
        }
        case Kind::Empty: break;
    }
    return std::nullopt;
}

}  // namespace engine
