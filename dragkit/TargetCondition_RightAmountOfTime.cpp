/*
 * Times a contact and announces the good and overdone stages as they are reached, but gives the
 * verdict only when the item leaves. TargetCondition advances tgd; TargetEffects_Stop turns it
 * into an event and resets the state.
 */
#include "dragkit/TargetCondition_RightAmountOfTime.h"

#include "engine/platform/Debug.h"
#include "engine/platform/Time.h"

namespace dragkit {

void TargetCondition_RightAmountOfTime::Start() {
    timer = 0;
    tgd = ETargetDoneGood::UnderDone;
    RequireLastingContact();
}

void TargetCondition_RightAmountOfTime::TargetCondition() {
    timer += engine::Time::fixedDeltaTime();
    engine::Debug::Log("Right Amount timer: ", timer);
    // The upper limit goes first: with limits 2 and 4, a timer of exactly 4 is overdone, while
    // exactly 2 is still underdone.
    if (timer >= maxTime) {
        if (announcedOver_) return;
        announcedOver_ = true;
        engine::Debug::Log("OverDoned", timer);
        tgd = ETargetDoneGood::OverDone;
        event_BecameOverDone.Invoke();
    } else if (timer > minTime) {
        if (announcedGood_) return;
        announcedGood_ = true;
        engine::Debug::Log("GoodDoned", timer);
        tgd = ETargetDoneGood::DoneGood;
        event_BecameGoodDone.Invoke();
    }
}

void TargetCondition_RightAmountOfTime::TargetEffects_Stop() {
    if (tgd == ETargetDoneGood::OverDone)
        event_TargetFail.Invoke();
    else if (tgd == ETargetDoneGood::DoneGood)
        event_TargetDone.Invoke();
    timer = 0;
    tgd = ETargetDoneGood::UnderDone;
    announcedGood_ = announcedOver_ = false;
}

}  // namespace dragkit
