#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector.h"
#include "engine/physics/Shape2D.h"

namespace engine {

class Rigidbody2D;

// Base of the 2D colliders: an outline in the object's local space, placed in the world by the object's
// transform (position, rotation, scale of it and its parents). It takes part in queries and trigger contacts
// while it is enabled, its object is active and its rigid body (on the object or above it), if any, is
// simulated.
class Collider2D : public Behaviour {
public:
    Collider2D() = default;
    Collider2D(const Collider2D& other);

    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 offset);
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool on) { isTrigger_ = on; }

    // The body that moves this collider: on its object or the nearest above it.
    Rigidbody2D* attachedRigidbody() const;
    // True while the collider takes part in contacts and queries.
    bool IsSimulated() const;

    bool OverlapPoint(Vector2 point) const;
    // The outline in world space as of now.
    const Shape2D& WorldShape() const;
    // The same, and the z of the object.
    const Shape2D& WorldShape(float& z) const;
    // The world-space box around the outline, flat, at the object's z.
    Bounds bounds() const;

    static const MethodTable& OwnMethods() {
        static const MethodTable none;
        return none;
    }

protected:
    void OnAttached() override;
    void OnDetaching() override;
    void OnDisable() override;
    // Fills `shape` with the outline mapped through `toWorld`.
    virtual void BuildShape(const Affine2D& toWorld, Shape2D& shape) const = 0;
    // Subclasses call this when their outline changes.
    void InvalidateShape();

private:
    Vector2 offset_{};
    bool isTrigger_ = false;
    mutable Shape2D shape_;
    mutable Affine2D shapeTransform_;
    mutable bool shapeValid_ = false;
};

}  // namespace engine
