/*
 * Casts rays against single triangles, axis-aligned boxes and indexed meshes. The mesh cast
 * validates its input, runs the triangle test on each usable triangle and keeps the nearest hit,
 * then fills in normal and texture coordinates from the corner weights. Nothing is stored between
 * calls.
 */
#include "engine/math/Geometry3D.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/platform/Debug.h"

namespace engine::Geometry3D {

namespace {

// Lets a ray along the shared edge of two triangles hit one of them despite rounding.
constexpr float kEdgeSlack = 1e-6f;

float Axis(Vector3 v, int k) { return k == 0 ? v.x : k == 1 ? v.y : v.z; }

Vector3 UnitAxis(int k, float sign) { return {k == 0 ? sign : 0.0f, k == 1 ? sign : 0.0f, k == 2 ? sign : 0.0f}; }

}  // namespace

std::optional<TriangleHit> RayTriangle(const Ray& ray, Vector3 a, Vector3 b, Vector3 c, float maxDistance,
                                       bool hitBackFaces) {
    Vector3 e1 = b - a, e2 = c - a;
    Vector3 p = Vector3::Cross(ray.direction, e2);
    // Positive when the ray meets the front face.
    float det = Vector3::Dot(e1, p);
    // Scaled by the squared edge lengths, so that small triangles are not mistaken for ones
    // parallel to the ray.
    float parallel = 1e-8f * (e1.sqrMagnitude() + e2.sqrMagnitude());
    // `det` is negative for a back face, so without `hitBackFaces` this one test rejects back
    // faces and parallel rays alike.
    if (det <= parallel && (!hitBackFaces || det >= -parallel)) return std::nullopt;
    float inverse = 1.0f / det;
    Vector3 s = ray.origin - a;
    float u = Vector3::Dot(s, p) * inverse;
    if (u < -kEdgeSlack || u > 1 + kEdgeSlack) return std::nullopt;
    Vector3 q = Vector3::Cross(s, e1);
    float v = Vector3::Dot(ray.direction, q) * inverse;
    if (v < -kEdgeSlack || u + v > 1 + kEdgeSlack) return std::nullopt;
    float t = Vector3::Dot(e2, q) * inverse;
    if (t < 0 || t > maxDistance) return std::nullopt;
    // `u` and `v` weigh the second and third corner and the first takes the rest: u = 0.25 and v =
    // 0.25 leave it 0.5.
    return TriangleHit{t, {1 - u - v, u, v}};
}

std::optional<BoxHit> RayAabb(const Ray& ray, Vector3 min, Vector3 max, float maxDistance) {
    if (!ray.HasDirection()) return std::nullopt;
    // Starts below zero, unlike a cast that accepts inside starts: a box around or behind the
    // origin keeps a negative `enter` and is refused at the end.
    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    Vector3 normal{};
    for (int k = 0; k < 3; ++k) {
        float o = Axis(ray.origin, k), d = Axis(ray.direction, k);
        float lo = Axis(min, k), hi = Axis(max, k);
        // Without movement on this axis the division would fail to give a crossing; the origin
        // must already lie between the two faces.
        if (d == 0) {
            if (o < lo || o > hi) return std::nullopt;
            continue;
        }
        float tNear = (lo - o) / d, tFar = (hi - o) / d;
        Vector3 nearNormal = UnitAxis(k, -1);
        // Heading down the axis, the ray meets the `max` face first, so the normal flips to the
        // positive side.
        if (tNear > tFar) {
            std::swap(tNear, tFar);
            nearNormal = UnitAxis(k, 1);
        }
        if (tNear > enter) {
            enter = tNear;
            normal = nearNormal;
        }
        exit = std::min(exit, tFar);
    }
    // The ray is inside the box only while it is between all three pairs of faces, from the last
    // entry to the first exit. Entering at 4 after leaving at 3 is a miss.
    if (enter > exit || enter < 0 || enter > maxDistance) return std::nullopt;
    return BoxHit{enter, normal};
}

std::optional<MeshHit> RaycastMesh(const Ray& ray, std::span<const Vector3> vertices, std::span<const int> triangles,
                                   std::span<const Vector2> uv, float maxDistance, bool hitBackFaces) {
    if (!ray.HasDirection()) {
        Debug::LogWarning("Raycast refused: the ray has no direction");
        return std::nullopt;
    }
    if (triangles.size() % 3 != 0)
        Debug::LogWarning(Concat("Mesh triangle list has ", triangles.size(),
                                 " indices, not a multiple of 3; the last ones are ignored"));
    const bool hasUv = uv.size() == vertices.size();
    const auto vertexCount = static_cast<int>(vertices.size());
    std::optional<MeshHit> nearest;
    int badTriangles = 0;
    // Seven indices give triangles at 0 and 3; the leftover index is never read.
    for (size_t first = 0; first + 2 < triangles.size(); first += 3) {
        int ia = triangles[first], ib = triangles[first + 1], ic = triangles[first + 2];
        // Must come before the vertices are read. Bad triangles are counted so that the log gets
        // one message per cast.
        if (ia < 0 || ib < 0 || ic < 0 || ia >= vertexCount || ib >= vertexCount || ic >= vertexCount) {
            ++badTriangles;
            continue;
        }
        float reach = nearest ? nearest->distance : maxDistance;
        auto hit = RayTriangle(ray, vertices[ia], vertices[ib], vertices[ic], reach, hitBackFaces);
        // RayTriangle accepts a hit exactly at `reach`, so on a tie this keeps the earlier
        // triangle.
        if (!hit || (nearest && hit->distance >= nearest->distance)) continue;
        Vector3 w = hit->barycentric;
        MeshHit result;
        result.distance = hit->distance;
        result.triangleIndex = static_cast<int>(first / 3);
        result.barycentric = w;
        // Follows the corner order and is not turned towards the ray, so on a back-face hit it
        // points away from the side the ray came from.
        result.normal = Vector3::Cross(vertices[ib] - vertices[ia], vertices[ic] - vertices[ia]).normalized();
        if (hasUv) result.textureCoord = uv[ia] * w.x + uv[ib] * w.y + uv[ic] * w.z;
        nearest = result;
    }
    if (badTriangles > 0)
        Debug::LogError(Concat("Mesh has ", badTriangles, " triangles with vertex indices out of range (", vertexCount,
                               " vertices); they are skipped"));
    return nearest;
}

}  // namespace engine::Geometry3D
