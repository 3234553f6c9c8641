#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/math/Geometry3D.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

std::optional<RaycastHit> BoxCollider::Cast(const Ray& ray, float maxDistance) const {
    Affine3D toWorld = LocalToWorld();
    if (toWorld.IsDegenerate()) return std::nullopt;
    // In local space the box is axis-aligned. The local direction keeps the world length scale, so distances
    // along it are world distances.
    Ray local;
    local.origin = toWorld.InverseApply(ray.origin);
    local.direction = toWorld.InverseApplyVector(ray.direction);
    Vector3 half{std::fabs(size_.x) * 0.5f, std::fabs(size_.y) * 0.5f, std::fabs(size_.z) * 0.5f};
    auto found = Geometry3D::RayAabb(local, center_ - half, center_ + half, maxDistance);
    if (!found) return std::nullopt;
    RaycastHit hit;
    hit.collider = const_cast<BoxCollider*>(this);
    hit.distance = found->distance;
    hit.point = ray.GetPoint(found->distance);
    hit.normal = toWorld.ApplyNormal(found->normal);
    return hit;
}

}  // namespace engine
