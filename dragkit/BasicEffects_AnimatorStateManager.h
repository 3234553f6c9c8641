#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

namespace dragkit {

// Raises or lowers the integer "Counter" of an animation state machine, for transitions that count steps.
class BasicEffects_AnimatorStateManager : public engine::BehaviourOf<BasicEffects_AnimatorStateManager> {
public:
    static constexpr const char* kCounterParameter = "Counter";

    engine::Ref<engine::Animator> anim;  // scene data; empty takes the object's own

    void Start() override;
    void Effect_IncreaseStateCounter();
    void Effect_DecreaseStateCounter();

    static void RegisterMethods(engine::MethodRegistrar<BasicEffects_AnimatorStateManager>& m);

private:
    void AddToCounter(int amount);
};

}  // namespace dragkit
