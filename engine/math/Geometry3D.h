#pragma once

#include <optional>
#include <span>

#include "engine/math/Ray.h"
#include "engine/math/Vector.h"

// Ray casts in space behind the 3D colliders. Hits farther than `maxDistance` are dropped; a ray that starts
// inside a box does not hit it.
namespace engine::Geometry3D {

struct TriangleHit {
    float distance = 0;
    Vector3 barycentric{};  // weights of the triangle's first, second and third corner
};

struct BoxHit {
    float distance = 0;
    Vector3 normal{};
};

struct MeshHit {
    float distance = 0;
    int triangleIndex = 0;  // which triangle (index into the triangle list / 3)
    Vector3 barycentric{};
    Vector3 normal{};        // the face's front side
    Vector2 textureCoord{};  // the corners' texture coordinates blended by `barycentric`
};

// Moeller-Trumbore. The front face is the side from which a, b, c run clockwise; the back face is hit only
// when asked for.
std::optional<TriangleHit> RayTriangle(const Ray& ray, Vector3 a, Vector3 b, Vector3 c, float maxDistance,
                                       bool hitBackFaces);

// Slab test against the box from `min` to `max`.
std::optional<BoxHit> RayAabb(const Ray& ray, Vector3 min, Vector3 max, float maxDistance);

// The nearest triangle of an indexed mesh. Bad input is logged and skipped: a zero-direction ray, a
// triangle list whose length is not a multiple of three, indices outside the vertices. Texture coordinates
// read as (0, 0) when the mesh has none for every vertex.
std::optional<MeshHit> RaycastMesh(const Ray& ray, std::span<const Vector3> vertices, std::span<const int> triangles,
                                   std::span<const Vector2> uv, float maxDistance, bool hitBackFaces);

}  // namespace engine::Geometry3D
