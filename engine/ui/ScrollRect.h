#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class RectTransform;

// A scroll view: dragging moves `content` inside `viewport` (the scroll view's own rectangle when none
// is set) along the allowed axes. Released, the content glides on with its velocity (with `inertia`)
// and, unless unrestricted, is held inside the view: clamped at once, or pulled back like a spring
// (elastic). The normalized position is 0 with the content's left (bottom) edge at the view's left
// (bottom) edge and 1 with its right (top) edge at the view's right (top) edge; setting it does not
// clamp, the movement type does that in the following frames. Time runs on the real clock.
class ScrollRect : public BehaviourOf<ScrollRect>,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds the spring takes, roughly
    bool inertia = true;
    float decelerationRate = 0.135f;  // the share of the velocity left after one second
    Event<Vector2> onValueChanged;    // the normalized position, whenever the content or the view moved

    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vector2 p);
    float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
    float verticalNormalizedPosition() const { return NormalizedPosition(1); }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }
    void StopMovement() { velocity_ = {}; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Bounds {
        Vector2 min, max;
        Vector2 size() const { return max - min; }
        bool operator==(const Bounds&) const = default;
    };
    RectTransform* View() const;
    Bounds ViewBounds() const;
    // The content's rectangle in the view's space, grown to the view's size around its pivot when smaller.
    Bounds ContentBounds() const;
    // How far the content, moved by `delta`, has to go back to sit inside the view.
    Vector2 OffsetToFit(Vector2 delta) const;
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(float value, int axis);
    void SetContentPosition(Vector2 position);
    bool PointerInView(const PointerEventData& eventData, Vector2& local) const;

    Vector2 velocity_{};
    bool dragging_ = false;
    Vector2 pointerStart_{};
    Vector2 contentStart_{};
    bool havePrevious_ = false;
    Vector2 previousPosition_{};
    Bounds previousView_{}, previousContent_{};
};

}  // namespace engine
