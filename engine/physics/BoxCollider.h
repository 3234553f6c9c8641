#pragma once

#include "engine/math/Vector.h"
#include "engine/physics/Collider.h"

namespace engine {

// A box of `size` around `center` in the object's local space. A ray that starts inside it does not hit it.
class BoxCollider : public ComponentOf<BoxCollider, Collider> {
public:
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 c) { center_ = c; }
    Vector3 size() const { return size_; }
    void SetSize(Vector3 s) { size_ = s; }

protected:
    std::optional<RaycastHit> Cast(const Ray& ray, float maxDistance) const override;

private:
    Vector3 center_{};
    Vector3 size_{1, 1, 1};
};

}  // namespace engine
