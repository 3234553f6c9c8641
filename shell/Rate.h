#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/RunStatic.h"

namespace shell {

// The rating pop-up. For now only the two counters that the menu manager's rating check reads and writes.
class Rate : public engine::BehaviourOf<Rate> {
public:
    static inline engine::RunStatic<int> alreadyRated{0};
    static inline engine::RunStatic<int> appStartedNumber{0};
};

}  // namespace shell
