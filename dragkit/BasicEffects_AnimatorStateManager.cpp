/*
 * Steps an integer parameter of an animator up or down by one. The count lives in the animator
 * itself, so other code that sets the parameter shifts the base for the next step.
 */
#include "dragkit/BasicEffects_AnimatorStateManager.h"

#include <stdexcept>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"

namespace dragkit {

void BasicEffects_AnimatorStateManager::Start() {
    if (!anim) anim = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
    // A missing animator is reported at start; the effects themselves skip quietly without one.
    if (!anim) throw std::runtime_error("No animator is set or attached to the game object " + std::string(name()));
}

void BasicEffects_AnimatorStateManager::Effect_IncreaseStateCounter() { AddToCounter(1); }
void BasicEffects_AnimatorStateManager::Effect_DecreaseStateCounter() { AddToCounter(-1); }

void BasicEffects_AnimatorStateManager::AddToCounter(int amount) {
    if (!anim) return;
    // No limits apply here: a decrease from 0 gives -1, so transitions have to allow for that.
    anim->SetInteger(kCounterParameter, anim->GetInteger(kCounterParameter) + amount);
}

void BasicEffects_AnimatorStateManager::RegisterMethods(engine::MethodRegistrar<BasicEffects_AnimatorStateManager>& m) {
    m.Add("Effect_IncreaseStateCounter", &BasicEffects_AnimatorStateManager::Effect_IncreaseStateCounter)
        .Add("Effect_DecreaseStateCounter", &BasicEffects_AnimatorStateManager::Effect_DecreaseStateCounter);
}

}  // namespace dragkit
