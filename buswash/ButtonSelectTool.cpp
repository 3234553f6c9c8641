/*
 * Shows a task's progress as stars and drives the press look of its button. AddStar lights one
 * star per call and on the fifth triggers the finished animation and makes the button
 * non-interactable; ResetAllStars turns the stars off and the button on again. The pointer
 * handlers share bPointerUp, so a press counts only once the one before it has been released.
 */
#include "buswash/ButtonSelectTool.h"

#include <string>

#include "buswash/CarWashSoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Debug.h"
#include "engine/ui/Button.h"

namespace buswash {

void ButtonSelectTool::Awake() {
    if (!anim) anim = gameObject()->GetComponent<engine::Animator>();
    if (!btn) btn = gameObject()->GetComponent<engine::Button>();
}

engine::Animator* ButtonSelectTool::StarAnimator(int n) const {
    engine::Transform* star = transform()->Find("HolderStars/Star" + std::to_string(n));
    return star ? star->gameObject()->GetComponent<engine::Animator>() : nullptr;
}

// Lights star n alone: after a single AddStar(3) stars 1 and 2 keep their state, so the caller has
// to count up.
void ButtonSelectTool::AddStar(int n) {
    if (n < 1 || n > kStars) return;
    stars = n;
    engine::Debug::Log(engine::Concat(gameObject()->name, ": star ", n));
    if (engine::Animator* star = StarAnimator(n)) star->SetBool("starAchieved", true);
    CarWashSoundManager::Play(&CarWashSoundManager::Star);
    if (n == kStars) {
        if (anim) anim->SetTrigger("ActionComplete");
        if (btn) btn->SetInteractable(false);
    }
}

void ButtonSelectTool::ResetAllStars() {
    for (int n = 1; n <= kStars; ++n)
        if (engine::Animator* star = StarAnimator(n)) star->SetBool("starAchieved", false);
    if (btn) btn->SetInteractable(true);
}

void ButtonSelectTool::OnPointerDown(engine::PointerEventData&) {
    // Only with changeInteractable set does a press on a non-interactable button go through; it is
    // then made interactable here and switched back in OnPointerExit.
    if (!changeInteractable && btn && !btn->interactable()) return;
    if (!bPointerUp) return;
    if (btn) btn->SetInteractable(true);
    bPointerIn = true;
    bPointerUp = false;
    if (anim) anim->SetBool("bPointerIn", true);
}

void ButtonSelectTool::OnPointerUp(engine::PointerEventData&) {
    bPointerIn = false;
    bPointerUp = true;
    if (anim) anim->SetBool("bPointerIn", false);
}

void ButtonSelectTool::OnPointerExit(engine::PointerEventData&) {
    bPointerIn = false;
    if (anim) anim->SetBool("bPointerIn", false);
    if (changeInteractable) {
        if (btn) btn->SetInteractable(false);
        if (anim) anim->SetTrigger("Highlighted");
    }
}

}  // namespace buswash
