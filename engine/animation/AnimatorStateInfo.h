#pragma once

#include <string>
#include <string_view>

namespace engine {

// What a layer is playing, as of the last animator update.
struct AnimatorStateInfo {
    std::string name;
    std::string fullPath;         // "Layer.State"
    float normalizedTime = 0.0f;  // passes so far: 2.5 is halfway through the third pass
    float length = 0.0f;          // seconds one pass takes at the state's speed
    float speed = 1.0f;
    bool loop = false;

    bool IsName(std::string_view stateName) const {
        return !name.empty() && (stateName == name || stateName == fullPath);
    }
};

}  // namespace engine
