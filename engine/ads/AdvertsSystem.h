#pragma once

#include "engine/core/EngineSystem.h"

namespace engine::ads {

// Delivers the advert callbacks in the input phase of each frame (before Update), with the frame's real
// time for the backend, from the first use of the adverts in the run on.
class AdvertsSystem : public EngineSystem {
public:
    void Input() override;
    void InUse() { inUse_ = true; }

private:
    bool inUse_ = false;
};

}  // namespace engine::ads
