#pragma once

#include <string>

namespace engine::ads {

// What a watched network video pays out.
struct VideoReward {
    double amount = 0.0;
    std::string type;
};

}  // namespace engine::ads
