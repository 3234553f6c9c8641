#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/platform/Debug.h"

namespace engine {

namespace {

PhysicsWorld2D& World() { return Engine::Current().System<PhysicsWorld2D>(); }

template <class Test>
std::vector<Collider2D*> Overlapping(int layerMask, Test&& test) {
    std::vector<Collider2D*> found = World().QueryableColliders(layerMask);
    std::erase_if(found, [&](Collider2D* c) { return !test(c->WorldShape()); });
    // Candidates come in creation order, so a stable sort keeps it among equal depths.
    std::stable_sort(found.begin(), found.end(), [](Collider2D* a, Collider2D* b) {
        return a->transform()->position().z < b->transform()->position().z;
    });
    return found;
}

Collider2D* First(const std::vector<Collider2D*>& found) { return found.empty() ? nullptr : found.front(); }

}  // namespace

Vector2 Physics2D::gravity() { return World().gravity(); }

void Physics2D::SetGravity(Vector2 gravity) { World().SetGravity(gravity); }

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) {
    return Overlapping(layerMask, [&](const Shape2D& s) { return s.OverlapPoint(point); });
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) { return First(OverlapPointAll(point, layerMask)); }

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 point, float radius, int layerMask) {
    radius = std::fabs(radius);
    return Overlapping(layerMask, [&](const Shape2D& s) { return s.OverlapsCircle(point, radius); });
}

Collider2D* Physics2D::OverlapCircle(Vector2 point, float radius, int layerMask) {
    return First(OverlapCircleAll(point, radius, layerMask));
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    Vector2 unit = direction.normalized();
    if (unit == Vector2{}) {
        Debug::LogWarning("Physics2D.Raycast refused: the direction is zero");
        return {};
    }
    if (!(distance >= 0)) {
        Debug::LogWarning(Concat("Physics2D.Raycast refused: the distance ", distance, " is negative"));
        return {};
    }
    RaycastHit2D nearest;
    for (Collider2D* c : World().QueryableColliders(layerMask)) {
        float reach = nearest ? nearest.distance : distance;
        auto hit = c->WorldShape().Raycast(origin, unit, reach);
        if (!hit || (nearest && hit->distance >= nearest.distance)) continue;
        nearest = {Ref<Collider2D>(c), origin + unit * hit->distance, hit->normal, hit->distance};
    }
    return nearest;
}

std::vector<RaycastHit2D> Physics2D::GetRayIntersectionAll(const Ray& ray, float distance, int layerMask) {
    std::vector<RaycastHit2D> hits;
    if (std::fabs(ray.direction.z) < 1e-6f) return hits;
    for (Collider2D* c : World().QueryableColliders(layerMask)) {
        float along = (c->transform()->position().z - ray.origin.z) / ray.direction.z;
        if (along < 0 || along > distance) continue;
        Vector3 at = ray.GetPoint(along);
        if (c->WorldShape().OverlapPoint(at)) hits.push_back({Ref<Collider2D>(c), at, {}, along});
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
    return hits;
}

}  // namespace engine
