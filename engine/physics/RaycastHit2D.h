#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider2D.h"

namespace engine {

class Rigidbody2D;
class Transform;

// What a 2D ray cast hit; reads false when it hit nothing.
struct RaycastHit2D {
    Ref<Collider2D> collider;
    Vector2 point{};
    Vector2 normal{};
    float distance = 0;

    explicit operator bool() const { return static_cast<bool>(collider); }
    Transform* transform() const { return collider ? collider->transform() : nullptr; }
    Rigidbody2D* rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
};

}  // namespace engine
