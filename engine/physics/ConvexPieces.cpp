/*
 * Stores an outline as convex polygons packed in one vertex array, with an end index and a
 * bounding box for each. AddOutline splits what is not convex and hands the parts to AddConvex,
 * which gives them all the same winding. AssignTransformed carries finished pieces into another
 * space without splitting again.
 */
#include "engine/physics/ConvexPieces.h"

#include <algorithm>
#include <array>

#include "engine/math/Geometry2D.h"

namespace engine {

void ConvexPieces::Clear() {
    vertices_.clear();
    ends_.clear();
    bounds_.clear();
}

// Needs at least one point, since the box starts from the first.
Aabb2D ConvexPieces::BoundsOf(std::span<const Vector2> points) {
    Aabb2D box{points[0], points[0]};
    for (Vector2 p : points) box.Encapsulate(p);
    return box.Inflated(Geometry2D::kTolerance);
}

// Pieces with fewer than three points or no area are refused and leave the arrays untouched.
bool ConvexPieces::AddConvex(std::span<const Vector2> points) {
    float area = Geometry2D::SignedArea(points);
    if (points.size() < 3 || area == 0) return false;
    size_t start = vertices_.size();
    vertices_.insert(vertices_.end(), points.begin(), points.end());
    // Reverses the new vertices alone, so that every stored piece has positive signed area.
    if (area < 0) std::reverse(vertices_.begin() + static_cast<std::ptrdiff_t>(start), vertices_.end());
    // Ends are one past the last vertex: a quad and then a triangle give 4 and 7, so the triangle
    // occupies 4 to 6.
    ends_.push_back(static_cast<uint32_t>(vertices_.size()));
    bounds_.push_back(BoundsOf(points));
    return true;
}

bool ConvexPieces::AddOutline(std::span<const Vector2> outline) {
    if (Geometry2D::IsConvex(outline)) return AddConvex(outline);
    std::vector<std::array<uint32_t, 3>> triangles;
    // When this returns false, the triangles it did produce are still added.
    bool complete = Geometry2D::Triangulate(outline, triangles);
    for (const auto& t : triangles) AddConvex(std::array{outline[t[0]], outline[t[1]], outline[t[2]]});
    return complete;
}

void ConvexPieces::AssignTransformed(const ConvexPieces& local, const Affine2D& toWorld) {
    vertices_.resize(local.vertices_.size());
    std::transform(local.vertices_.begin(), local.vertices_.end(), vertices_.begin(),
                   [&](Vector2 p) { return toWorld.Apply(p); });
    ends_ = local.ends_;
    bounds_.resize(ends_.size());
    // A mirroring transform flips the winding; reversing each piece restores it.
    const bool mirrored = toWorld.Determinant() < 0;
    for (size_t i = 0; i < ends_.size(); ++i) {
        uint32_t start = i == 0 ? 0 : ends_[i - 1];
        if (mirrored) std::reverse(vertices_.begin() + start, vertices_.begin() + ends_[i]);
        bounds_[i] = BoundsOf((*this)[i]);
    }
}

// `i` must be an existing piece. The span views the shared array, so adding or clearing pieces can
// leave it dangling.
std::span<const Vector2> ConvexPieces::operator[](size_t i) const {
    uint32_t start = i == 0 ? 0 : ends_[i - 1];
    return std::span<const Vector2>(vertices_).subspan(start, ends_[i] - start);
}

}  // namespace engine
