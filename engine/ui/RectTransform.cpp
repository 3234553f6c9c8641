/*
 * Turns anchors, pivot and size delta into a rectangle and a local position, and keeps child
 * rectangles placed when their parent's rectangle changes. The anchored position is not stored: it
 * is the local position minus the anchor point, which is computed afresh from the parent's
 * rectangle. reference_ remembers the anchor point last used, so FollowParent can still recover
 * the old anchored position after the parent has changed. Setters that alter the size, pivot or
 * anchors end in LayOutChildren, which runs down through nested rectangles.
 */
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
Vector2 XY(Vector3 v) { return {v.x, v.y}; }
}  // namespace

RectTransform* RectTransform::parentRect() const {
    Transform* p = parent();
    return p && p->IsRectTransform() ? static_cast<RectTransform*>(p) : nullptr;
}

Rect RectTransform::ParentRectangle() const {
    const RectTransform* p = parentRect();
    return p ? p->rect() : Rect{};
}

Vector2 RectTransform::AnchorBoxSize() const { return Mul(anchorMax_ - anchorMin_, ParentRectangle().size()); }

// With a parent spanning -100 to 100 along x, anchors 0.25 and 0.75 give low = -50 and high = 50;
// a pivot of 0.5 then puts the anchor point at 0.
Vector2 RectTransform::AnchorReference() const {
    const Rect p = ParentRectangle();
    const Vector2 low = p.min() + Mul(anchorMin_, p.size());
    const Vector2 high = p.min() + Mul(anchorMax_, p.size());
    return low + Mul(high - low, pivot_);
}

Vector2 RectTransform::anchoredPosition() const { return XY(localPosition()) - AnchorReference(); }

void RectTransform::SetAnchoredPosition(Vector2 v) {
    reference_ = AnchorReference();
    const Vector3 p = localPosition();
    SetLocalPosition({reference_.x + v.x, reference_.y + v.y, p.z});
}

template <class F>
void RectTransform::Edit(F change) {
    // Read before the change, because the anchors and the pivot enter AnchorReference and would
    // shift the result.
    const Vector2 anchored = anchoredPosition();
    change();
    SetAnchoredPosition(anchored);
    LayOutChildren();
}

void RectTransform::SetAnchorMin(Vector2 v) {
    Edit([&] { anchorMin_ = v; });
}
void RectTransform::SetAnchorMax(Vector2 v) {
    Edit([&] { anchorMax_ = v; });
}
void RectTransform::SetPivot(Vector2 v) {
    Edit([&] { pivot_ = v; });
}
void RectTransform::SetSizeDelta(Vector2 v) {
    Edit([&] { sizeDelta_ = v; });
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Mul(sizeDelta_, pivot_); }
Vector2 RectTransform::offsetMax() const { return anchoredPosition() + Mul(sizeDelta_, Vector2::one() - pivot_); }

void RectTransform::SetOffsetMin(Vector2 v) {
    const Vector2 shift = v - offsetMin();
    // The pivot moves by the share of the shift that leaves the upper-right corner still. With
    // pivot 0.5, size delta 100 and anchored position 0, raising offsetMin from -50 to -30 gives
    // anchored position 10 and size delta 80, so offsetMax stays 50.
    const Vector2 anchored = anchoredPosition() + Mul(shift, Vector2::one() - pivot_);
    sizeDelta_ -= shift;
    SetAnchoredPosition(anchored);
    LayOutChildren();
}

void RectTransform::SetOffsetMax(Vector2 v) {
    const Vector2 shift = v - offsetMax();
    const Vector2 anchored = anchoredPosition() + Mul(shift, pivot_);
    sizeDelta_ += shift;
    SetAnchoredPosition(anchored);
    LayOutChildren();
}

Rect RectTransform::rect() const {
    const Vector2 size = AnchorBoxSize() + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    return {Vector3{r.xMin(), r.yMin(), 0}, Vector3{r.xMin(), r.yMax(), 0}, Vector3{r.xMax(), r.yMax(), 0},
            Vector3{r.xMax(), r.yMin(), 0}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vector3, 4> corners = GetLocalCorners();
    for (Vector3& c : corners) c = TransformPoint(c);
    return corners;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    // A box 200 wide and a wanted width of 150 give a delta of -50.
    const Vector2 box = AnchorBoxSize();
    Vector2 delta = sizeDelta_;
    if (axis == Axis::Horizontal)
        delta.x = size - box.x;
    else
        delta.y = size - box.y;
    SetSizeDelta(delta);
}

void RectTransform::FollowParent() {
    if (!parentRect()) {
        reference_ = {};
        LayOutChildren();
        return;
    }
    // Measured against the stored reference_, since anchoredPosition() would already use the
    // parent's new rectangle.
    const Vector2 anchored = XY(localPosition()) - reference_;
    SetAnchoredPosition(anchored);
    LayOutChildren();
}

void RectTransform::LayOutChildren() {
    for (Transform* child : children())
        if (child->IsRectTransform()) static_cast<RectTransform*>(child)->FollowParent();
}

// A new or copied rectangle takes its place in its parent keeping the anchored position it was made with.
void RectTransform::OnAttached() { FollowParent(); }

// A new parent keeps the local position that the reparenting left (the world position, usually); the
// anchored position follows from it.
void RectTransform::OnParentChanged() {
    reference_ = parentRect() ? AnchorReference() : Vector2{};
    LayOutChildren();
}

}  // namespace engine
