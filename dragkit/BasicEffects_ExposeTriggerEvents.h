#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider2D;
}

namespace dragkit {

// Turns the trigger contacts of its object's 2D collider into events for scene data.
class BasicEffects_ExposeTriggerEvents : public engine::BehaviourOf<BasicEffects_ExposeTriggerEvents> {
public:
    engine::Event<> triggerEnter;
    engine::Event<> triggerStay;
    engine::Event<> triggerExit;

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
    void Effect_DestroyOther();

    static void RegisterMethods(engine::MethodRegistrar<BasicEffects_ExposeTriggerEvents>& m);

private:
    engine::Ref<engine::Collider2D> lastContact_;
};

}  // namespace dragkit
