/*
 * Answers overlap, containment and ray questions for convex polygons and circles, and cuts
 * arbitrary simple outlines into triangles. The functions keep no state; they share a signed
 * distance from an edge that is positive on the inner side, which is why convex input must run
 * counter-clockwise. The touch tests allow kTolerance of slack, so shapes resting against each
 * other still count as overlapping despite rounding.
 */
#include "engine/math/Geometry2D.h"

#include <algorithm>
#include <cmath>

namespace engine::Geometry2D {

namespace {

// For the bottom edge from (0, 0) to (2, 0) this gives (0, -2), normalised to (0, -1), which
// points out of the polygon.
Vector2 OutwardNormal(Vector2 a, Vector2 b) {
    // Right-hand side of a counter-clockwise edge.
    return Vector2{b.y - a.y, a.x - b.x}.normalized();
}

// Signed distance of `p` from the line through a and b; positive to the left.
float SideDistance(Vector2 a, Vector2 b, Vector2 p) {
    Vector2 edge = b - a;
    float length = edge.magnitude();
    // An edge of no length has no sides; the plain distance is never negative, so such an edge
    // cannot put a point outside.
    if (length <= 0) return Vector2::Distance(a, p);
    return Cross(edge, p - a) / length;
}

bool TriangleContains(Vector2 a, Vector2 b, Vector2 c, Vector2 p) {
    return SideDistance(a, b, p) >= -kTolerance && SideDistance(b, c, p) >= -kTolerance &&
           SideDistance(c, a, p) >= -kTolerance;
}

// Gives the interval the polygon covers along the axis. It starts from the first vertex, so the
// polygon must not be empty.
void Project(std::span<const Vector2> polygon, Vector2 axis, float& lo, float& hi) {
    lo = hi = Vector2::Dot(polygon[0], axis);
    for (Vector2 p : polygon.subspan(1)) {
        float d = Vector2::Dot(p, axis);
        lo = std::min(lo, d);
        hi = std::max(hi, d);
    }
}

// True when some edge normal of `edges` separates the two polygons. The normals are left unnormalised, so
// the gap is measured in units of the edge's length.
bool HasSeparatingAxis(std::span<const Vector2> edges, std::span<const Vector2> a, std::span<const Vector2> b) {
    for (size_t i = 0; i < edges.size(); ++i) {
        Vector2 p = edges[i], q = edges[(i + 1) % edges.size()];
        Vector2 axis{q.y - p.y, p.x - q.x};
        float lengthSq = axis.sqrMagnitude();
        if (lengthSq == 0) continue;
        float loA, hiA, loB, hiB;
        Project(a, axis, loA, hiA);
        Project(b, axis, loB, hiB);
        float gap = std::max(loB - hiA, loA - hiB);
        // Both sides carry the squared edge length, which saves a square root. With an edge of
        // length 2, a measured gap of 0.001 is really 0.0005, above the tolerance, so the polygons
        // are apart.
        if (gap > 0 && gap * gap > kTolerance * kTolerance * lengthSq) return true;
    }
    return false;
}

}  // namespace

// Shoelace sum: the unit square taken counter-clockwise adds 0 + 1 + 1 + 0 = 2, so its area is 1.
// Clockwise gives -1, and an empty outline 0.
float SignedArea(std::span<const Vector2> outline) {
    float twice = 0;
    for (size_t i = 0; i < outline.size(); ++i) twice += Cross(outline[i], outline[(i + 1) % outline.size()]);
    return twice * 0.5f;
}

bool IsConvex(std::span<const Vector2> outline) {
    const size_t n = outline.size();
    if (n < 3) return false;
    float turning = 0;
    int sign = 0;
    for (size_t i = 0; i < n; ++i) {
        Vector2 in = outline[(i + 1) % n] - outline[i];
        Vector2 out = outline[(i + 2) % n] - outline[(i + 1) % n];
        float cross = Cross(in, out);
        // Nearly straight corners have no reliable turning sign. The limit scales with the edge
        // lengths, so the size of the outline does not matter.
        if (std::fabs(cross) <= 1e-9f * (in.sqrMagnitude() + out.sqrMagnitude())) continue;
        int s = cross > 0 ? 1 : -1;
        if (sign != 0 && s != sign) return false;
        sign = s;
        turning += std::atan2(cross, Vector2::Dot(in, out));
    }
    // A star drawn in one stroke turns one way only but winds twice.
    return sign != 0 && std::fabs(turning) < 3 * Mathf::PI;
}

// Works on a ring of outline indices, cutting off one corner at a time until three are left.
// Results are appended, so the caller's earlier triangles stay in the list.
bool Triangulate(std::span<const Vector2> outline, std::vector<std::array<uint32_t, 3>>& triangles) {
    std::vector<uint32_t> ring;
    for (uint32_t i = 0; i < outline.size(); ++i) {
        if (!ring.empty() && outline[ring.back()] == outline[i]) continue;
        ring.push_back(i);
    }
    while (ring.size() > 1 && outline[ring.front()] == outline[ring.back()]) ring.pop_back();
    if (ring.size() < 3) return false;
    // The ear test below takes a left turn as convex, so a clockwise ring is reversed first. The
    // outline itself is untouched and the indices still refer to it.
    if (SignedArea(outline) < 0) std::reverse(ring.begin(), ring.end());
    const size_t before = triangles.size();

    while (ring.size() > 3) {
        const size_t m = ring.size();
        bool clipped = false;
        for (size_t i = 0; i < m && !clipped; ++i) {
            uint32_t ia = ring[(i + m - 1) % m], ib = ring[i], ic = ring[(i + 1) % m];
            Vector2 a = outline[ia], b = outline[ib], c = outline[ic];
            float turn = Cross(b - a, c - b);
            if (std::fabs(turn) <= 1e-9f * ((b - a).sqrMagnitude() + (c - b).sqrMagnitude())) {
                // A point on a straight run (or a zero-width spike) adds no area: drop it.
                ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
                clipped = true;
                break;
            }
            if (turn < 0) continue;  // reflex corner
            bool blocked = false;
            for (uint32_t other : ring) {
                Vector2 p = outline[other];
                // Compared by position, not index: another vertex lying exactly on a corner would
                // otherwise count as inside and block the ear.
                if (p == a || p == b || p == c) continue;
                if (TriangleContains(a, b, c, p)) {
                    blocked = true;
                    break;
                }
            }
            if (blocked) continue;
            triangles.push_back({ia, ib, ic});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
        }
        // A full pass without a removal would repeat forever, so give up here.
        if (!clipped) return false;
    }
    // The last three points may lie on one line; a flat triangle is left out.
    if (SignedArea(std::array{outline[ring[0]], outline[ring[1]], outline[ring[2]]}) > 0)
        triangles.push_back({ring[0], ring[1], ring[2]});
    return triangles.size() > before;
}

bool ConvexContains(std::span<const Vector2> polygon, Vector2 point) {
    if (polygon.size() < 3) return false;
    for (size_t i = 0; i < polygon.size(); ++i) {
        Vector2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        if (a == b) continue;
        if (SideDistance(a, b, point) < -kTolerance) return false;
    }
    return true;
}

// For convex shapes the edge normals of both polygons are enough: if none separates them, they
// overlap.
bool ConvexOverlap(std::span<const Vector2> a, std::span<const Vector2> b) {
    if (a.size() < 3 || b.size() < 3) return false;
    return !HasSeparatingAxis(a, a, b) && !HasSeparatingAxis(b, a, b);
}

float SqrDistanceToSegment(Vector2 point, Vector2 a, Vector2 b) {
    Vector2 ab = b - a;
    float lengthSq = ab.sqrMagnitude();
    // Clamping keeps the nearest point on the segment. For (5, 1) and the segment (0, 0) to (3,
    // 0), t is 15/9, clamped to 1, and the result is 2² + 1² = 5. A segment of no length is
    // treated as the point `a`.
    float t = lengthSq > 0 ? std::clamp(Vector2::Dot(point - a, ab) / lengthSq, 0.0f, 1.0f) : 0.0f;
    return (a + ab * t - point).sqrMagnitude();
}

bool CircleOverlapsConvex(Vector2 center, float radius, std::span<const Vector2> polygon) {
    if (polygon.size() < 3) return false;
    // A small circle deep inside the polygon reaches no edge, so the edge loop alone would miss
    // it.
    if (ConvexContains(polygon, center)) return true;
    float reach = radius + kTolerance;
    for (size_t i = 0; i < polygon.size(); ++i) {
        if (SqrDistanceToSegment(center, polygon[i], polygon[(i + 1) % polygon.size()]) <= reach * reach) return true;
    }
    return false;
}

bool CirclesOverlap(Vector2 centerA, float radiusA, Vector2 centerB, float radiusB) {
    float reach = radiusA + radiusB + kTolerance;
    return (centerA - centerB).sqrMagnitude() <= reach * reach;
}

std::optional<ShapeHit2D> RayConvex(Vector2 origin, Vector2 direction, float maxDistance,
                                    std::span<const Vector2> polygon) {
    if (polygon.size() < 3) return std::nullopt;
    // Clip the ray against each edge's half-plane (Cyrus-Beck).
    float enter = 0, exit = maxDistance;
    std::optional<Vector2> enterNormal;
    for (size_t i = 0; i < polygon.size(); ++i) {
        Vector2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        if (a == b) continue;
        Vector2 n = OutwardNormal(a, b);
        float outside = Vector2::Dot(n, origin - a);
        float approach = Vector2::Dot(n, direction);
        // A ray parallel to the edge never crosses its line: it misses if it runs outside and is
        // unconstrained by this edge otherwise.
        if (approach == 0) {
            if (outside > kTolerance) return std::nullopt;
            continue;
        }
        float t = -outside / approach;
        // Moving against the normal enters the half-plane, moving along it leaves. From (-2, 0.5)
        // heading (1, 0) at the unit square, the left edge gives enter = 2 and the right edge exit
        // = 3, so the hit is at 2.
        if (approach < 0) {
            if (t > enter) {
                enter = t;
                enterNormal = n;
            }
        } else {
            exit = std::min(exit, t);
        }
        if (enter > exit) return std::nullopt;
    }
    // No edge raised `enter` when the ray starts inside, hence the reversed direction.
    return ShapeHit2D{enter, enterNormal.value_or(-direction)};
}

std::optional<ShapeHit2D> RayCircle(Vector2 origin, Vector2 direction, float maxDistance, Vector2 center,
                                    float radius) {
    Vector2 m = origin - center;
    float c = m.sqrMagnitude() - radius * radius;
    if (c <= 0) return ShapeHit2D{0, -direction};
    // With a unit direction the quadratic is t² + 2bt + c = 0. From (-3, 0) heading (1, 0) at a
    // unit circle on the origin, b = -3 and c = 8, so the nearer root is 3 - 1 = 2. A positive b
    // means the ray moves away.
    float b = Vector2::Dot(m, direction);
    float discriminant = b * b - c;
    if (b > 0 || discriminant < 0) return std::nullopt;
    float t = -b - std::sqrt(discriminant);
    if (t > maxDistance) return std::nullopt;
    Vector2 normal = radius > 0 ? (origin + direction * t - center) / radius : -direction;
    return ShapeHit2D{t, normal};
}

}  // namespace engine::Geometry2D
