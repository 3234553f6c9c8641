/*
 * Keeps a value within its limits and converts between it, a pointer position and anchors.
 * FollowPointer turns a press or drag into a fraction of the slider's rectangle,
 * SetNormalizedValue maps that to the range, and Set constrains it, stores it, redraws and
 * notifies. Both pressing and dragging need the left button and an interactable control.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
bool Horizontal(Slider::Direction d) {
    return d == Slider::Direction::LeftToRight || d == Slider::Direction::RightToLeft;
}
bool Reversed(Slider::Direction d) {
    return d == Slider::Direction::RightToLeft || d == Slider::Direction::TopToBottom;
}
}  // namespace

void Slider::SetMinValue(float v) {
    minValue_ = v;
    Set(value_, true);
    // Set returns early when the value still fits, yet the fraction changes with the range: a
    // value of 5 in 0 to 10 goes from 0.5 to 0.75 when the minimum becomes -10.
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    maxValue_ = v;
    Set(value_, true);
    UpdateVisuals();
}

float Slider::Constrain(float v) const {
    // The limits may be given in either order.
    const float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
    v = Mathf::Clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::Set(float v, bool notify) {
    v = Constrain(v);
    if (v == value_) return;
    value_ = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
    // An empty range has no fraction, so the start is used.
    if (minValue_ == maxValue_) return 0;
    return Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float v) { SetValue(Mathf::Lerp(minValue_, maxValue_, v)); }

void Slider::UpdateVisuals() {
    const float t = normalizedValue();
    const int axis = Horizontal(direction) ? 0 : 1;
    auto along = [axis](Vector2 v, float x) {
        (axis == 0 ? v.x : v.y) = x;
        return v;
    };
    if (RectTransform* fill = fillRect.get()) {
        Vector2 lo = fill->anchorMin(), hi = fill->anchorMax();
        // The fill grows from the far end: at t = 0.3 it spans 0.7 to 1.
        if (Reversed(direction)) {
            lo = along(lo, 1 - t);
            hi = along(hi, 1);
        } else {
            lo = along(lo, 0);
            hi = along(hi, t);
        }
        fill->SetAnchorMin(lo);
        fill->SetAnchorMax(hi);
    }
    if (RectTransform* handle = handleRect.get()) {
        const float at = Reversed(direction) ? 1 - t : t;
        handle->SetAnchorMin(along(handle->anchorMin(), at));
        handle->SetAnchorMax(along(handle->anchorMax(), at));
    }
}

void Slider::FollowPointer(const PointerEventData& eventData) {
    const auto* area = dynamic_cast<const RectTransform*>(transform());
    Vector2 local;
    if (!area || !Canvas::ScreenPointToLocalPoint(*area, eventData.position, local)) return;
    const Rect r = area->rect();
    // On a rectangle from -50 to 50, a pointer at 25 gives 0.75, or 0.25 once reversed.
    const float t = Horizontal(direction) ? Mathf::InverseLerp(r.xMin(), r.xMax(), local.x)
                                          : Mathf::InverseLerp(r.yMin(), r.yMax(), local.y);
    SetNormalizedValue(Reversed(direction) ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (eventData.button == PointerEventData::InputButton::Left && IsInteractable()) FollowPointer(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (eventData.button == PointerEventData::InputButton::Left && IsInteractable()) FollowPointer(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

// fillRect, handleRect and direction are plain fields, so setting them moves nothing until the
// next UpdateVisuals.
void Slider::OnEnable() { UpdateVisuals(); }

}  // namespace engine
