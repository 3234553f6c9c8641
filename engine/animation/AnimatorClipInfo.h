#pragma once

#include <string>

namespace engine {

// One animation clip a state plays.
struct AnimatorClipInfo {
    std::string name;
    float length = 0.0f;  // seconds
};

}  // namespace engine
