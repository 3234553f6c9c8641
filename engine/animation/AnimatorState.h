#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimationEvent.h"
#include "engine/animation/AnimatorClipInfo.h"

namespace engine {

struct AnimatorState {
    std::string name;
    float length = 1.0f;  // seconds of one pass at speed 1
    bool loop = false;
    float speed = 1.0f;
    std::vector<AnimationEvent> events;  // in order of normalized time
    std::vector<AnimatorClipInfo> clips;
};

}  // namespace engine
