/*
 * Answers point, circle and ray queries on 2D colliders in two stages. The physics world first
 * returns the colliders whose boxes meet a slightly widened area, filtered by layer and simulation
 * state; the exact shape tests then decide. Rays are cut to the extent of the colliders before
 * that, so an endless ray still gives a finite box.
 */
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

// A query's area, widened so that rounding in the exact tests never reaches past it.
Aabb2D WithSlack(Aabb2D area) {
    // Float rounding grows with the size of the coordinates, and so does the slack: 0.001 near the
    // origin, but about 0.011 at 10000.
    const float magnitude =
        std::max({std::fabs(area.min.x), std::fabs(area.min.y), std::fabs(area.max.x), std::fabs(area.max.y)});
    return area.Inflated(1e-3f + magnitude * 1e-6f);
}

// Serves the overlap queries: collects candidates by box, drops those that fail the exact test,
// and orders the rest by increasing z.
template <class Test>
std::vector<Collider2D*> Overlapping(int layerMask, const Aabb2D& area, Test&& test) {
    std::vector<Collider2D*> found = World().QueryableColliders(layerMask, WithSlack(area));
    std::erase_if(found, [&](Collider2D* c) { return !test(c->WorldShape()); });
    // Candidates come in creation order, so a stable sort keeps it among equal depths.
    std::stable_sort(found.begin(), found.end(), [](Collider2D* a, Collider2D* b) {
        return a->transform()->position().z < b->transform()->position().z;
    });
    return found;
}

// How far along a ray from `origin` the last of the colliders' outlines ends.
float FarthestReach(Vector2 origin, const Aabb2D& area) {
    // Measures to the farthest corner of the box, wherever the origin lies. Corners at most 3 away
    // in x and 4 in y give 5, and the extra 1 leaves a margin for rounding.
    const float dx = std::max(std::fabs(area.min.x - origin.x), std::fabs(area.max.x - origin.x));
    const float dy = std::max(std::fabs(area.min.y - origin.y), std::fabs(area.max.y - origin.y));
    return std::hypot(dx, dy) + 1;
}

// The front is the collider with the lowest z, or the oldest among equals.
Collider2D* First(const std::vector<Collider2D*>& found) { return found.empty() ? nullptr : found.front(); }

}  // namespace

Vector2 Physics2D::gravity() { return World().gravity(); }

void Physics2D::SetGravity(Vector2 gravity) { World().SetGravity(gravity); }

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) {
    return Overlapping(layerMask, Aabb2D{point, point}, [&](const Shape2D& s) { return s.OverlapPoint(point); });
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) { return First(OverlapPointAll(point, layerMask)); }

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 point, float radius, int layerMask) {
    // A negative radius counts as its size, which keeps the box below from turning inside out.
    radius = std::fabs(radius);
    return Overlapping(layerMask, Aabb2D::Around(point, radius),
                       [&](const Shape2D& s) { return s.OverlapsCircle(point, radius); });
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
    // The negated test also refuses a NaN distance.
    if (!(distance >= 0)) {
        Debug::LogWarning(Concat("Physics2D.Raycast refused: the distance ", distance, " is negative"));
        return {};
    }
    Aabb2D extent;
    float minZ, maxZ;
    // Without colliders in the index the extent is never filled in, so it must not be read.
    if (!World().QueryExtent(extent, minZ, maxZ)) return {};
    // Nothing lies beyond the colliders' extent, so an endless ray ends there.
    const float length = std::min(distance, FarthestReach(origin, extent));
    // Starts as a point and grows, so the box is valid whichever way the ray runs.
    Aabb2D along{origin, origin};
    along.Encapsulate(origin + unit * length);
    RaycastHit2D nearest;
    for (Collider2D* c : World().QueryableColliders(layerMask, WithSlack(along))) {
        // Each hit shortens the reach for the candidates that follow.
        float reach = nearest ? nearest.distance : distance;
        auto hit = c->WorldShape().Raycast(origin, unit, reach);
        // At equal distances the earlier candidate stays, which is the older collider.
        if (!hit || (nearest && hit->distance >= nearest.distance)) continue;
        nearest = {Ref<Collider2D>(c), origin + unit * hit->distance, hit->normal, hit->distance};
    }
    return nearest;
}

std::vector<RaycastHit2D> Physics2D::GetRayIntersectionAll(const Ray& ray, float distance, int layerMask) {
    std::vector<RaycastHit2D> hits;
    // Each plane's distance is found by dividing by this component, which must not be close to
    // zero.
    if (std::fabs(ray.direction.z) < 1e-6f) return hits;
    Aabb2D extent;
    float minZ, maxZ;
    if (!World().QueryExtent(extent, minZ, maxZ)) return hits;
    // The ray meets the colliders' planes between the depths of the nearest and the farthest of them.
    const float first = (minZ - ray.origin.z) / ray.direction.z, last = (maxZ - ray.origin.z) / ray.direction.z;
    // With depths 0 to 10, a ray from z -10 along +z crosses the planes between 10 and 20; a
    // distance of 15 cuts that to 10 to 15. The lower end is held at 0, since nothing behind the
    // origin counts.
    const float from = std::max(0.0f, std::min(first, last)), to = std::min(distance, std::max(first, last));
    // Fails when all the planes lie behind the origin or beyond the distance.
    if (!(from <= to)) return hits;
    Aabb2D crossed{Vector2(ray.GetPoint(from)), Vector2(ray.GetPoint(from))};
    crossed.Encapsulate(Vector2(ray.GetPoint(to)));
    for (Collider2D* c : World().QueryableColliders(layerMask, WithSlack(crossed))) {
        // The range above covers the colliders together, so each one's own plane still has to be
        // checked against the distance.
        float along = (c->transform()->position().z - ray.origin.z) / ray.direction.z;
        if (along < 0 || along > distance) continue;
        Vector3 at = ray.GetPoint(along);
        if (c->WorldShape().OverlapPoint(at)) hits.push_back({Ref<Collider2D>(c), at, {}, along});
    }
    // Candidates arrive in creation order, and the stable sort keeps it among equal distances.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
    return hits;
}

}  // namespace engine
