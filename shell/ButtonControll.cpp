/*
 * Follows one press through the pointer events. `bPointerUp` stays false from the press until the
 * lift, even when the finger slides off, so a second press in between is ignored.
 */
#include "shell/ButtonControll.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace shell {

void ButtonControll::Start() {
    button_ = engine::Ref<engine::Button>(GetComponent<engine::Button>());
    animator_ = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
}

void ButtonControll::OnPointerDown(engine::PointerEventData& /*eventData*/) {
    // With `changeInteractable` on, an unpressable button is let through, since OnPointerExit may
    // have switched it off; the press switches it on again. With it off, such a button stays
    // unpressable.
    if (!changeInteractable && button_ && !button_->interactable()) return;
    if (!bPointerUp) return;
    if (button_) button_->SetInteractable(true);
    bPointerIn = true;
    bPointerUp = false;
    ShowPressed(true);
}

void ButtonControll::OnPointerUp(engine::PointerEventData& /*eventData*/) {
    bPointerIn = false;
    bPointerUp = true;
    ShowPressed(false);
}

void ButtonControll::OnPointerExit(engine::PointerEventData& /*eventData*/) {
    bPointerIn = false;
    ShowPressed(false);
    if (!changeInteractable) return;
    if (button_) button_->SetInteractable(false);
    if (animator_) animator_->SetTrigger(kHighlightedTrigger);
}

void ButtonControll::ShowPressed(bool pressed) {
    if (animator_) animator_->SetBool(kPressedParameter, pressed);
}

}  // namespace shell
