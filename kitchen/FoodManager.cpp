/*
 * Turns taps on the shelf into dishes. A tap goes through IngredientTapped to AddIngredient, which
 * narrows validRecipes, looks for a finished recipe and refreshes the two cards; a finished one
 * locks the shelf, is saved, and is followed by a timed routine that ends in ResetMixer. inMixer,
 * validRecipes and currentRecipeIndex belong together: the index points into validRecipes, which
 * must match the mixer's content. Start has to run before any tap, because it provides the data,
 * the canvas and the button listeners. Scene objects are looked up by path at the time of use, and
 * a missing one mostly just drops its part of the effect.
 */
#include "kitchen/FoodManager.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/FindObjects.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "shell/MenuManager.h"
#include "shell/Timer.h"

namespace kitchen {

namespace {

using engine::GameObject;

// The cards get their new content after 0.1 s, while the arrows stay locked until 0.5 s, so a page
// is switched before the next one can be asked for.
constexpr float kPageSwitchDelay = 0.1f;
constexpr float kArrowsBackDelay = 0.5f;
// The two waits run one after the other: 4.5 + 4.7 = 9.2 seconds from the finished recipe to the
// reset of the mixer.
constexpr float kMixingSeconds = 4.5f;
constexpr float kFoodOutSeconds = 4.7f;
constexpr float kNextButtonDelay = 5.0f;
constexpr float kCurtainSeconds = 2.0f;
// Vertical anchored positions of a card's ingredient rows: the first row and the step down.
constexpr float kFourRowsTop = 364, kFourRowsStep = -91;
// A child's height is top + step * index, so the first three children stand at 220, 138 and 56
// here, and the first four at 364, 273, 182 and 91 in the layout above.
constexpr float kThreeRowsTop = 220, kThreeRowsStep = -82;

// A missing root, a missing child and a child without an Image all give null, so callers test
// once.
engine::Image* ImageAt(engine::Transform* root, std::string_view path) {
    engine::Transform* found = root ? root->Find(path) : nullptr;
    return found ? found->gameObject()->GetComponent<engine::Image>() : nullptr;
}

void SetActive(GameObject* object, bool on) {
    if (object && object->activeSelf() != on) object->SetActive(on);
}

// Compares the pointers, not the pictures: two separately created sprites of the same image count
// as different ingredients.
bool Holds(const std::vector<std::shared_ptr<engine::Sprite>>& mixer, const std::shared_ptr<engine::Sprite>& sprite) {
    return std::find(mixer.begin(), mixer.end(), sprite) != mixer.end();
}

// The unfiltered list, in which position and recipe number agree: three recipes give 0, 1, 2. Null
// data gives an empty list.
std::vector<int> AllRecipes(const FoodData* data) {
    std::vector<int> all(data ? data->recipes.size() : 0);
    for (size_t i = 0; i < all.size(); ++i) all[i] = static_cast<int>(i);
    return all;
}

// n modulo count, always in 0..count-1.
int Wrap(int n, int count) { return ((n % count) + count) % count; }

}  // namespace

FoodManager* FoodManager::Instance() {
    // The search is repeated for as long as the stored reference is empty, so a call made too
    // early does no lasting harm; it returns null and a later call can still succeed.
    if (!instance.get()) instance = engine::Ref<FoodManager>(engine::FindObjectOfType<FoodManager>());
    return instance.get().get();
}

// The cards are fetched here because Start already fills them. A card that is not found stays
// null, which setRecipe and SetActive accept.
void FoodManager::Awake() {
    inMixer.clear();
    recipe1 = engine::Ref<GameObject>(Own(kRecipe1));
    recipe2 = engine::Ref<GameObject>(Own(kRecipe2));
}

void FoodManager::Start() {
    canvas = engine::Ref<GameObject>(GameObject::Find("Canvas"));
    if (!foodData) {
        engine::Debug::LogError("FoodManager: no food data; the food maker has nothing to offer");
        // Later code reads foodData without a null check, so an empty object stands in: no
        // recipes, no ingredients, both cards hidden.
        foodData = std::make_shared<FoodData>();
    }
    validRecipes = AllRecipes(foodData.get());
    GameObject* shelf = Own(kShelf);
    for (size_t k = 0; k < foodData->ingredients.size(); ++k) {
        engine::Button* button = ShelfButton(static_cast<int>(k));
        // Skips only this ingredient. The number k stays tied to the button named "Item" plus k,
        // so the ones after it still match.
        if (!button) continue;
        const auto& sprite = foodData->ingredients[k].image;
        if (auto* image = button->GetComponent<engine::Image>()) image->SetSprite(sprite);
        // The button's first child is the picture that flies to the bowl, so it needs the same
        // sprite as the button itself.
        if (button->transform()->childCount() > 0)
            if (auto* flying = button->transform()->GetChild(0)->gameObject()->GetComponent<engine::Image>())
                flying->SetSprite(sprite);
        // Each listener keeps its own copy of k and a reference that is tested on the click, so a
        // click that outlives the manager does nothing.
        button->onClick.AddListener([self = engine::Ref<FoodManager>(this), k] {
            if (self) self->IngredientTapped(static_cast<int>(k));
        });
    }
    if (shelf && static_cast<size_t>(shelf->transform()->childCount()) < foodData->ingredients.size())
        engine::Debug::LogWarning("FoodManager: the shelf has fewer buttons than there are ingredients");
    // 0 and 1 are positions in validRecipes. With a single recipe position 1 does not exist, and
    // setRecipe hides the second card.
    setRecipe(recipe1.get(), 0);
    setRecipe(recipe2.get(), 1);
}

void FoodManager::IngredientTapped(int ingredient) {
    engine::Button* button = ShelfButton(ingredient);
    if (!button) return;
    // Locks the button until the next reset, so one button adds its sprite only once per mix.
    // FinishedRecipe compares sizes and relies on the mixer having no duplicates.
    button->SetInteractable(false);
    // The ingredient counts from the tap, not from the landing: the cards, and even a finished
    // dish, react while the picture is still flying. Without a flying child or a bowl the
    // ingredient is still in the mixer.
    AddIngredient(foodData->ingredients[ingredient].image);
    if (button->transform()->childCount() == 0) return;
    engine::Transform* flying = button->transform()->GetChild(0);
    if (auto* image = flying->gameObject()->GetComponent<engine::Image>()) image->SetEnabled(true);
    if (GameObject* bowl = Own(kBowlFront))
        StartRoutine(moveIngredientToMixer(engine::Ref<engine::Transform>(flying), button->transform()->position(),
                                           engine::Ref<engine::Transform>(bowl->transform())));
}

// Moves the item a fraction of the remaining way each frame and shrinks it as it goes. Both
// references are tested again after each wait, since either object may be gone by the next frame.
// The item must exist when the routine starts, because the first two lines use it unchecked.
engine::Routine FoodManager::moveIngredientToMixer(engine::Ref<engine::Transform> item, engine::Vector3 start,
                                                   engine::Ref<engine::Transform> target) {
    item->SetLocalScale({1, 1, 1});
    item->SetPosition(start);
    // A speed per second that grows by 0.2 a frame. At 60 frames per second the first step covers
    // 4/60, about 7 percent of the remaining way; after 30 frames t is 10 and a step covers about
    // 17 percent.
    float t = 4;
    // Only the height ends the flight: the item drops into the bowl from above.
    while (item && target && item->position().y - target->position().y > 0.1f) {
        item->SetPosition(engine::Vector3::Lerp(item->position(), target->position(), t * engine::Time::deltaTime()));
        co_await engine::NextFrame();
        if (!item) co_return;
        t += 0.2f;
        // The shrinking goes by frames, not by time: from 1 the scale reaches 0 after 58 frames.
        // The lower bound keeps it from going negative, which would mirror the picture.
        const float scale = std::max(0.0f, item->localScale().x - 0.0175f);
        item->SetLocalScale({scale, scale, scale});
    }
    // The image stays enabled and is hidden by its zero scale alone, which is why each flight
    // starts by setting the scale back to 1.
    if (item) item->SetLocalScale({0, 0, 0});
}

void FoodManager::AddIngredient(std::shared_ptr<engine::Sprite> sprite) {
    // The filter below shortens validRecipes and shifts its positions, so an index from earlier
    // paging would point at another recipe or past the end.
    currentRecipeIndex = 0;
    inMixer.push_back(sprite);
    // Testing the new sprite alone is enough, because earlier taps already removed the recipes
    // that lack the earlier ones. With recipes 0 = {A,B,C}, 1 = {A,D,E} and 2 = {B,D,F}, tapping A
    // leaves 0 and 1, and then B leaves only 0.
    std::erase_if(validRecipes, [&](int r) {
        const auto& ingredients = foodData->recipes[r].ingredients;
        return std::none_of(ingredients.begin(), ingredients.end(),
                            [&](const Ingredient& i) { return i.image == sprite; });
    });
    // One tap makes at most one dish, even when two recipes ask for the same ingredients.
    if (const int finished = FinishedRecipe(); finished >= 0) RecipeFinished(finished);

    // Runs after RecipeFinished, which hides just the image of a button that is already out. The
    // button therefore stays active but unseen while the mixer works.
    SetActive(Own(kResetButton), true);
    // The hint sits below the reset button in the hierarchy, so it can be seen only while that
    // button is active. It appears when no recipe contains everything in the mixer.
    ShowCards(BelowCanvas(kResetHint), validRecipes.size());
}

// Walks the candidates from the back, so when two recipes have the same ingredients the one later
// in the list wins.
int FoodManager::FinishedRecipe() const {
    for (auto r = validRecipes.rbegin(); r != validRecipes.rend(); ++r) {
        const auto& ingredients = foodData->recipes[*r].ingredients;
        // Equal size plus every ingredient present means the same set, as long as neither side has
        // duplicates. With A, B and C in the mixer, {A,B,C} is finished, while {A,B,C,D} is
        // skipped as 4 is not 3 and stays a candidate for the next tap.
        if (ingredients.size() != inMixer.size()) continue;
        if (std::all_of(ingredients.begin(), ingredients.end(),
                        [this](const Ingredient& i) { return Holds(inMixer, i.image); }))
            return *r;
    }
    return -1;
}

void FoodManager::ShowCards(GameObject* nothingLeftHint, size_t candidates) {
    SetActive(nothingLeftHint, candidates == 0);
    // Paging is over once something is in the mixer; ResetMixer shows the arrows again.
    SetArrowsShown(false);
    if (candidates == 0) {
        SetActive(recipe1.get(), false);
        SetActive(recipe2.get(), false);
        return;
    }
    // AddIngredient has just set the index to 0, so the cards show the first two candidates.
    // Further candidates are not shown, and setRecipe also switches a hidden card back on.
    setRecipe(recipe1.get(), currentRecipeIndex);
    if (candidates == 1)
        SetActive(recipe2.get(), false);
    else
        setRecipe(recipe2.get(), currentRecipeIndex + 1);
}

// Fills a card from a position in validRecipes, not from a recipe number: with validRecipes = {2,
// 5}, index 1 shows recipe 5. The check marks are read from inMixer, so that has to be up to date
// before the call.
void FoodManager::setRecipe(GameObject* card, int index) {
    if (!card) return;
    if (index < 0 || index >= static_cast<int>(validRecipes.size())) {
        // Fewer recipes than cards: the card has nothing to show.
        SetActive(card, false);
        return;
    }
    const Recipe& recipe = foodData->recipes[validRecipes[index]];
    engine::Transform* root = card->transform();
    if (auto* result = ImageAt(root, "ItemResult")) result->SetSprite(recipe.image);
    const size_t count = recipe.ingredients.size();
    // Rows count from 0 but the slots from "Item1", so row 0 fills Item1 and row 3 fills Item4.
    const auto showRow = [&](int row) {
        engine::Transform* slot = root->Find(engine::Concat("Ingredients/Item", row + 1));
        if (!slot) return;
        // Slots beyond the recipe's last ingredient are hidden, which also covers recipes with
        // fewer than three.
        const bool present = static_cast<size_t>(row) < count;
        SetActive(slot->gameObject(), present);
        if (!present) return;
        const auto& sprite = recipe.ingredients[row].image;
        if (auto* image = slot->gameObject()->GetComponent<engine::Image>()) image->SetSprite(sprite);
        if (auto* check = ImageAt(slot, "CheckMark")) check->SetEnabled(Holds(inMixer, sprite));
    };
    for (int row = 0; row < 3; ++row) showRow(row);

    // More than four ingredients use the four-row layout too; the card then shows the first four.
    const bool four = count >= 4;
    if (engine::Transform* rows = root->Find("Ingredients")) {
        const float top = four ? kFourRowsTop : kThreeRowsTop;
        const float step = four ? kFourRowsStep : kThreeRowsStep;
        // All children below "Ingredients" are placed by their child index, the plus signs among
        // them, so the order of the children in the scene decides their heights. Only y changes; x
        // is kept.
        for (int i = 0; i < rows->childCount(); ++i)
            if (auto* rect = dynamic_cast<engine::RectTransform*>(rows->GetChild(i)))
                rect->SetAnchoredPosition({rect->anchoredPosition().x, top + step * static_cast<float>(i)});
    }
    // The third plus joins the third and fourth ingredient, so it goes with the four-row layout.
    if (engine::Transform* plus = root->Find("Ingredients/Plus3")) SetActive(plus->gameObject(), four);
    if (four)
        showRow(3);
    else if (engine::Transform* slot = root->Find("Ingredients/Item4"))
        SetActive(slot->gameObject(), false);
    // Needed because ShowCards or an earlier call may have hidden the card; it comes last, when
    // the content is complete.
    SetActive(card, true);
}

void FoodManager::NextRecipes() {
    PlayCardState(recipe1.get(), "Recipe1MoveRightToLeft");
    PlayCardState(recipe2.get(), "Recipe2MoveRightToLeft");
    // Without the lock a second tap during the slide would schedule another switch on top of this
    // one.
    SetArrowsInteractable(false);
    // Invoke finds methods by name, so these strings have to stay the same as in RegisterMethods.
    Invoke("NextRecipesSwitch", kPageSwitchDelay);
    Invoke("EnableArrowButtonsAgain", kArrowsBackDelay);
}

// Mirrors NextRecipes, with the opposite slide and a step of -2.
void FoodManager::PreviousRecipes() {
    PlayCardState(recipe1.get(), "Recipe1MoveLeftToRight");
    PlayCardState(recipe2.get(), "Recipe2MoveLeftToRight");
    SetArrowsInteractable(false);
    Invoke("PreviousRecipesSwitch", kPageSwitchDelay);
    Invoke("EnableArrowButtonsAgain", kArrowsBackDelay);
}

void FoodManager::NextRecipesSwitch() { SwitchPage(2); }
void FoodManager::PreviousRecipesSwitch() { SwitchPage(-2); }

void FoodManager::SwitchPage(int step) {
    // An ingredient tapped while the cards slid has already shown the mixer's candidates; paging is for the
    // empty mixer only (and needs something to page through).
    const int count = static_cast<int>(validRecipes.size());
    if (!inMixer.empty() || count == 0) return;
    // Wraps in both directions. With five recipes, 4 + 2 gives 1 and 0 - 2 gives 3; a plain
    // remainder would give -2 there, as C++ keeps the sign. With an odd count the pairs shift on
    // each round: 0, 2, 4, 1, 3.
    currentRecipeIndex = Wrap(currentRecipeIndex + step, count);
    setRecipe(recipe1.get(), currentRecipeIndex);
    // The second card wraps as well: with five recipes and card 1 at position 4, it shows position
    // 0. With one recipe it is left as it is.
    if (count > 1) setRecipe(recipe2.get(), Wrap(currentRecipeIndex + 1, count));
}

void FoodManager::EnableArrowButtonsAgain() { SetArrowsInteractable(true); }

// Starts the mixer's show for a finished dish and records it. The parameter is a recipe number in
// foodData, not a position in validRecipes.
void FoodManager::RecipeFinished(int recipe) {
    if (GameObject* reset = Own(kResetButton); reset && reset->activeSelf())
        if (auto* image = reset->GetComponent<engine::Image>()) image->SetEnabled(false);
    // Keeps the mixer's content fixed while the routine runs; ResetMixer unlocks the shelf.
    SetShelfInteractable(false);
    if (GameObject* mixer = Own(kMixer)) {
        if (auto* animator = mixer->GetComponent<engine::Animator>()) animator->Play("MixerTopRotateDown");
        if (auto* result = ImageAt(mixer->transform(), "RecipeResult"))
            result->SetSprite(foodData->recipes[recipe].image);
    }
    // Started before the count is checked, so the mixer also runs and resets for a dish beyond the
    // fourth.
    StartRoutine("WaitForMixerToFinish", WaitForMixerToFinish());
    // Stops counting and saving at four, so no key beyond "Recipe4" is written.
    if (recipesFinished >= kDishesToMake) return;
    ++recipesFinished;
    // The count has already gone up, so the keys start at 1: if the first dish is recipe 3,
    // "Recipe1" holds 3.
    engine::Settings::SetInt(engine::Concat(kRecipeKey, recipesFinished), recipe);
    engine::Settings::Save();
    if (recipesFinished >= kDishesToMake) FoodMakingFinished();
}

// The cards, shelf and mixer keep the finished dish's state through both waits; only the final
// ResetMixer clears it.
engine::Routine FoodManager::WaitForMixerToFinish() {
    co_await engine::Wait(kMixingSeconds);
    if (GameObject* mixer = Own(kMixer))
        if (auto* animator = mixer->GetComponent<engine::Animator>()) animator->SetTrigger("Finished");
    co_await engine::Wait(kFoodOutSeconds);
    ResetMixer();
}

// Puts the stage back to an empty mixer with all recipes on offer. Besides the routine,
// OpenMakeYourOwnFoodInstant calls it, and it can be called by name, so it assumes nothing about
// what was in the mixer.
void FoodManager::ResetMixer() {
    SetArrowsShown(true);
    SetArrowsInteractable(true);
    // After the fourth dish the shelf stays locked, while the arrows still come back.
    if (recipesFinished < kDishesToMake) SetShelfInteractable(true);
    if (GameObject* mixer = Own(kMixer))
        if (auto* animator = mixer->GetComponent<engine::Animator>()) animator->Play("MixerNormalState");
    currentRecipeIndex = 0;
    if (GameObject* reset = Own(kResetButton); reset && reset->activeSelf()) {
        reset->SetActive(false);
        // Undoes what RecipeFinished did to the image; otherwise the button would be active but
        // invisible at the next tap.
        if (auto* image = reset->GetComponent<engine::Image>()) image->SetEnabled(true);
    }
    // Both lists are reset before the cards are filled, since setRecipe takes its check marks from
    // one and its recipe from the other.
    inMixer.clear();
    validRecipes = AllRecipes(foodData.get());
    SetActive(recipe1.get(), true);
    SetActive(recipe2.get(), true);
    setRecipe(recipe1.get(), 0);
    setRecipe(recipe2.get(), 1);
}

void FoodManager::FoodMakingFinished() {
    // A second call would schedule the timer again, so the work is done once per object.
    if (foodMakingFinished_) return;
    foodMakingFinished_ = true;
    for (int n = 1; n <= kDishesToMake; ++n) {
        // The dishes are read back from the settings, not from memory, and a key that is absent
        // counts as recipe 0.
        const int stored = engine::Settings::GetInt(engine::Concat(kRecipeKey, n), 0);
        // A stored number that is no recipe (edited or from other content) shows the first dish.
        const int recipe = stored >= 0 && stored < static_cast<int>(foodData->recipes.size()) ? stored : 0;
        // With no recipes even the fallback 0 would be out of range.
        if (foodData->recipes.empty()) break;
        if (auto* food = ImageAt(canvas ? canvas->transform() : nullptr,
                                 engine::Concat("Kitchen/Table/Tray/Plate", n, "/Food"))) {
            food->SetSprite(foodData->recipes[recipe].image);
            food->SetEnabled(true);
        }
    }
    // The 5 seconds start together with the mixing routine, so the button appears shortly after
    // the "Finished" trigger at 4.5 s and before the reset at 9.2 s.
    shell::Timer::Schedule(engine::Ref<engine::Behaviour>(this), kNextButtonDelay,
                           [self = engine::Ref<FoodManager>(this)] {
                               if (!self) return;
                               if (GameObject* particle = self->BelowCanvas(kSuccessParticle))
                                   if (auto* effect = particle->GetComponent<engine::ParticleSystem>()) effect->Play();
                               SetActive(self->BelowCanvas(kButtonNext), true);
                           });
    if (GameObject* next = BelowCanvas(kButtonNext))
        if (auto* button = next->GetComponent<engine::Button>()) {
            // Clears the listeners added from code earlier, then adds the one that leads to the
            // juice stage; this happens while the timer is still running.
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener([self = engine::Ref<FoodManager>(this)] {
                if (self) self->ShowJuiceStage();
            });
        }
    SetShelfInteractable(false);
}

void FoodManager::ShowJuiceStage() {
    if (auto* menus = canvas ? canvas->GetComponent<shell::MenuManager>() : nullptr) menus->PlayTransitionNoLoadScene();
    // The stages are swapped 2 seconds after the curtain is started. The juice stage goes on
    // first, and this object switches itself off last.
    shell::Timer::Schedule(engine::Ref<engine::Behaviour>(this), kCurtainSeconds,
                           [self = engine::Ref<FoodManager>(this)] {
                               if (!self) return;
                               SetActive(self->BelowCanvas(kJuiceStage), true);
                               self->gameObject()->SetActive(false);
                           });
}

void FoodManager::CloseTutorialMakeYourOwnFood() {
    if (GameObject* popUp = Own(kPopUpTutorial))
        if (auto* animator = popUp->GetComponent<engine::Animator>()) animator->Play("MainMenuClosed");
    // Leaves the closing animation 0.75 seconds before the pop-up is switched off.
    Invoke("SetSortingOrderOnMixerAfterTutorial", 0.75f);
}

void FoodManager::SetSortingOrderOnMixerAfterTutorial() {
    SetActive(Own(kPopUpTutorial), false);
    StartRoutine("SetSortingOrderOnMixerFront", SetSortingOrderOnMixerFront());
}

void FoodManager::SetSortingOrderOnMixerFrontAfterGetCoins() {
    StartRoutine("SetSortingOrderOnMixerFront", SetSortingOrderOnMixerFront());
}

// After a short wait the front of the bowl gets its own sorting, so it is no longer drawn simply
// in its parent canvas's order.
engine::Routine FoodManager::SetSortingOrderOnMixerFront() {
    co_await engine::Wait(0.1);
    if (GameObject* bowl = Own(kBowlFront))
        if (auto* sorting = bowl->GetComponent<engine::Canvas>()) sorting->overrideSorting = true;
}

void FoodManager::OpenMakeYourOwnFoodInstant() {
    GameObject* panel = Own(kMakeYourOwnFood);
    SetActive(panel, true);
    if (GameObject* categories = Own("AnimationHolder/AllCategories"))
        if (auto* rect = dynamic_cast<engine::RectTransform*>(categories->transform()))
            rect->SetAnchoredPosition({-1200, 0});
    if (panel) {
        if (auto* rect = dynamic_cast<engine::RectTransform*>(panel->transform())) rect->SetAnchoredPosition({0, 0});
        if (auto* animator = panel->GetComponent<engine::Animator>()) animator->Play("InstantShow");
    }
    SetActive(Own("AnimationHolder"), true);
    // Comes after the panel and its holder are switched on, so the stage opens with an empty mixer
    // and fresh cards.
    ResetMixer();
}

void FoodManager::ReturnMakeYourOwnFood() {
    GameObject* panel = Own(kMakeYourOwnFood);
    if (!panel) return;
    if (auto* animator = panel->GetComponent<engine::Animator>()) animator->Play("InstantBack");
    panel->SetActive(false);
}

// Plays the flight for a given button without calling AddIngredient, so the mixer's content and
// the cards do not change. The flying picture is found by the name "MovableItem" here, not as the
// first child.
void FoodManager::DisableButton(GameObject* button) {
    if (!button) return;
    if (auto* control = button->GetComponent<engine::Button>()) control->SetInteractable(false);
    engine::Transform* movable = button->transform()->Find("MovableItem");
    GameObject* bowl = Own(kBowlFront);
    if (!movable || !bowl) return;
    if (auto* image = movable->gameObject()->GetComponent<engine::Image>()) image->SetEnabled(true);
    StartRoutine(moveIngredientToMixer(engine::Ref<engine::Transform>(movable), button->transform()->position(),
                                       engine::Ref<engine::Transform>(bowl->transform())));
}

// Uses the two assigned references, while SetArrowsInteractable finds the arrows by path.
void FoodManager::EnableDisableFoodArrowsInteraction(bool on) {
    if (arrowLeft) arrowLeft->SetInteractable(on);
    if (arrowRight) arrowRight->SetInteractable(on);
}

void FoodManager::SetShelfInteractable(bool on) {
    GameObject* shelf = Own(kShelf);
    if (!shelf) return;
    // The loop counts children but fetches them by name, so a child not named "Item" plus a number
    // within the count is passed over.
    for (int i = 0; i < shelf->transform()->childCount(); ++i)
        if (engine::Button* button = ShelfButton(i)) button->SetInteractable(on);
}

void FoodManager::SetArrowsInteractable(bool on) {
    for (const char* path : {kArrowLeft, kArrowRight})
        if (GameObject* arrow = Own(path))
            if (auto* button = arrow->GetComponent<engine::Button>()) button->SetInteractable(on);
}

void FoodManager::SetArrowsShown(bool on) {
    SetActive(Own(kArrowLeft), on);
    SetActive(Own(kArrowRight), on);
}

void FoodManager::PlayCardState(GameObject* card, std::string_view state) {
    if (!card) return;
    if (auto* animator = card->GetComponent<engine::Animator>()) animator->Play(state);
}

// Paths are relative to this object. A failed lookup logs a warning and returns null, which
// callers treat as nothing to do.
GameObject* FoodManager::Own(std::string_view path) const {
    if (engine::Transform* found = transform()->Find(path)) return found->gameObject();
    engine::Debug::LogWarning(engine::Concat("FoodManager: no \"", path, "\" below ", name()));
    return nullptr;
}

// canvas is set in Start, so an earlier call ends in the warning and null.
GameObject* FoodManager::BelowCanvas(std::string_view path) const {
    if (canvas)
        if (engine::Transform* found = canvas->transform()->Find(path)) return found->gameObject();
    engine::Debug::LogWarning(engine::Concat("FoodManager: no \"Canvas/", path, "\""));
    return nullptr;
}

engine::Button* FoodManager::ShelfButton(int index) const {
    GameObject* shelf = Own(kShelf);
    // Shelf buttons count from "Item0", unlike the slots on the cards, which start at "Item1".
    engine::Transform* item = shelf ? shelf->transform()->Find(engine::Concat("Item", index)) : nullptr;
    return item ? item->gameObject()->GetComponent<engine::Button>() : nullptr;
}

void FoodManager::RegisterMethods(engine::MethodRegistrar<FoodManager>& m) {
    using Self = FoodManager;
    m.Add("ResetMixer", &Self::ResetMixer)
        .Add("NextRecipes", &Self::NextRecipes)
        .Add("PreviousRecipes", &Self::PreviousRecipes)
        .Add("NextRecipesSwitch", &Self::NextRecipesSwitch)
        .Add("PreviousRecipesSwitch", &Self::PreviousRecipesSwitch)
        .Add("EnableArrowButtonsAgain", &Self::EnableArrowButtonsAgain)
        .Add("CloseTutorialMakeYourOwnFood", &Self::CloseTutorialMakeYourOwnFood)
        .Add("SetSortingOrderOnMixerAfterTutorial", &Self::SetSortingOrderOnMixerAfterTutorial)
        .Add("SetSortingOrderOnMixerFrontAfterGetCoins", &Self::SetSortingOrderOnMixerFrontAfterGetCoins)
        .Add("OpenMakeYourOwnFoodInstant", &Self::OpenMakeYourOwnFoodInstant)
        .Add("ReturnMakeYourOwnFood", &Self::ReturnMakeYourOwnFood)
        .Add("DisableButton", &Self::DisableButton)
        .Add("EnableDisableFoodArrowsInteraction", &Self::EnableDisableFoodArrowsInteraction)
        .Add("CheckForTutorialMakeYourOwnFood", &Self::CheckForTutorialMakeYourOwnFood);
}

}  // namespace kitchen
