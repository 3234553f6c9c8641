#pragma once

#include "engine/core/EngineSystem.h"

namespace engine::ads {

// Delivers the advert callbacks in the input phase of each frame (step 4, before Update), with the
// frame's real time for the backend. The hub installs it in the running engine at its first use.
class AdvertsSystem : public EngineSystem {
public:
    void Input() override;
};

}  // namespace engine::ads
