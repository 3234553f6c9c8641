#pragma once

#include <string>
#include <variant>

namespace engine {

// The fixed argument an animation event hands to the method it names; empty for a method without one.
using AnimationEventArgument = std::variant<std::monostate, bool, int, float, std::string>;

// A call by method name at a point of a state's animation (0 = its start, 1 = its end).
struct AnimationEvent {
    float normalizedTime = 0.0f;
    std::string methodName;
    AnimationEventArgument argument;
};

}  // namespace engine
