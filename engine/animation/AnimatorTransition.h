#pragma once

#include <vector>

#include "engine/animation/AnimatorCondition.h"

namespace engine {

// A transition between two states of one layer. All conditions must hold; with an exit time the
// transition is only taken in the advance that passes it (every pass when the exit time is below 1).
struct AnimatorTransition {
    static constexpr int kAnyState = -1;

    int source = kAnyState;  // state index in the layer, or any state
    int destination = 0;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    // Blends are not modelled: the destination starts at once whatever the duration.
    float duration = 0.0f;
    // Any-state transitions only: whether the transition may restart the state it leads to.
    bool canTransitionToSelf = true;
};

}  // namespace engine
