/*
 * Runs the food-making stage on a scene built in code: shelf buttons add ingredients to a mixer,
 * two cards show recipes, and finished dishes go to settings and to plates. Build must come first
 * in a test, as it creates the objects the helpers look up. Tests then tap ingredients, let
 * simulated time pass for the resets and slides, and read the outcome from the manager's fields,
 * from which objects are active, and from the stored dish numbers. Recipes and ingredients count
 * from 0, while dishes, plates and cards count from 1.
 */
#include <vector>

#include "engine/platform/Settings.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "kitchen/FoodManager.h"
#include "tests/kitchen/KitchenTestSupport.h"

namespace kitchen {
namespace {

using engine::GameObject;

// Ingredients A..F (0..5) and the recipes AB C D (0), ABC (1), EF A (2).
class FoodManagerTest : public ShellTest {
protected:
    // Starts the engine, lays out the objects under the canvas and only then adds the manager,
    // with its data in place before the first frame runs. The default data has overlapping
    // recipes: ABC lies wholly inside ABCD, and A is in all three.
    void Build(std::vector<std::vector<int>> recipes = {{0, 1, 2, 3}, {0, 1, 2}, {4, 5, 0}}, int ingredients = 6) {
        engine_.Start();
        canvas_ = GameObject::Create<engine::RectTransform>("Canvas");
        canvas_->AddComponent<engine::Canvas>();
        GameObject* shop = scenes::UiPath(canvas_->transform(), "FoodShop");
        auto data = std::make_shared<FoodData>();
        for (int i = 0; i < ingredients; ++i) data->ingredients.push_back({Picture()});
        for (const auto& r : recipes) {
            Recipe recipe{{}, Picture()};
            // A recipe refers to its ingredients by picture, so it must use the same image as the
            // shelf's ingredient.
            for (int i : r) recipe.ingredients.push_back({data->ingredients[i].image});
            data->recipes.push_back(recipe);
        }
        engine::Transform* panel = scenes::UiPath(shop->transform(), FoodManager::kMakeYourOwnFood)->transform();
        for (const char* card : {"Recipe1", "Recipe2"}) {
            AddAt<engine::Image>(panel, std::string(card) + "/ItemResult");
            // Four places per card are enough for the longest default recipe.
            for (int n = 1; n <= 4; ++n) {
                const std::string item = engine::Concat(card, "/Ingredients/Item", n);
                AddAt<engine::Image>(panel, item);
                AddAt<engine::Image>(panel, item + "/CheckMark");
            }
            scenes::UiPath(panel, std::string(card) + "/Ingredients/Plus3");
        }
        for (int i = 0; i < ingredients; ++i) {
            const std::string item = engine::Concat("ShelfHolder/Ingredients/Item", i);
            AddAt<engine::Button>(panel, item);
            AddAt<engine::Image>(panel, item);
            AddAt<engine::Image>(panel, item + "/Flying");
        }
        for (const char* arrow : {"ArrowLeft", "ArrowRight"}) AddAt<engine::Button>(panel, arrow);
        AddAt<engine::Image>(panel, "ButtonResetMixer");
        // Starts hidden, so that a test can tell when the manager shows the hand.
        scenes::UiPath(panel, "ButtonResetMixer/HandHolder")->SetActive(false);
        scenes::UiPath(panel, "ButtonResetMixer")->SetActive(false);
        AddAt<engine::Image>(panel, "MixerBottom/RecipeResult");
        scenes::UiPath(panel, "MixerBottom/BowlFront");
        AddAt<engine::ParticleSystem>(panel, "ParticleHolder/SuccessParticle")->playOnAwake = false;
        for (int n = 1; n <= 4; ++n)
            AddAt<engine::Image>(canvas_->transform(), engine::Concat("Kitchen/Table/Tray/Plate", n, "/Food"));
        // The button and the juice stage start switched off, since finding them active later is
        // what proves the manager led on to them.
        AddAt<engine::Button>(canvas_->transform(), FoodManager::kButtonNext)->gameObject()->SetActive(false);
        scenes::UiPath(canvas_->transform(), FoodManager::kJuiceStage)->SetActive(false);
        food_ = shop->AddComponent<FoodManager>();
        food_->foodData = data;
        Frames(2);
    }

    engine::Button* Shelf(int i) const {
        return scenes::UiPath(food_->transform(), engine::Concat(FoodManager::kShelf, "/Item", i))
            ->GetComponent<engine::Button>();
    }
    // Raises the click event itself, with no pointer involved.
    void TapIngredient(int i) { Shelf(i)->onClick.Invoke(); }
    void Make(const std::vector<int>& ingredients) {
        for (int i : ingredients) TapIngredient(i);
    }
    GameObject* Own(const char* path) const { return scenes::UiPath(food_->transform(), path); }
    GameObject* Card(int n) const { return n == 1 ? food_->recipe1.get() : food_->recipe2.get(); }
    // Gives -1 when nothing is stored, which cannot be confused with recipe 0.
    int StoredDish(int n) const { return engine::Settings::GetInt(engine::Concat("Recipe", n), -1); }

    GameObject* canvas_ = nullptr;
    FoodManager* food_ = nullptr;
};

struct MatchCase {
    const char* name;
    std::vector<int> taps;
    int madeDish;  // -1: none
    // Counts the recipes that contain everything tapped so far, including one that has just been
    // made.
    size_t candidatesLeft;
};

class RecipeMatchTest : public FoodManagerTest, public ::testing::WithParamInterface<MatchCase> {};

// Each case gets a freshly built scene, and its taps follow one another with no time passing
// between them.
TEST_P(RecipeMatchTest, TheMixerMakesTheRecipeWhoseIngredientsItHoldsExactly) {
    Build();
    Make(GetParam().taps);
    EXPECT_EQ(StoredDish(1), GetParam().madeDish);
    EXPECT_EQ(food_->validRecipes.size(), GetParam().candidatesLeft);
}

// Tapping C, A, B completes ABC at the third tap, yet ABCD still contains all three, so dish 1 is
// made with two candidates left. Tapping only A fits all three recipes. F and B never occur
// together, so that case ends with none.
INSTANTIATE_TEST_SUITE_P(Sequences, RecipeMatchTest,
                         ::testing::Values(MatchCase{"FourInAnyOrder", {3, 1, 0, 2}, 0, 1},
                                           MatchCase{"ThreeInsideFourFinishAtTheThird", {2, 0, 1}, 1, 2},
                                           MatchCase{"ThreeOfTheirOwn", {5, 0, 4}, 2, 1},
                                           MatchCase{"SharedStartKeepsBoth", {0}, -1, 3},
                                           MatchCase{"AnUnusedIngredientLeavesNothing", {5, 1}, -1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FoodManagerTest, AnIngredientNoRecipeUsesHidesTheCardsAndPointsAtTheReset) {
    // Ingredients 0 to 5 are used by the two recipes, which leaves number 6 on the shelf without
    // one.
    Build({{0, 1, 2}, {3, 4, 5}}, 7);
    TapIngredient(6);
    EXPECT_FALSE(Card(1)->activeSelf());
    EXPECT_FALSE(Card(2)->activeSelf());
    EXPECT_FALSE(Own(FoodManager::kArrowLeft)->activeSelf());
    EXPECT_TRUE(Own("AnimationHolder/MakeYourOwnFood/ButtonResetMixer/HandHolder")->activeSelf());
    EXPECT_FALSE(Shelf(6)->interactable()) << "a tapped ingredient waits for the reset";
    // The reset has to bring back the card and unlock the shelf button.
    food_->ResetMixer();
    EXPECT_TRUE(Card(1)->activeSelf());
    EXPECT_TRUE(Shelf(6)->interactable());
}

TEST_F(FoodManagerTest, FourDishesAreSavedInOrderAndFillThePlatesThenTheNextButtonLeadsOn) {
    Build();
    // Two recipes alternate, so a dish stored in the wrong place or a repeat that was dropped
    // would change the sequence 1, 2, 1, 2.
    const std::vector<std::vector<int>> dishes = {{0, 1, 2}, {4, 5, 0}, {0, 1, 2}, {4, 5, 0}};
    for (const auto& dish : dishes) {
        Make(dish);
        Seconds(9.3);  // the mixer resets 9.2 s after a dish
    }
    EXPECT_EQ(StoredDish(1), 1);
    EXPECT_EQ(StoredDish(2), 2);
    EXPECT_EQ(StoredDish(3), 1);
    EXPECT_EQ(StoredDish(4), 2);
    EXPECT_FALSE(engine::Settings::HasKey("Recipe5"));
    auto* plate = scenes::UiPath(canvas_->transform(), "Kitchen/Table/Tray/Plate2/Food")->GetComponent<engine::Image>();
    // The second dish is E, F, A, which is recipe 2, so the second plate carries that recipe's
    // picture.
    EXPECT_EQ(plate->sprite(), food_->foodData->recipes[2].image);
    EXPECT_FALSE(Shelf(0)->interactable()) << "after the fourth dish the shelf stays locked";
    EXPECT_TRUE(Own(FoodManager::kArrowLeft)->activeSelf());

    GameObject* next = scenes::UiPath(canvas_->transform(), FoodManager::kButtonNext);
    EXPECT_TRUE(next->activeSelf());
    next->GetComponent<engine::Button>()->onClick.Invoke();
    // The change of stage takes time, so the result is looked at only after this wait.
    Seconds(2.1);
    EXPECT_TRUE(scenes::UiPath(canvas_->transform(), FoodManager::kJuiceStage)->activeSelf());
    EXPECT_FALSE(food_->gameObject()->activeSelf());
}

TEST_F(FoodManagerTest, OneTapMakesOneDishEvenWhenTwoRecipesMatch) {
    // The first two recipes hold the same ingredients in a different order, so the third tap
    // completes both at once. Only one may count, or a single dish would take two of the four
    // places.
    Build({{0, 1, 2}, {2, 1, 0}, {3, 4, 5}});
    Make({0, 1, 2});
    EXPECT_EQ(food_->recipesFinished, 1);
    EXPECT_FALSE(engine::Settings::HasKey("Recipe2"));
}

TEST_F(FoodManagerTest, PagingWrapsAndSurvivesAnIngredientTappedWhileTheCardsSlide) {
    Build();
    // The index is that of the first recipe on show and moves by a page of two cards, here from 0
    // to 2 and then back.
    food_->NextRecipes();
    Seconds(0.2);
    EXPECT_EQ(food_->currentRecipeIndex, 2);
    food_->PreviousRecipes();
    Seconds(0.6);
    EXPECT_EQ(food_->currentRecipeIndex, 0);

    food_->PreviousRecipes();
    // F is only in recipe 2 and B only in the other two, so these taps empty the candidate list
    // while the slide is still running. The index must come to rest at 0 without an error, and the
    // arrow must work again.
    TapIngredient(5);
    TapIngredient(1);  // nothing is left to page through
    Seconds(0.6);
    EXPECT_EQ(food_->currentRecipeIndex, 0);
    EXPECT_THAT(Errors(), ::testing::IsEmpty());
    EXPECT_TRUE(Own(FoodManager::kArrowLeft)->GetComponent<engine::Button>()->interactable());
}

TEST_F(FoodManagerTest, ShortRecipeDataShowsWhatThereIs) {
    // One recipe with two ingredients: the second card and the third ingredient place have nothing
    // to show and must be hidden.
    Build({{0, 1}}, 2);
    EXPECT_TRUE(Card(1)->activeSelf());
    EXPECT_FALSE(Card(2)->activeSelf()) << "one recipe, one card";
    EXPECT_FALSE(Own("AnimationHolder/MakeYourOwnFood/Recipe1/Ingredients/Item3")->activeSelf());
    Make({0, 1});
    // The stored 0 is the recipe's index, so the dish was made at the second tap.
    EXPECT_EQ(StoredDish(1), 0);
    EXPECT_THAT(Errors(), ::testing::IsEmpty());
}

}  // namespace
}  // namespace kitchen
