/*
 * Finds the nearest 3D hit by asking each queryable collider on the mask's layers in turn,
 * shrinking the reach as hits come in.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld3D.h"
#include "engine/platform/Debug.h"

namespace engine {

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    if (!ray.HasDirection()) {
        Debug::LogWarning("Raycast refused: the ray has no direction");
        return false;
    }
    // Written as a negation so that a NaN distance is refused too.
    if (!(maxDistance >= 0)) {
        Debug::LogWarning(Concat("Raycast refused: the distance ", maxDistance, " is negative"));
        return false;
    }
    std::optional<RaycastHit> nearest;
    for (Collider* c : Engine::Current().System<PhysicsWorld3D>().colliders()) {
        if (!LayerMask::Contains(layerMask, c->gameObject()->layer) || !c->IsQueryable()) continue;
        auto found = c->Cast(ray, nearest ? nearest->distance : maxDistance);
        // Only a strictly nearer hit replaces the current one, so at equal distances the collider
        // earlier in the list stays.
        if (found && (!nearest || found->distance < nearest->distance)) nearest = found;
    }
    // On a miss, the caller's hit is left as it was.
    if (nearest) hit = *nearest;
    return nearest.has_value();
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
    RaycastHit ignored;
    return Raycast(ray, ignored, maxDistance, layerMask);
}

}  // namespace engine
