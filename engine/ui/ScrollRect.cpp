/*
 * Moves a content rectangle by drag, glide and spring, and reports its normalized position when
 * something moved. Edges are compared in the view's space: ContentBounds and ViewBounds feed
 * NormalizedPosition and OffsetToFit, which says how far the content must go back. OnBeginDrag
 * records the starting points that OnDrag works from, while LateUpdate moves released content and
 * measures the velocity of dragged content. The previous-frame fields serve both that measurement
 * and the change test for onValueChanged, so LateUpdate renews them last.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/platform/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
float& Axis(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Axis(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// How far elastic content follows a drag past the view's edge: less and less the farther it goes.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    // The result stays below viewSize however far the pull goes. In a view of 200, a pull of 100
    // gives 1 - 1 / 1.275, about 0.216, so the content moves about 43 past the edge.
    const float stretched = 1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1);
    return stretched * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

// A critically damped spring from `current` towards `target`.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Reaching or passing the target ends the motion there, so the spring does not swing past it.
    if ((target - current > 0) == (result > target)) {
        result = target;
        speed = 0;
    }
    return result;
}
}  // namespace

RectTransform* ScrollRect::View() const {
    if (RectTransform* v = viewport.get()) return v;
    return dynamic_cast<RectTransform*>(transform());
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    const RectTransform* view = View();
    if (!view) return {};
    const Rect r = view->rect();
    return {r.min(), r.max()};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
    const RectTransform* view = View();
    const RectTransform* c = content.get();
    if (!view || !c) return {};
    // Starts inside out so that the first corner sets both ends.
    Bounds b{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
    for (const Vector3& corner : c->GetWorldCorners()) {
        const Vector3 p = view->InverseTransformPoint(corner);
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    const Bounds v = ViewBounds();
    const Vector2 pivot = c->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        // Content smaller than the view is padded to the view's size, sharing the excess by pivot.
        // Content 40 high in a view of 100 with pivot y 1 gets all 60 below it, so it rests
        // against the top edge.
        const float excess = Axis(v.size(), axis) - Axis(b.size(), axis);
        if (excess <= 0) continue;
        Axis(b.min, axis) -= excess * Axis(pivot, axis);
        Axis(b.max, axis) += excess * (1 - Axis(pivot, axis));
    }
    return b;
}

Vector2 ScrollRect::OffsetToFit(Vector2 delta) const {
    Vector2 offset{};
    if (movementType == MovementType::Unrestricted || !content) return offset;
    const Bounds c = ContentBounds(), v = ViewBounds();
    const Vector2 min = c.min + delta, max = c.max + delta;
    if (horizontal) {
        // The padded bounds are at least as large as the view, so a gap opens on one side at a
        // time. With the view at 0 to 100 and the content at 0 to 300 moved by 20, the offset is
        // -20.
        if (min.x > v.min.x)
            offset.x = v.min.x - min.x;
        else if (max.x < v.max.x)
            offset.x = v.max.x - max.x;
    }
    if (vertical) {
        if (max.y < v.max.y)
            offset.y = v.max.y - max.y;
        else if (min.y > v.min.y)
            offset.y = v.min.y - min.y;
    }
    return offset;
}

float ScrollRect::NormalizedPosition(int axis) const {
    if (!content) return 0;
    const Bounds c = ContentBounds(), v = ViewBounds();
    const float hidden = Axis(c.size(), axis) - Axis(v.size(), axis);
    // Nothing is hidden, so there is no range to divide by; only the side the content lies on
    // counts.
    if (hidden <= 0) return Axis(v.min, axis) > Axis(c.min, axis) ? 1.0f : 0.0f;
    return (Axis(v.min, axis) - Axis(c.min, axis)) / hidden;
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    SetNormalizedPosition(p.x, 0);
    SetNormalizedPosition(p.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* c = content.get();
    if (!c) return;
    const Bounds cb = ContentBounds(), vb = ViewBounds();
    const float hidden = Axis(cb.size(), axis) - Axis(vb.size(), axis);
    // A value of 0.25 with 200 hidden wants the content's lower edge 50 below the view's.
    const float wantedMin = Axis(vb.min, axis) - value * hidden;
    Vector2 position = c->anchoredPosition();
    const float moved = Axis(position, axis) + wantedMin - Axis(cb.min, axis);
    if (std::fabs(Axis(position, axis) - moved) <= 0.01f) return;
    Axis(position, axis) = moved;
    c->SetAnchoredPosition(position);
    Axis(velocity_, axis) = 0;
}

void ScrollRect::SetContentPosition(Vector2 position) {
    RectTransform* c = content.get();
    if (!c) return;
    const Vector2 now = c->anchoredPosition();
    if (!horizontal) position.x = now.x;
    if (!vertical) position.y = now.y;
    if (position != now) c->SetAnchoredPosition(position);
}

bool ScrollRect::PointerInView(const PointerEventData& eventData, Vector2& local) const {
    const RectTransform* view = View();
    return view && Canvas::ScreenPointToLocalPoint(*view, eventData.position, local);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button == PointerEventData::InputButton::Left) velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !content) return;
    if (!PointerInView(eventData, pointerStart_)) return;
    contentStart_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    Vector2 local;
    if (!dragging_ || eventData.button != PointerEventData::InputButton::Left || !content) return;
    if (!PointerInView(eventData, local)) return;
    // Worked from the start of the drag rather than the last event, so edge corrections do not add
    // up.
    Vector2 position = contentStart_ + (local - pointerStart_);
    const Vector2 offset = OffsetToFit(position - content->anchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        const Bounds v = ViewBounds();
        for (int axis = 0; axis < 2; ++axis)
            if (Axis(offset, axis) != 0) Axis(position, axis) -= RubberDelta(Axis(offset, axis), Axis(v.size(), axis));
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button == PointerEventData::InputButton::Left) dragging_ = false;
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {};
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.get();
    const float dt = Time::unscaledDeltaTime();
    // The velocity measurement below divides by dt.
    if (!c || dt <= 0) return;

    Vector2 offset = OffsetToFit({});
    if (!dragging_ && (offset != Vector2::zero() || velocity_ != Vector2::zero())) {
        Vector2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& speed = Axis(velocity_, axis);
            // The spring takes over the glide's speed, so content that crosses the edge turns back
            // without a jump in velocity.
            if (movementType == MovementType::Elastic && Axis(offset, axis) != 0) {
                const float from = Axis(position, axis);
                Axis(position, axis) = SmoothDamp(from, from + Axis(offset, axis), speed, elasticity, dt);
                if (std::fabs(speed) < 1) speed = 0;
            } else if (inertia) {
                // The power of dt makes the slowdown independent of the frame rate: at 0.135, a
                // speed of 1000 falls to about 367 after half a second.
                speed *= std::pow(decelerationRate, dt);
                if (std::fabs(speed) < 1) speed = 0;
                Axis(position, axis) += speed * dt;
            } else {
                speed = 0;
            }
        }
        if (movementType == MovementType::Clamped) position += OffsetToFit(position - c->anchoredPosition());
        SetContentPosition(position);
    }
    if (dragging_ && inertia && havePrevious_) {
        const Vector2 measured = (c->anchoredPosition() - previousPosition_) / dt;
        // Smoothed over frames: at dt 0.016 the new measurement weighs 0.16, and from 0.1 seconds
        // on it replaces the old velocity. The glide after release starts from this.
        velocity_ = velocity_ + (measured - velocity_) * std::min(1.0f, dt * 10);
    }

    const Bounds view = ViewBounds(), contentBounds = ContentBounds();
    const Vector2 position = c->anchoredPosition();
    if (!havePrevious_ || view != previousView_ || contentBounds != previousContent_ || position != previousPosition_) {
        // The first pass only records a baseline. The fields are stored before the event, so a
        // listener that moves the content is noticed in the next frame.
        const bool first = !havePrevious_;
        havePrevious_ = true;
        previousView_ = view;
        previousContent_ = contentBounds;
        previousPosition_ = position;
        if (!first) onValueChanged.Invoke(normalizedPosition());
    }
}

}  // namespace engine
