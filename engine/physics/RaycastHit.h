#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider.h"

namespace engine {

class Transform;

// Where a ray met a 3D collider. The texture coordinate and triangle are those of a mesh collider's hit
// triangle; other colliders report (0, 0) and -1.
struct RaycastHit {
    Ref<Collider> collider;
    Vector3 point{};
    Vector3 normal{};
    float distance = 0;
    Vector2 textureCoord{};
    Vector3 barycentricCoordinate{};
    int triangleIndex = -1;

    Transform* transform() const { return collider ? collider->transform() : nullptr; }
};

}  // namespace engine
