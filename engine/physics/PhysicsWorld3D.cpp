/*
 * Keeps a list of collider pointers sorted by instance id: adding finds the place by binary
 * search, removing scans the whole list.
 */
#include "engine/physics/PhysicsWorld3D.h"

#include <algorithm>

#include "engine/physics/Collider.h"

namespace engine {

void PhysicsWorld3D::Add(Collider* collider) {
    auto at = std::upper_bound(colliders_.begin(), colliders_.end(), collider->GetInstanceID(),
                               [](uint64_t id, const Collider* c) { return id < c->GetInstanceID(); });
    colliders_.insert(at, collider);
}

void PhysicsWorld3D::Remove(Collider* collider) { std::erase(colliders_, collider); }

}  // namespace engine
