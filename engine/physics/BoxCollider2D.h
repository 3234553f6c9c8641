#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// A rectangle of `size` around the offset, turned and scaled with the object.
class BoxCollider2D : public BehaviourOf<BoxCollider2D, Collider2D> {
public:
    Vector2 size() const { return size_; }
    void SetSize(Vector2 size) {
        size_ = size;
        InvalidateShape();
    }

protected:
    void BuildShape(const Affine2D& toWorld, Shape2D& shape) const override { shape.SetBox(toWorld, offset(), size_); }

private:
    Vector2 size_{1, 1};
};

}  // namespace engine
