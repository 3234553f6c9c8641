#include "engine/animation/Animator.h"

#include "engine/core/GameObject.h"
#include "engine/core/TickedComponents.h"

namespace engine {

Animator::Animator(std::shared_ptr<const AnimatorController> controller) : machine_(std::move(controller)) {}

Animator::Animator(const Animator& other)
    : BehaviourOf<Animator>(other), keepStateOnDisable(other.keepStateOnDisable), machine_(other.controller()) {}

void Animator::ConnectEvents() {
    // Connected once attached, when the animator has its final handle (a copy gets its own then). The
    // handle empties if an earlier event of the same update destroyed this animator.
    machine_.SetEventHandler(
        [self = Ref<Animator>(this)](const std::string& method, const AnimationEventArgument& argument) {
            if (self) self->Dispatch(method, argument);
        });
}

void Animator::OnAttached() {
    ConnectEvents();
    TickedComponents<Animator>::Join(this);
}
void Animator::OnDetaching() { TickedComponents<Animator>::Leave(this); }

void Animator::OnEnable() {
    if (restartOnEnable_) machine_.Rebind();
    restartOnEnable_ = false;
}

void Animator::OnDisable() { restartOnEnable_ = !keepStateOnDisable; }

void Animator::Advance(float deltaSeconds) {
    if (!isActiveAndEnabled()) return;
    machine_.Advance(deltaSeconds);
}

void Animator::Dispatch(const std::string& methodName, const AnimationEventArgument& argument) {
    // An earlier event of this update may have switched the animator or its object off.
    if (!isActiveAndEnabled()) return;
    const Value value = std::visit([](const auto& a) { return Value(a); }, argument);
    gameObject()->SendMessage(methodName, value, SendMessageOptions::RequireReceiver);
}

}  // namespace engine
