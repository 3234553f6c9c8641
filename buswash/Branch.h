#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

namespace buswash {

// A branch on the vehicle; once cut it jumps up and falls off, drifting sideways, and is gone below the
// picture. Speeds are user-interface units per fixed step.
class Branch : public engine::BehaviourOf<Branch> {
public:
    static constexpr float kGoneBelow = -500;

    engine::Ref<engine::RectTransform> rect;
    bool bCut = false;
    float speedx = 1;
    float speedy = 1;
    float gravity = -0.2f;

    void Start() override;
    void FixedUpdate() override;
};

}  // namespace buswash
