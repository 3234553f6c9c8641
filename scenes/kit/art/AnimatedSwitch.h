#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

namespace scenes::art {

// Stands in for the clips that switch an object's picture (its image, else its renderer) and its 2D collider
// on and off: while the animator (first layer) plays a listed state, they are on or off as that state says.
// States not listed leave them as they are.
class AnimatedSwitch : public engine::BehaviourOf<AnimatedSwitch> {
public:
    struct Switch {
        std::string state;
        bool picture = true;
        bool collider = true;
    };
    std::vector<Switch> switches;
    // The animator it follows; the one on its own object when empty.
    engine::Ref<engine::Animator> animator;

    void LateUpdate() override;
};

}  // namespace scenes::art
