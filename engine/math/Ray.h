#pragma once

#include "engine/math/Vector.h"

namespace engine {

// A half-line in space. The direction is kept at unit length; a zero direction stays zero, and the ray
// casts refuse such a ray.
struct Ray {
    Vector3 origin{};
    Vector3 direction{0, 0, 1};

    Ray() = default;
    Ray(Vector3 origin_, Vector3 direction_) : origin(origin_), direction(direction_.normalized()) {}

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
    bool HasDirection() const { return direction.sqrMagnitude() > 0; }
};

}  // namespace engine
