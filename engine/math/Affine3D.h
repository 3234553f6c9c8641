#pragma once

#include <cmath>

#include "engine/math/Vector.h"

namespace engine {

// A local-to-world mapping in space: p' = origin + xAxis * p.x + yAxis * p.y + zAxis * p.z. Built from an
// object's transform; with parents scaled unevenly it may shear.
struct Affine3D {
    Vector3 origin{};
    Vector3 xAxis{1, 0, 0};
    Vector3 yAxis{0, 1, 0};
    Vector3 zAxis{0, 0, 1};

    Vector3 Apply(Vector3 p) const { return origin + xAxis * p.x + yAxis * p.y + zAxis * p.z; }
    float Determinant() const { return Vector3::Dot(xAxis, Vector3::Cross(yAxis, zAxis)); }
    // True when the mapping squashes space flat and cannot be undone.
    bool IsDegenerate() const { return std::fabs(Determinant()) < 1e-12f; }

    // The inverse on a vector (no origin); only for a mapping that is not degenerate.
    Vector3 InverseApplyVector(Vector3 v) const {
        float det = Determinant();
        return Vector3{Vector3::Dot(Vector3::Cross(yAxis, zAxis), v), Vector3::Dot(Vector3::Cross(zAxis, xAxis), v),
                       Vector3::Dot(Vector3::Cross(xAxis, yAxis), v)} /
               det;
    }
    Vector3 InverseApply(Vector3 p) const { return InverseApplyVector(p - origin); }
    // A surface normal given in local space, in world space at unit length (the inverse transpose).
    Vector3 ApplyNormal(Vector3 n) const {
        float det = Determinant();
        return ((Vector3::Cross(yAxis, zAxis) * n.x + Vector3::Cross(zAxis, xAxis) * n.y +
                 Vector3::Cross(xAxis, yAxis) * n.z) /
                det)
            .normalized();
    }
};

}  // namespace engine
