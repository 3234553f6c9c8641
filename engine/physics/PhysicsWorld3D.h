#pragma once

#include <vector>

#include "engine/core/EngineSystem.h"

namespace engine {

class Collider;

// The 3D colliders of one run, in creation order, for the ray casts.
class PhysicsWorld3D : public EngineSystem {
public:
    void Add(Collider* collider);
    void Remove(Collider* collider);
    const std::vector<Collider*>& colliders() const { return colliders_; }

private:
    std::vector<Collider*> colliders_;
};

}  // namespace engine
