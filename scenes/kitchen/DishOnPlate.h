#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/Sprite.h"

namespace scenes::art::kitchen {

// On the image of a plate's food: the food maker gives it a dish's picture as the recipe cards show it, and
// it shows in its place the same dish drawn at the plate's smaller size, so that the plate is sharp.
class DishOnPlate : public engine::BehaviourOf<DishOnPlate> {
public:
    // Each dish's card picture, with its twin at the plate's size.
    std::vector<std::pair<std::shared_ptr<engine::Sprite>, std::shared_ptr<engine::Sprite>>> twins;

    void LateUpdate() override;
};

}  // namespace scenes::art::kitchen
