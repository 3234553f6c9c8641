/*
 * Tests rays against a mesh's triangles in world space and turns the nearest find into a
 * RaycastHit. The mesh is either set directly or taken from a mesh filter when the collider is
 * attached.
 */
#include "engine/physics/MeshCollider.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Geometry3D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/MeshFilter.h"

namespace engine {

void MeshCollider::OnAttached() {
    Collider::OnAttached();
    // A mesh set before attaching wins over the filter's.
    if (sharedMesh_) return;
    if (auto* filter = GetComponent<MeshFilter>()) sharedMesh_ = filter->sharedMesh();
}

std::optional<RaycastHit> MeshCollider::Cast(const Ray& ray, float maxDistance) const {
    if (!sharedMesh_) return std::nullopt;
    // Triangles are tested where they are in the world, so a mirroring transform turns their faces too.
    Affine3D toWorld = LocalToWorld();
    // The vertices keep their order, because the triangle indices and texture coordinates refer to
    // them by position. They are mapped anew on each cast, so the cost grows with the vertex
    // count.
    std::vector<Vector3> world;
    world.reserve(sharedMesh_->vertices().size());
    for (Vector3 v : sharedMesh_->vertices()) world.push_back(toWorld.Apply(v));
    auto found = Geometry3D::RaycastMesh(ray, world, sharedMesh_->triangles(), sharedMesh_->uv(), maxDistance,
                                         Physics::queriesHitBackfaces);
    if (!found) return std::nullopt;
    RaycastHit hit;
    // Cast is const, but a hit carries a collider that callers may change.
    hit.collider = const_cast<MeshCollider*>(this);
    hit.distance = found->distance;
    hit.point = ray.GetPoint(found->distance);
    hit.normal = found->normal;
    hit.textureCoord = found->textureCoord;
    hit.barycentricCoordinate = found->barycentric;
    hit.triangleIndex = found->triangleIndex;
    return hit;
}

}  // namespace engine
