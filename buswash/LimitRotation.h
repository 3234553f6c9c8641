#pragma once

#include "engine/core/Behaviour.h"

namespace buswash {

// A link of the hose chain: its turn about z stays within 160 to 200 degrees and it stays on the body it
// hangs from.
class LimitRotation : public engine::BehaviourOf<LimitRotation> {
public:
    void FixedUpdate() override;
};

}  // namespace buswash
