/*
 * Plain data for one controller layer: its states, and transitions that refer to those states by
 * index in the vector.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimatorState.h"
#include "engine/animation/AnimatorTransition.h"

namespace engine {

struct AnimatorLayer {
    std::string name;
    float defaultWeight = 0.0f;  // the first layer always weighs 1
    int defaultState = 0;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
};

}  // namespace engine
