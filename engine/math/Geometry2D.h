#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/Vector.h"

// Plane geometry behind the 2D colliders and queries. Convex polygons are passed counter-clockwise;
// boundaries count as inside, so shapes that merely touch overlap.
namespace engine::Geometry2D {

// Distances below this (world units) count as touching.
inline constexpr float kTolerance = 1e-4f;

// Where a ray enters a shape: distance along the (unit) direction and the outward surface normal there.
// A ray that starts inside reports distance 0 and the reversed direction as normal.
struct ShapeHit2D {
    float distance = 0;
    Vector2 normal{};
};

inline float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

// Positive for a counter-clockwise outline.
float SignedArea(std::span<const Vector2> outline);

// True for a simple convex outline in either winding; collinear points are allowed.
bool IsConvex(std::span<const Vector2> outline);

// Splits a simple outline (either winding, convex or not) into counter-clockwise triangles by ear clipping;
// the triangles index the outline. False when the outline is degenerate or crosses itself so that it could
// not be split completely; the triangles found so far are kept.
bool Triangulate(std::span<const Vector2> outline, std::vector<std::array<uint32_t, 3>>& triangles);

bool ConvexContains(std::span<const Vector2> polygon, Vector2 point);
// Separating-axis test of two convex polygons.
bool ConvexOverlap(std::span<const Vector2> a, std::span<const Vector2> b);
float SqrDistanceToSegment(Vector2 point, Vector2 a, Vector2 b);
bool CircleOverlapsConvex(Vector2 center, float radius, std::span<const Vector2> polygon);
bool CirclesOverlap(Vector2 centerA, float radiusA, Vector2 centerB, float radiusB);

// `direction` must have unit length; hits farther than `maxDistance` are dropped.
std::optional<ShapeHit2D> RayConvex(Vector2 origin, Vector2 direction, float maxDistance,
                                    std::span<const Vector2> polygon);
std::optional<ShapeHit2D> RayCircle(Vector2 origin, Vector2 direction, float maxDistance, Vector2 center, float radius);

}  // namespace engine::Geometry2D
