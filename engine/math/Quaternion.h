/*
 * A value type for rotations, stored as a vector part x, y, z and a scalar part w. The factories
 * and Slerp produce values, and the operators combine them or turn vectors.
 */
#pragma once

#include "engine/math/Vector.h"

namespace engine {

// Rotations; Euler angles are in degrees, applied z, then x, then y.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }
    static Quaternion Euler(float ex, float ey, float ez);
    static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    // Negating the vector part inverts only a unit quaternion; no division by the squared length
    // is done.
    static Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static float Angle(Quaternion a, Quaternion b);

    Vector3 eulerAngles() const;
    Quaternion operator*(Quaternion o) const;
    Vector3 operator*(Vector3 v) const;
    // Compares components exactly, so q and -q differ though they rotate alike; Angle() sees them
    // as equal.
    bool operator==(const Quaternion&) const = default;
};

}  // namespace engine
