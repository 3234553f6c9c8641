#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// A circle around the offset. Under a non-uniform scale it stays a circle, of the radius times the larger
// of the two scales.
class CircleCollider2D : public BehaviourOf<CircleCollider2D, Collider2D> {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius) {
        radius_ = radius;
        InvalidateShape();
    }

protected:
    void BuildShape(const Affine2D& toWorld, Shape2D& shape) const override {
        shape.SetCircle(toWorld.Apply(offset()), radius_ * toWorld.MaxScale());
    }

private:
    float radius_ = 0.5f;
};

}  // namespace engine
