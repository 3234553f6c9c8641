#pragma once

#include "dragkit/TargetConditionBase.h"

namespace dragkit {

// Done as soon as the item touches the target.
class TargetCondition_DragToPlace : public engine::BehaviourOf<TargetCondition_DragToPlace, TargetConditionBase> {
public:
    void Start() override;
    void TargetCondition() override;
};

}  // namespace dragkit
