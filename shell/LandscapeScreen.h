#pragma once

#include "engine/core/Behaviour.h"

namespace shell {

// Stands in every scene laid out lying down: on arrival the screen turns to landscape, whichever scene
// came before (an upright one leaves the screen upright), and rotates between the two landscape
// orientations only.
class LandscapeScreen : public engine::BehaviourOf<LandscapeScreen> {
public:
    void Awake() override;
};

}  // namespace shell
