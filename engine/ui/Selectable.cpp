/*
 * Tracks whether the pointer is over the control and pressed on it, and derives the selection
 * state on demand from those flags and the interactable checks.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable_ && gameObject() && CanvasGroup::EffectOn(*gameObject()).interactable;
}

Selectable::SelectionState Selectable::currentSelectionState() const {
    // The order ranks the states: a control that stops being interactable shows Disabled even
    // while held.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_) return SelectionState::Pressed;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button == PointerEventData::InputButton::Left && IsInteractable()) pointerDown_ = true;
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    // Not tied to IsInteractable, so a control disabled while held still lets go.
    if (eventData.button == PointerEventData::InputButton::Left) pointerDown_ = false;
}

void Selectable::OnPointerEnter(PointerEventData&) { pointerInside_ = true; }
void Selectable::OnPointerExit(PointerEventData&) { pointerInside_ = false; }

void Selectable::OnDisable() { pointerInside_ = pointerDown_ = false; }

}  // namespace engine
