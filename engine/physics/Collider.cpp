/*
 * Ties a 3D collider to the physics world while it is attached, and runs the checks shared by ray
 * casts before the subclass's Cast does the geometry.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld3D.h"
#include "engine/physics/RaycastHit.h"
#include "engine/platform/Debug.h"

namespace engine {

void Collider::OnAttached() { Engine::Current().System<PhysicsWorld3D>().Add(this); }

void Collider::OnDetaching() { Engine::Current().System<PhysicsWorld3D>().Remove(this); }

bool Collider::IsQueryable() const { return enabled_ && gameObject() && gameObject()->activeInHierarchy(); }

// On a miss or a refusal `hit` keeps its old contents, so read it only after true.
bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    if (!ray.HasDirection()) {
        Debug::LogWarning("Raycast refused: the ray has no direction");
        return false;
    }
    if (!IsQueryable()) return false;
    auto found = Cast(ray, maxDistance);
    if (found) hit = *found;
    return found.has_value();
}

// Maps the origin and the three unit points, then subtracts the origin to leave the axes, with
// scale still in them.
Affine3D Collider::LocalToWorld() const {
    const Transform& t = *transform();
    Vector3 origin = t.TransformPoint({0, 0, 0});
    return {origin, t.TransformPoint({1, 0, 0}) - origin, t.TransformPoint({0, 1, 0}) - origin,
            t.TransformPoint({0, 0, 1}) - origin};
}

}  // namespace engine
