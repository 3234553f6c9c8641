#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace dragkit {

// How a dragged item calls a target's condition: once on contact, at every fixed step of the contact, or at
// every fixed step in which the pointer moved while in contact.
enum class EEffectTriggerEnum { OnTriggerEnter = 0, OnTriggerStay = 1, OnRub = 2 };

// The decision of one target, on the target's object: the dragged item calls TargetCondition while it
// touches the target (as effectTriggerEnum says) and listens to event_TargetDone.
class TargetConditionBase : public engine::Behaviour {
public:
    // A completed target adds to the item's count only when set.
    bool countTarget = true;
    EEffectTriggerEnum effectTriggerEnum = EEffectTriggerEnum::OnTriggerEnter;
    engine::Event<> event_TargetDone;

    // One evaluation step.
    virtual void TargetCondition() = 0;
    virtual void TargetEffects_Start();
    // The item has left the target.
    virtual void TargetEffects_Stop();

    static const engine::MethodTable& OwnMethods();

protected:
    // The timed conditions count fixed steps of a lasting contact, which a single call on contact can't give.
    void RequireLastingContact() const;
};

}  // namespace dragkit
