/*
 * Places a collider's outline in the world and caches it. WorldShape walks up the parents for the
 * current mapping and has the subclass rebuild the shape only if that mapping or the outline
 * changed, so moving an object needs no notice to the collider. OverlapPoint and bounds() read
 * through this cache. Attaching, detaching, disabling and outline changes are passed on to the
 * physics world.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {

// Exact on purpose of caching: any difference at all leads to a rebuild, so small movements never
// add up unseen.
bool SameMapping(const Affine2D& a, const Affine2D& b) {
    return a.origin == b.origin && a.xAxis == b.xAxis && a.yAxis == b.yAxis;
}

// The plane part of the object's local-to-world mapping (rotations out of the plane foreshorten) and the z
// of its origin, by one walk up the parents.
Affine2D MappingOf(const Transform& t, float& z) {
    // Three points are carried up to world space: the origin and the tips of the x and y axes.
    Vector3 origin{}, x{1, 0, 0}, y{0, 1, 0};
    for (const Transform* at = &t; at; at = at->parent()) {
        const Vector3 position = at->localPosition(), scale = at->localScale();
        const Quaternion rotation = at->localRotation();
        // Each level scales, then rotates, then moves, from the object outward to the root.
        // Another order would skew the offset under a scaled or turned parent.
        origin = position + rotation * Vector3::Scale(scale, origin);
        x = position + rotation * Vector3::Scale(scale, x);
        y = position + rotation * Vector3::Scale(scale, y);
    }
    z = origin.z;
    // Subtracting the origin removes the translation from the tips. Dropping z shortens a tilted
    // axis: a 60 degree turn about y leaves half of x.
    return {origin, Vector2(x - origin), Vector2(y - origin)};
}

}  // namespace

// The cached shape is not copied, so the copy starts invalid and builds its own on first use.
Collider2D::Collider2D(const Collider2D& other)
    : Behaviour(other), offset_(other.offset_), isTrigger_(other.isTrigger_) {}

void Collider2D::OnAttached() { Engine::Current().System<PhysicsWorld2D>().AddCollider(this); }

void Collider2D::OnDetaching() { Engine::Current().System<PhysicsWorld2D>().RemoveCollider(this); }

void Collider2D::OnDisable() { Engine::Current().System<PhysicsWorld2D>().ColliderSwitchedOff(this); }

// Without a running engine just the flag is cleared, and the next WorldShape call rebuilds.
void Collider2D::InvalidateShape() {
    shapeValid_ = false;
    if (Engine* engine = Engine::CurrentOrNull()) engine->System<PhysicsWorld2D>().ShapeChanged(this);
}

void Collider2D::SetOffset(Vector2 offset) {
    offset_ = offset;
    InvalidateShape();
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    return Engine::Current().System<PhysicsWorld2D>().BodyAbove(gameObject());
}

bool Collider2D::IsSimulated() const {
    if (!isActiveAndEnabled()) return false;
    Rigidbody2D* body = attachedRigidbody();
    // A collider with no body above it counts as simulated.
    return !body || body->simulated();
}

bool Collider2D::OverlapPoint(Vector2 point) const { return IsSimulated() && WorldShape().OverlapPoint(point); }

const Shape2D& Collider2D::WorldShape() const {
    float z;
    return WorldShape(z);
}

// The returned reference is to the cache, so a later call after a move changes what it shows. `z`
// is refreshed on every call, even when the shape is reused.
const Shape2D& Collider2D::WorldShape(float& z) const {
    Affine2D mapping = MappingOf(*transform(), z);
    if (!shapeValid_ || !SameMapping(mapping, shapeTransform_)) {
        BuildShape(mapping, shape_);
        shapeTransform_ = mapping;
        shapeValid_ = true;
    }
    return shape_;
}

Bounds Collider2D::bounds() const {
    float z;
    const Shape2D& shape = WorldShape(z);
    // An empty outline gives a zero-size box at the mapped origin. shapeTransform_ is current here
    // because WorldShape has just run.
    if (shape.kind() == Shape2D::Kind::Empty)
        return Bounds({shapeTransform_.origin.x, shapeTransform_.origin.y, z}, {});
    // The negative amount shrinks the box by kTolerance, the same margin ConvexPieces adds to its
    // own boxes.
    Aabb2D box = shape.bounds().Inflated(-Geometry2D::kTolerance);
    return Bounds({box.center().x, box.center().y, z}, {box.size().x, box.size().y, 0});
}

}  // namespace engine
