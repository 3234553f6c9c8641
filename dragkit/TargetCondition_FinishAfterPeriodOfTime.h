#pragma once

#include "dragkit/TargetConditionBase.h"

namespace dragkit {

// Done once the item has stayed on (or rubbed) the target for periodOfTime seconds of fixed steps in all;
// it reports done once, and later contacts add nothing.
class TargetCondition_FinishAfterPeriodOfTime
    : public engine::BehaviourOf<TargetCondition_FinishAfterPeriodOfTime, TargetConditionBase> {
public:
    float periodOfTime = 0;
    float timer = 0;

    void Start() override;
    void TargetCondition() override;

private:
    bool done_ = false;
};

}  // namespace dragkit
