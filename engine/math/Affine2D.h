#pragma once

#include <algorithm>

#include "engine/math/Vector.h"

namespace engine {

// A local-to-world mapping in the plane: p' = origin + xAxis * p.x + yAxis * p.y. Built from an object's
// transform (position, rotation about z and scale of it and its parents), so it may mirror or shear.
struct Affine2D {
    Vector2 origin{};
    Vector2 xAxis{1, 0};
    Vector2 yAxis{0, 1};

    Vector2 Apply(Vector2 p) const { return origin + xAxis * p.x + yAxis * p.y; }
    float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    // A circle's radius grows with the larger of the two axis scales.
    float MaxScale() const { return std::max(xAxis.magnitude(), yAxis.magnitude()); }
};

}  // namespace engine
