#pragma once

#include "dragkit/TargetConditionBase.h"

namespace dragkit {

enum class ETargetDoneGood { UnderDone = 0, DoneGood = 1, OverDone = 2 };

// Judged when the item leaves: a contact that lasted more than minTime and less than maxTime is done, a
// longer one has failed, a shorter one counts for nothing. Each leaving starts the timing afresh.
class TargetCondition_RightAmountOfTime
    : public engine::BehaviourOf<TargetCondition_RightAmountOfTime, TargetConditionBase> {
public:
    float minTime = 0;
    float maxTime = 0;
    engine::Event<> event_BecameGoodDone;
    engine::Event<> event_BecameOverDone;
    engine::Event<> event_TargetFail;
    float timer = 0;
    ETargetDoneGood tgd = ETargetDoneGood::UnderDone;

    void Start() override;
    void TargetCondition() override;
    void TargetEffects_Stop() override;

private:
    bool announcedGood_ = false;
    bool announcedOver_ = false;
};

}  // namespace dragkit
