#pragma once

#include "engine/core/Behaviour.h"

namespace scenes::dressup {

// Stands in the dress-up scenes, which the game reaches only from packing, with the screen upright: the
// screen stays upright as packing left it, and a scene opened on its own turns it so as well.
class UprightScreen : public engine::BehaviourOf<UprightScreen> {
public:
    void Awake() override;
};

}  // namespace scenes::dressup
