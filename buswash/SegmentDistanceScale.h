#pragma once

#include "engine/core/Behaviour.h"

namespace buswash {

// A link of the hose chain stretches with the distance to the body it hangs from, so the chain shows no gap.
class SegmentDistanceScale : public engine::BehaviourOf<SegmentDistanceScale> {
public:
    void Update() override;
};

}  // namespace buswash
