#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace kitchen {

// Starts the school lunch scene: upright screen, then the food maker fades in over the kitchen.
class SchoolLunchGameManager : public engine::BehaviourOf<SchoolLunchGameManager> {
public:
    static constexpr const char* kFoodShopPath = "FoodShop";
    static constexpr float kFadeInDelay = 3.0f;

    engine::Ref<engine::GameObject> canvas;

    void Start() override;
    void ShowFoodMakerScene();

    static void RegisterMethods(engine::MethodRegistrar<SchoolLunchGameManager>& m);

private:
    engine::Routine FadeInFoodShop();
};

}  // namespace kitchen
