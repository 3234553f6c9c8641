#pragma once

#include "engine/core/Behaviour.h"

namespace kitchen {

// Marks a food object with the dish and the plate it belongs to; nothing reads it yet.
class FoodInstance : public engine::BehaviourOf<FoodInstance> {
public:
    int selectedFoodIndex = 0;
    int foodPlateIndex = 0;
};

}  // namespace kitchen
