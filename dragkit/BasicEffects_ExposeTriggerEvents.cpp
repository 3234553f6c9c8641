/*
 * Passes 2D trigger contacts on as events without arguments. Because listeners receive no
 * collider, the last one to enter is remembered for Effect_DestroyOther.
 */
#include "dragkit/BasicEffects_ExposeTriggerEvents.h"

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace dragkit {

void BasicEffects_ExposeTriggerEvents::Start() {
    if (!GetComponent<engine::Collider2D>())
        throw std::runtime_error("No 2D collider is attached to the game object " + std::string(name()));
}

void BasicEffects_ExposeTriggerEvents::OnTriggerEnter2D(engine::Collider2D& other) {
    // Stored before the event, so a listener that calls Effect_DestroyOther already finds this
    // contact.
    lastContact_ = engine::Ref<engine::Collider2D>(&other);
    triggerEnter.Invoke();
}

void BasicEffects_ExposeTriggerEvents::OnTriggerStay2D(engine::Collider2D& /*other*/) { triggerStay.Invoke(); }

void BasicEffects_ExposeTriggerEvents::OnTriggerExit2D(engine::Collider2D& /*other*/) {
    // Cleared before the event, so Effect_DestroyOther called from triggerExit does nothing.
    lastContact_ = {};
    triggerExit.Invoke();
}

void BasicEffects_ExposeTriggerEvents::Effect_DestroyOther() {
    // Destroys the whole object of the collider, not just the collider component.
    if (lastContact_) engine::Object::Destroy(lastContact_->gameObject());
}

void BasicEffects_ExposeTriggerEvents::RegisterMethods(engine::MethodRegistrar<BasicEffects_ExposeTriggerEvents>& m) {
    m.Add("Effect_DestroyOther", &BasicEffects_ExposeTriggerEvents::Effect_DestroyOther);
}

}  // namespace dragkit
