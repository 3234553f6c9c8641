#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/RunStatic.h"
#include "kitchen/FoodData.h"

namespace engine {
class Button;
class Sprite;
}  // namespace engine

namespace kitchen {

// The food maker on "Canvas/FoodShop": the player taps ingredients on the shelf, each flies into the mixer,
// and when the mixer holds exactly the ingredients of a recipe the mixer makes that dish and resets. Two
// recipe cards show what can still be made from the mixer's content (and page through every recipe while
// the mixer is empty). After four dishes the tray's plates show them and the next button leads, behind the
// curtain, to the juice stage in the same scene.
//
// Saved: "Recipe1" to "Recipe4", the position in foodData.recipes of each dish made, in order.
class FoodManager : public engine::BehaviourOf<FoodManager> {
public:
    static constexpr int kDishesToMake = 4;
    static constexpr const char* kRecipeKey = "Recipe";
    // Below the food maker's own object.
    static constexpr const char* kMakeYourOwnFood = "AnimationHolder/MakeYourOwnFood";
    static constexpr const char* kShelf = "AnimationHolder/MakeYourOwnFood/ShelfHolder/Ingredients";
    static constexpr const char* kRecipe1 = "AnimationHolder/MakeYourOwnFood/Recipe1";
    static constexpr const char* kRecipe2 = "AnimationHolder/MakeYourOwnFood/Recipe2";
    static constexpr const char* kArrowLeft = "AnimationHolder/MakeYourOwnFood/ArrowLeft";
    static constexpr const char* kArrowRight = "AnimationHolder/MakeYourOwnFood/ArrowRight";
    static constexpr const char* kResetButton = "AnimationHolder/MakeYourOwnFood/ButtonResetMixer";
    static constexpr const char* kMixer = "AnimationHolder/MakeYourOwnFood/MixerBottom";
    static constexpr const char* kBowlFront = "AnimationHolder/MakeYourOwnFood/MixerBottom/BowlFront";
    static constexpr const char* kPopUpTutorial = "AnimationHolder/PopUpTutorial";
    // Below "Canvas".
    static constexpr const char* kResetHint = "FoodShop/AnimationHolder/MakeYourOwnFood/ButtonResetMixer/HandHolder";
    static constexpr const char* kSuccessParticle =
        "FoodShop/AnimationHolder/MakeYourOwnFood/ParticleHolder/SuccessParticle";
    static constexpr const char* kButtonNext = "TopUI/ButtonNext";
    static constexpr const char* kJuiceStage = "MagicPotionGame";

    static inline engine::RunStatic<engine::Ref<FoodManager>> instance{};

    std::shared_ptr<const FoodData> foodData;
    engine::Ref<engine::Button> arrowLeft;
    engine::Ref<engine::Button> arrowRight;
    // Into validRecipes: the dish shown on card 1.
    int currentRecipeIndex = 0;
    engine::Ref<engine::GameObject> recipe1;
    engine::Ref<engine::GameObject> recipe2;
    engine::Ref<engine::GameObject> canvas;
    std::vector<std::shared_ptr<engine::Sprite>> inMixer;
    // Positions in foodData.recipes of the recipes still possible with the mixer's content.
    std::vector<int> validRecipes;
    int recipesFinished = 0;

    // The scene's food maker, found on first use.
    static FoodManager* Instance();

    void Awake() override;
    void Start() override;

    void setRecipe(engine::GameObject* card, int index);
    void AddIngredient(std::shared_ptr<engine::Sprite> sprite);
    void RecipeFinished(int recipe);
    void FoodMakingFinished();
    void ResetMixer();
    void NextRecipes();
    void PreviousRecipes();
    void NextRecipesSwitch();
    void PreviousRecipesSwitch();
    void EnableArrowButtonsAgain();

    // Bound in scene data.
    void CloseTutorialMakeYourOwnFood();
    void SetSortingOrderOnMixerAfterTutorial();
    void SetSortingOrderOnMixerFrontAfterGetCoins();
    void OpenMakeYourOwnFoodInstant();
    void ReturnMakeYourOwnFood();
    void DisableButton(engine::GameObject* button);
    void EnableDisableFoodArrowsInteraction(bool on);
    void CheckForTutorialMakeYourOwnFood() {}

    static void RegisterMethods(engine::MethodRegistrar<FoodManager>& m);

private:
    engine::Routine WaitForMixerToFinish();
    engine::Routine moveIngredientToMixer(engine::Ref<engine::Transform> item, engine::Vector3 start,
                                          engine::Ref<engine::Transform> target);
    engine::Routine SetSortingOrderOnMixerFront();

    void IngredientTapped(int ingredient);
    // The recipe finished by the mixer's content, or -1.
    int FinishedRecipe() const;
    void ShowCards(engine::GameObject* nothingLeftHint, size_t candidates);
    void SwitchPage(int step);
    void SetShelfInteractable(bool on);
    void SetArrowsInteractable(bool on);
    void SetArrowsShown(bool on);
    void PlayCardState(engine::GameObject* card, std::string_view state);
    void ShowJuiceStage();
    // An object below the food maker (or below the canvas); logged once missing.
    engine::GameObject* Own(std::string_view path) const;
    engine::GameObject* BelowCanvas(std::string_view path) const;
    engine::Button* ShelfButton(int index) const;

    bool foodMakingFinished_ = false;
};

}  // namespace kitchen
