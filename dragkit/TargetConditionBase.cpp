/*
 * Gives target conditions their defaults: effect hooks that only log, an empty method table, and a
 * check that throws when the condition is set to be called just once per contact.
 */
#include "dragkit/TargetConditionBase.h"

#include <stdexcept>

#include "engine/platform/Debug.h"

namespace dragkit {

void TargetConditionBase::TargetEffects_Start() { engine::Debug::Log("TargetEffects_Start"); }

void TargetConditionBase::TargetEffects_Stop() { engine::Debug::Log("TargetEffects_Stop"); }

const engine::MethodTable& TargetConditionBase::OwnMethods() {
    // Static, so the returned reference outlives the call.
    static const engine::MethodTable none;
    return none;
}

void TargetConditionBase::RequireLastingContact() const {
    if (effectTriggerEnum == EEffectTriggerEnum::OnTriggerEnter)
        throw std::runtime_error("effectTriggerEnum should be set OnTriggerStay or OnRub for this effect");
}

}  // namespace dragkit
