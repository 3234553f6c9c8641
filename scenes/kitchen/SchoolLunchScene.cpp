/*
 * Builds the lunch kitchen's scene in code. The pictures are drawn first; then come the camera,
 * sound and managers, and one canvas filled from back to front: the room, the food maker, the
 * juice stage, the top buttons and a screen-wide click blocker. The builders pass state along
 * through the objects they create, and share the tables and sizes at the top, so that a picture
 * asked for by a builder has the same arguments as the one drawn ahead. Play itself belongs to the
 * kitchen components attached here. Buttons reach them by method name and poses follow animators
 * by state name, so those strings must stay in step on both sides.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dragkit/ItemDrag.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerBuilder.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "kitchen/AnimEventsFoodMaker.h"
#include "kitchen/AnimEventsPotionGame.h"
#include "kitchen/FoodManager.h"
#include "kitchen/MagicPotionManager.h"
#include "kitchen/PotionScript.h"
#include "kitchen/SchoolLunchGameManager.h"
#include "kitchen/SoundManagerPotionMaker.h"
#include "scenes/SceneList.h"
#include "scenes/kit/SceneBuilder.h"
#include "scenes/kit/TransitionCurtain.h"
#include "scenes/kit/art/AnimatedPose.h"
#include "scenes/kit/art/CurtainArt.h"
#include "scenes/kit/art/Palette.h"
#include "scenes/kit/art/SpriteCache.h"
#include "scenes/kit/art/StarBurst.h"
#include "scenes/kitchen/DishOnPlate.h"
#include "scenes/kitchen/KitchenArt.h"
#include "scenes/kitchen/KitchenScenes.h"
#include "shell/BlockClicks.h"
#include "shell/MenuManager.h"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using ::scenes::art::AnimatedPose;
using namespace ::scenes::art::kitchen;
namespace pal = ::scenes::art::palette;

// Looked up in GameSceneList to tell the sound manager where its music belongs, so it must match
// the name in that list; otherwise the lookup gives -1.
constexpr const char* kSceneName = "SchoolLunchScene";
// Portrait; the whole reference area shows on every screen shape.
constexpr Vector2 kReference{1080, 1920};
// The camera sees the reference height in world units, so the game's distances read as reference pixels.
constexpr float kCameraHalfHeight = 960;

// The order is the shelf's order: entry k becomes ingredient k of the content and button "Item" k.
// Eight foods fill its two rows of four; a ninth (k = 8) would get x = -390, y = -80, on top of
// item 4.
constexpr Food kShelf[] = {Food::Bread, Food::Cheese, Food::Tomato, Food::Lettuce,
                           Food::Egg,   Food::Carrot, Food::Rice,   Food::Fish};
// Four ingredients at most, since a recipe card is built with four slots. Each ingredient should
// also be in kShelf, as that is where the player's buttons come from.
struct RecipeRow {
    Dish dish;
    std::vector<Food> ingredients;
};
const std::vector<RecipeRow> kRecipes = {
    {Dish::Sandwich, {Food::Bread, Food::Cheese, Food::Tomato, Food::Lettuce}},
    {Dish::Salad, {Food::Lettuce, Food::Tomato, Food::Carrot}},
    {Dish::Omelette, {Food::Egg, Food::Cheese, Food::Tomato}},
    {Dish::Sushi, {Food::Rice, Food::Fish, Food::Carrot}},
    {Dish::RiceBowl, {Food::Rice, Food::Egg, Food::Carrot}},
};
// The bottles' juices, bottle i at position i.
constexpr Color kJuices[] = {pal::Red,  pal::Orange, pal::Yellow, pal::Green,
                             pal::Blue, pal::Purple, pal::Pink,   pal::Brown};

// The kitchen's panels and buttons, and the pictures it shows at two sizes, as its picture list draws them.
constexpr Vector2 kCardSize{480, 860}, kTraySize{1000, 170}, kShelfSize{1040, 360}, kMissionsSize{760, 300};
// Shared by DrawPictures and the builders: a panel built with another radius would be a different
// picture from the one drawn ahead.
constexpr float kPanelRadius = 40;
constexpr Vector2 kTutorialSize{860, 520};
constexpr float kTutorialRadius = 50;
constexpr Vector2 kTopButtonSize{220, 110}, kOkButtonSize{240, 110}, kFinishButtonSize{420, 160};
constexpr float kButtonRadius = 30;
// Glass() takes a width alone, so the heights here must keep the picture's proportions; both are
// one and a half times the width (60 x 90, 110 x 165).
constexpr Vector2 kTrayGlassSize{60, 90}, kStageGlassSize{110, 165};
// The jar's image, its drop area and its liquid bands are all measured from this, so they change
// size together.
constexpr Vector2 kJarSize{320, 400};

constexpr Color kButtonGreen{0.25f, 0.70f, 0.30f, 1};
constexpr Color kButtonOrange{0.95f, 0.60f, 0.15f, 1};
constexpr Color kCard{1.0f, 0.97f, 0.88f, 1};

// Anchored at the parent's middle: `position` runs from there to the middle of the new object, y
// upwards. The table at y = -850, 220 tall, thus reaches from -960 to -740.
Place At(Vector2 position, Vector2 size) { return Place::At({0.5f, 0.5f}, position, size); }

// The panel is drawn at the very size of the place, so its outline is not stretched. A button of a
// new size should be added to the sizes in DrawPictures too, to be drawn with the rest.
engine::Button* LabelledButton(const std::string& name, engine::Transform* parent, const Place& place,
                               const std::string& label, Color color) {
    engine::Button* button = UiButton(name, parent, ButtonPanel(place.size, kButtonRadius), place);
    button->GetComponent<engine::Image>()->SetColor(color);
    UiText("Label", button->transform(), label, Place::Fill(), 44, Color::white());
    return button;
}

// An animator whose states only name what the scene's animations would show.
engine::Animator* Animated(GameObject* object, engine::AnimatorControllerBuilder builder) {
    // The result matters where a pose on another object has to follow these states, as the mixer's
    // head follows the animator on its stand.
    return object->AddComponent<engine::Animator>(builder.Build());
}

// An effect on a canvas object of its own, its flecks in `color` spreading `reach` reference pixels.
engine::ParticleSystem* Effect(GameObject* object, Color color, float duration, float reach) {
    // The effect stays still until something plays it, then runs once for `duration` seconds. Its
    // flecks live half a second whatever that duration is.
    auto* effect = object->AddComponent<engine::ParticleSystem>();
    effect->playOnAwake = false;
    effect->loop = false;
    effect->duration = duration;
    effect->startLifetime = 0.5f;
    effect->main.startColor = color;
    art::BurstReach(*effect, reach);
    return effect;
}

// Every picture of the kitchen, and its curtain's, drawn together before the kitchen is built: the largest
// first, so that the workers start on them first.
void DrawPictures() {
    // The order goes by area: the pop-up has 447,200 pixels, a card 412,800, the shelf 374,400,
    // the missions 228,000 and the tray 170,000. A large new picture belongs near the front. The
    // sprites returned are dropped here; the gain comes when a builder asks again with the same
    // arguments.
    std::vector<std::function<void()>> draws = {[] { TutorialPanel(kTutorialSize, kTutorialRadius); }};
    // The size is captured by value because the draw runs later, in DrawTogether, when the loop
    // variable is gone. The same holds for the captures below.
    for (Vector2 size : {kCardSize, kShelfSize, kMissionsSize, kTraySize})
        draws.push_back([size] { Panel(size, kPanelRadius); });
    // A braced list needs one type for all its entries, so it holds just the pictures that take no
    // argument; those with arguments have loops of their own below.
    for (auto* picture :
         {CookBubble, art::CurtainPicture, MixerStand, BlenderJar, Cook, BlenderBase, MixerBowlFront, TutorialPicture,
          MixerHead, EmptyMixerButton, MixerTurning, Plate, Floor, CheckMark, Hand, Plus})
        draws.push_back([picture] { picture(); });
    for (int layer = 0; layer < 3; ++layer) draws.push_back([layer] { JarLiquid(layer); });
    // Both widths are needed: the cards and the mixer show the wide picture, the plates on the
    // tray the narrow one. Five recipes make ten draws.
    for (const RecipeRow& row : kRecipes)
        for (float width : {kCardDishWidth, kTrayDishWidth})
            draws.push_back([dish = row.dish, width] { DishPicture(dish, width); });
    for (Color juice : kJuices) draws.push_back([juice] { Bottle(juice); });
    // The white bottle is what the mission slots start with, before they have a juice.
    draws.push_back([] { Bottle(Color::white()); });
    for (Food food : kShelf) draws.push_back([food] { FoodPicture(food); });
    // These are the sizes handed to LabelledButton in this scene.
    for (Vector2 size : {kTopButtonSize, kOkButtonSize, kFinishButtonSize})
        draws.push_back([size] { ButtonPanel(size, kButtonRadius); });
    for (float width : {kTrayGlassSize.x, kStageGlassSize.x}) draws.push_back([width] { Glass(width); });
    for (bool right : {false, true}) draws.push_back([right] { Arrow(right); });
    // Nothing has been drawn up to here; the closures above have only been collected.
    art::DrawTogether(draws);
}

// The game's data hold foods and dishes as pictures: no Food or Dish value is passed on. The
// picture is therefore all that a recipe's ingredient and its shelf item have in common here, and
// both must come from the same FoodPicture call.
std::shared_ptr<kitchen::FoodData> Content() {
    auto data = std::make_shared<kitchen::FoodData>();
    for (Food food : kShelf) data->ingredients.push_back({FoodPicture(food)});
    for (const RecipeRow& row : kRecipes) {
        // The dish is taken at the default card width. The tray's narrower version is paired with
        // it in BuildKitchen.
        kitchen::Recipe recipe{{}, DishPicture(row.dish)};
        for (Food food : row.ingredients) recipe.ingredients.push_back({FoodPicture(food)});
        data->recipes.push_back(std::move(recipe));
    }
    return data;
}

// The scene's position in GameSceneList, which serves as its build index, or -1 when no entry has
// that name. With two entries of one name the first counts.
int BuildIndexOf(const std::string& scene) {
    const auto list = GameSceneList();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].name == scene) return static_cast<int>(i);
    return -1;
}

// SoundTable pairs a name with a pointer to a member of the manager. Each pair gets a child object
// with an audio source, which is then stored through that pointer, so a sound added to the table
// needs no change here.
void BuildSoundManager() {
    GameObject* holder = GameObject::Create("SoundManagerPotionMaker");
    auto* manager = holder->AddComponent<kitchen::SoundManagerPotionMaker>();
    for (const auto& [name, member] : kitchen::SoundManagerPotionMaker::SoundTable()) {
        auto* source = GameObject::Create(std::string(name), holder->transform())->AddComponent<engine::AudioSource>();
        source->playOnAwake = false;
        // "Music" is told apart by its name alone: it gets a clip of 60 seconds and loops, while
        // other sounds get 0.6 seconds and play once. Renaming it in the table would turn it into
        // a short sound.
        source->clip = engine::AudioClip::Create(std::string(name), name == "Music" ? 60.0f : 0.6f);
        source->loop = name == "Music";
        manager->*member = source;
    }
    manager->musicSceneIndices = {BuildIndexOf(kSceneName)};
}

// The sprite's size in its own pixels, used as reference pixels so that the picture shows at the
// size it was drawn. The sprite must not be null.
Vector2 SizeOf(const std::shared_ptr<engine::Sprite>& sprite) { return {sprite->rect().width, sprite->rect().height}; }

// The cook stands behind the counter, left of the mixer, and greets the child with a bubble that shows what to
// do; it fades away as the food maker fades in over it.
void BuildCook(engine::Transform* kitchen) {
    // Its shoes 60 pixels down behind the counter's top edge.
    constexpr float kFeet = -800;
    // A place gives the middle of an image, so half the height is added to stand the feet at
    // kFeet: a cook 600 pixels tall would have its middle at -500. The counter's top edge is at
    // -740, which puts the shoes 60 below it.
    const Vector2 size = SizeOf(Cook());
    GameObject* cook = UiImage("Cook", kitchen, Cook(), At({-400, kFeet + size.y / 2}, size))->gameObject();
    // Its lower left corner, where its tail points, beside the cook's head.
    const Vector2 bubbleSize = SizeOf(CookBubble());
    // Anchored at the upper right corner of the cook's picture. Half the bubble's size brings its
    // lower left corner onto that anchor, and the offset then draws it 66 pixels left and 57 down:
    // a bubble of 300 x 200 would have its middle at (84, 43) from the corner.
    engine::Image* picture = UiImage("Bubble", cook->transform(), CookBubble(),
                                     Place::At({1, 1}, bubbleSize / 2 + Vector2{-66, -57}, bubbleSize));
    picture->raycastTarget = false;
    GameObject* bubble = picture->gameObject();
    bubble->AddComponent<engine::CanvasGroup>();
    // Taken from the game manager, so the bubble starts to fade just as that delay ends. It shows
    // for fadeIn seconds, fades for one second more, and stays in BubbleGone, which has no way
    // out.
    const float fadeIn = kitchen::SchoolLunchGameManager::kFadeInDelay;
    Animated(bubble, engine::AnimatorControllerBuilder("CookBubble")
                         .State("BubbleShown", fadeIn)
                         .State("BubbleFading", 1.0f)
                         .Transition("BubbleShown", "BubbleFading")
                         .ExitTime(1)
                         .State("BubbleGone")
                         .Transition("BubbleFading", "BubbleGone")
                         .ExitTime(1));
    // BubbleShown needs no pose, as the bubble starts out visible. BubbleGone has one to hold it
    // at 0 after the fade.
    bubble->AddComponent<AnimatedPose>()->poses = {AnimatedPose::Fade("BubbleFading", 1, 0),
                                                   AnimatedPose::Fade("BubbleGone", 0, 0)};
}

// The kitchen behind both stages: wall, floor, the cook and the table with the tray of plates and glasses.
void BuildKitchen(GameObject* canvas) {
    // The first child of the canvas, so the stages and buttons added later are drawn over it.
    GameObject* kitchen = UiObject("Kitchen", canvas->transform(), Place::Fill());
    // Larger than any screen shape, so the room covers it.
    UiImage("Wall", kitchen->transform(), nullptr, At({0, 400}, {2400, 2400}), pal::Cream);
    // Reaches from -1550 up to -650 and so covers the wall's lower end at -800. The counter's top
    // is at -740, which leaves 90 pixels of floor in view above it.
    UiImage("Floor", kitchen->transform(), Floor(), At({0, -1100}, {2400, 900}));
    // Has to come before the table: the table is a later sibling and so hides the cook's shoes.
    BuildCook(kitchen->transform());
    GameObject* table =
        UiImage("Table", kitchen->transform(), nullptr, At({0, -850}, {2400, 220}), pal::Brown)->gameObject();
    GameObject* tray =
        UiImage("Tray", table->transform(), Panel(kTraySize, kPanelRadius), At({0, 0}, kTraySize), pal::Grey)
            ->gameObject();
    // Four places 250 apart, with x = -375, -125, 125 and 375; the plate lies 30 to the left of x
    // and the glass 80 to the right. The number becomes part of the names, Plate1 to Plate4 and
    // Glass1 to Glass4.
    for (int n = 1; n <= 4; ++n) {
        const float x = -375.0f + 250.0f * static_cast<float>(n - 1);
        engine::Image* plate =
            UiImage(engine::Concat("Plate", n), tray->transform(), Plate(), At({x - 30, -10}, {170, 85}));
        engine::Image* food = UiImage("Food", plate->transform(), nullptr, At({0, 30}, DishSize(kTrayDishWidth)));
        // Without a sprite an enabled image would show as a plain rectangle, so the food stays off
        // while its plate is empty.
        food->SetEnabled(false);
        food->raycastTarget = false;
        // Recipes carry the dish at card width. Each pair sets that picture beside the same dish
        // drawn at the tray's 130 pixels, so the plate can show the sharp one in place of a
        // shrunken card picture.
        auto* sharp = food->gameObject()->AddComponent<DishOnPlate>();
        for (const RecipeRow& row : kRecipes)
            sharp->twins.emplace_back(DishPicture(row.dish), DishPicture(row.dish, kTrayDishWidth));
        engine::Image* glass = UiImage(engine::Concat("Glass", n), tray->transform(), Glass(kTrayGlassSize.x),
                                       At({x + 80, 20}, kTrayGlassSize));
        engine::Image* juice = UiImage("Juice", glass->transform(), nullptr, At({0, -4}, {44, 74}));
        // Filled from one end by its fill amount. At 0 none of it shows, so the glass starts
        // empty.
        juice->type = engine::Image::Type::Filled;
        juice->fillMethod = engine::Image::FillMethod::Vertical;
        juice->SetFillAmount(0);
        juice->raycastTarget = false;
    }
}

// A recipe card: the dish on the right, its ingredients listed down the left with a tick for each one in
// the mixer.
GameObject* BuildCard(const std::string& name, engine::Transform* parent, Vector2 position) {
    engine::Image* card = UiImage(name, parent, Panel(kCardSize, kPanelRadius), At(position, kCardSize), kCard);
    GameObject* object = card->gameObject();
    // The slide states bear the card's name, as in Recipe1MoveRightToLeft, so code that plays them
    // has to put the name together in the same way. Each lasts 0.3 seconds and then returns to
    // Shown by itself.
    Animated(object, engine::AnimatorControllerBuilder(name)
                         .State("Shown")
                         .State(name + "MoveRightToLeft", 0.3f)
                         .Transition(name + "MoveRightToLeft", "Shown")
                         .ExitTime(1)
                         .State(name + "MoveLeftToRight", 0.3f)
                         .Transition(name + "MoveLeftToRight", "Shown")
                         .ExitTime(1));
    UiImage("ItemResult", object->transform(), nullptr, At({110, 0}, DishSize(kCardDishWidth)));
    GameObject* rows = UiObject("Ingredients", object->transform(), At({-110, 0}, {200, 800}));
    // Slots and pluses all start at the middle of the column, one on top of another, and without a
    // food picture; BuildCard does not spread them out. The tick is there from the start but
    // switched off.
    const auto item = [&](int n) {
        engine::Image* slot = UiImage(engine::Concat("Item", n), rows->transform(), nullptr, At({0, 0}, {84, 84}));
        UiImage("CheckMark", slot->transform(), CheckMark(), At({36, -30}, {40, 40}))->SetEnabled(false);
    };
    // Gives Item1, Plus1, Item2 and so on up to Item4. The test on n leaves out a plus after the
    // last item.
    for (int n = 1; n <= 4; ++n) {
        item(n);
        if (n < 4) UiImage(engine::Concat("Plus", n), rows->transform(), Plus(), At({0, 0}, {36, 36}));
    }
    return object;
}

// One animator, on the stand, drives the whole mixer: the head, the dish, the bowl's front and the
// arrows are its children, and their poses are handed that animator. Renaming a state here means
// renaming it in the poses below as well.
void BuildMixer(engine::Transform* panel) {
    engine::Image* mixer = UiImage("MixerBottom", panel, MixerStand(), At({0, -600}, kMixerStand.size));
    GameObject* object = mixer->gameObject();
    // No transition leaves MixerNormalState, so MixerTopRotateDown has to be played from code.
    // After its one second the mixer goes on to MixerMixing, which repeats every 0.25 seconds
    // until the Finished trigger lets the food out. MixerFoodOut has no way out either, so the
    // next round also has to be started by playing a state.
    engine::Animator* animator = Animated(object, engine::AnimatorControllerBuilder("Mixer")
                                                      .Trigger("Finished")
                                                      .State("MixerNormalState")
                                                      .State("MixerTopRotateDown", 1.0f)
                                                      .Event(0.5f, "PlayMixer")
                                                      .State("MixerMixing", 0.25f)
                                                      .Loop()
                                                      .Transition("MixerTopRotateDown", "MixerMixing")
                                                      .ExitTime(1)
                                                      .State("MixerFoodOut", 1.0f)
                                                      .Event(0.2f, "FoodExitsMixer")
                                                      .Transition("MixerMixing", "MixerFoodOut")
                                                      .If("Finished"));
    // Sits on the same object as the animator whose PlayMixer and FoodExitsMixer events it goes
    // with.
    object->AddComponent<kitchen::AnimEventsFoodMaker>();
    // The head comes down into the bowl, shakes while it mixes, and goes back up with the dish out.
    constexpr Vector3 kHeadUp{kMixerHead.centre.x, kMixerHead.centre.y, 0}, kHeadDown = kHeadUp - Vector3{0, 40, 0};
    engine::Image* head = UiImage("MixerTop", object->transform(), MixerHead(), At(kMixerHead.centre, kMixerHead.size));
    head->raycastTarget = false;
    auto* motion = head->gameObject()->AddComponent<AnimatedPose>();
    motion->animator = animator;
    // The head sinks 40 pixels, its middle going from 135 to 95. While mixing it moves from 14
    // pixels left to 14 right in each 0.25 second loop, and MixerFoodOut starts again from the
    // lowered middle.
    motion->poses = {AnimatedPose::Move("MixerNormalState", kHeadUp, kHeadUp),
                     AnimatedPose::Move("MixerTopRotateDown", kHeadUp, kHeadDown),
                     AnimatedPose::Move("MixerMixing", kHeadDown + Vector3{-14, 0, 0}, kHeadDown + Vector3{14, 0, 0}),
                     AnimatedPose::Move("MixerFoodOut", kHeadDown, kHeadUp)};
    // The dish comes out beside the mixer, clear of the shelf above it and of the cook's face.
    engine::Image* result =
        UiImage("RecipeResult", object->transform(), nullptr, At({-300, -40}, DishSize(kCardDishWidth)));
    result->raycastTarget = false;
    auto* pose = result->gameObject()->AddComponent<AnimatedPose>();
    pose->animator = animator;
    // Scale 0 hides the dish in the first three states. They are all listed so that it vanishes
    // again when the mixer leaves MixerFoodOut; in that state it grows from a fifth to full size
    // in one second.
    pose->poses = {AnimatedPose::Scale("MixerNormalState", 0, 0), AnimatedPose::Scale("MixerTopRotateDown", 0, 0),
                   AnimatedPose::Scale("MixerMixing", 0, 0), AnimatedPose::Scale("MixerFoodOut", 0.2f, 1)};
    // The bowl's front rim covers the ingredients falling in once its canvas sorts above the rest.
    engine::Image* front =
        UiImage("BowlFront", object->transform(), MixerBowlFront(), At(kMixerBowlFront.centre, kMixerBowlFront.size));
    // Added after the head, the front also lies over the lowered whisk as a later sibling.
    auto* sorting = front->gameObject()->AddComponent<engine::Canvas>();
    sorting->sortingOrder = 5;
    front->raycastTarget = false;
    // While it mixes, arrows turn round on the bowl.
    engine::Image* turning =
        UiImage("Turning", front->transform(), MixerTurning(), At({0, -20}, {kMixerTurningSize, kMixerTurningSize}));
    turning->raycastTarget = false;
    // This pose just shows and hides the arrows: full size in MixerMixing and 0 in the other three
    // states.
    auto* shown = turning->gameObject()->AddComponent<AnimatedPose>();
    shown->animator = animator;
    shown->poses = {AnimatedPose::Scale("MixerNormalState", 0, 0), AnimatedPose::Scale("MixerTopRotateDown", 0, 0),
                    AnimatedPose::Scale("MixerMixing", 1, 1), AnimatedPose::Scale("MixerFoodOut", 0, 0)};
    // A second pose component, since the first already uses its MixerMixing entry for the scale.
    // With half a turn in 0.25 seconds the arrows go round twice a second, and the jump back to 0
    // degrees cannot be seen.
    auto* turn = turning->gameObject()->AddComponent<AnimatedPose>();
    turn->animator = animator;
    // Half a turn a loop: the two arrows then look as they did.
    turn->poses = {AnimatedPose::Turn("MixerMixing", 0, 180)};
}

void BuildFoodShop(GameObject* canvas, const std::shared_ptr<kitchen::FoodData>& content) {
    GameObject* shop = UiObject("FoodShop", canvas->transform(), Place::Fill());
    // Transparent but active, unlike the juice stage: its components are live from the start,
    // while the cook and the bubble are seen through it until the alpha is raised.
    shop->AddComponent<engine::CanvasGroup>()->alpha = 0;
    auto* food = shop->AddComponent<kitchen::FoodManager>();
    food->foodData = content;
    GameObject* holder = UiObject("AnimationHolder", shop->transform(), Place::Fill());
    // An empty object whose span, from -1740 to -660, lies left of the reference area, which ends
    // at -540.
    UiObject("AllCategories", holder->transform(), At({-1200, 0}, {1080, 1920}));
    GameObject* panel = UiObject("MakeYourOwnFood", holder->transform(), Place::Fill());
    Animated(panel, engine::AnimatorControllerBuilder("MakeYourOwnFood").State("InstantShow").State("InstantBack"));

    // The cards below the home button, which the top edge holds; their arrows in the cards' outer lower
    // corners, below the ingredients and the dish.
    BuildCard("Recipe1", panel->transform(), {-265, 370});
    BuildCard("Recipe2", panel->transform(), {265, 370});
    engine::Button* left = UiButton("ArrowLeft", panel->transform(), Arrow(false), At({-445, 80}, {100, 100}));
    // The method is found by its name in this string, so renaming it in FoodManager means changing
    // it here too. The other listeners below work in the same way.
    left->onClick.AddPersistentListener(food, "PreviousRecipes");
    engine::Button* right = UiButton("ArrowRight", panel->transform(), Arrow(true), At({445, 80}, {100, 100}));
    right->onClick.AddPersistentListener(food, "NextRecipes");
    food->arrowLeft = left;
    food->arrowRight = right;

    GameObject* shelf = UiImage("ShelfHolder", panel->transform(), Panel(kShelfSize, kPanelRadius),
                                At({0, -180}, kShelfSize), pal::Wood)
                            ->gameObject();
    GameObject* ingredients = UiObject("Ingredients", shelf->transform(), Place::Fill());
    // Item k stands for ingredient k, counted from 0, whereas the cards' slots count from 1. Item
    // 5, for example, lies in the second column of the lower row, at x = -130, y = -80.
    for (size_t k = 0; k < content->ingredients.size(); ++k) {
        const float x = -390.0f + 260.0f * static_cast<float>(k % 4);
        const float y = k < 4 ? 80.0f : -80.0f;
        engine::Button* button =
            UiButton(engine::Concat("Item", k), ingredients->transform(), nullptr, At({x, y}, {140, 140}));
        // A second image over the button, off for now. It takes no taps, so the button beneath
        // gets them even while it shows.
        engine::Image* flying = UiImage("Flying", button->transform(), nullptr, Place::Fill());
        flying->SetEnabled(false);
        flying->raycastTarget = false;
    }

    BuildMixer(panel->transform());
    // Its picture says what it does: nothing of it shows once its image is switched off.
    engine::Button* reset =
        UiButton("ButtonResetMixer", panel->transform(), EmptyMixerButton(), At({360, -600}, {220, 110}));
    reset->onClick.AddPersistentListener(food, "ResetMixer");
    // The hand is a child of the reset button, so it can be seen only while both are active. Both
    // start switched off.
    UiImage("HandHolder", reset->transform(), Hand(), At({40, -90}, {64, 80}))->gameObject()->SetActive(false);
    reset->gameObject()->SetActive(false);
    // A dish made bursts into stars around the mixer.
    art::StarBurst(
        *Effect(UiObject("SuccessParticle", UiObject("ParticleHolder", panel->transform(), Place::Fill())->transform(),
                         At({0, -300}, {600, 600})),
                pal::Yellow, 2, 300),
        300);

    // The first thing the player sees: what to do.
    engine::Image* tutorial = UiImage("PopUpTutorial", holder->transform(),
                                      TutorialPanel(kTutorialSize, kTutorialRadius), At({0, 100}, kTutorialSize));
    engine::Animator* popUp =
        Animated(tutorial->gameObject(),
                 engine::AnimatorControllerBuilder("PopUpTutorial").State("Shown").State("MainMenuClosed", 0.5f));
    // No transition leads to MainMenuClosed: it has to be played by name. It then shrinks the
    // pop-up to nothing in half a second, and with no way out of that state the pop-up stays at
    // that size.
    auto* pose = tutorial->gameObject()->AddComponent<AnimatedPose>();
    pose->animator = popUp;
    pose->poses = {AnimatedPose::Scale("MainMenuClosed", 1, 0)};
    UiImage("Picture", tutorial->transform(), TutorialPicture(), At({0, 150}, {560, 160}))->raycastTarget = false;
    UiText("Text", tutorial->transform(), "Tap the food to drop it\ninto the mixer.\nMake 4 dishes!",
           At({0, -10}, {800, 170}), 44, pal::Ink);
    engine::Button* ok =
        LabelledButton("ButtonOk", tutorial->transform(), At({0, -170}, kOkButtonSize), "OK", kButtonGreen);
    // The tap goes to the food manager, not to the pop-up, which has no listener of its own.
    ok->onClick.AddPersistentListener(food, "CloseTutorialMakeYourOwnFood");
}

// The index chooses the juice, the place and the name, so it must lie within kJuices. Bottles
// stand 120 apart, from x = -420 for index 0 to 420 for index 7, and being 100 wide leave gaps of
// 20.
GameObject* BuildBottle(int index, engine::Transform* parent, kitchen::MagicPotionManager& stage) {
    const float x = -420.0f + 120.0f * static_cast<float>(index);
    engine::Image* image =
        UiImage(engine::Concat("Bottle", index), parent, Bottle(kJuices[index]), At({x, -430}, {100, 200}));
    GameObject* bottle = image->gameObject();
    bottle->AddComponent<engine::BoxCollider2D>()->SetSize({100, 200});
    // A trigger is reported only if one of the two colliders has a body, and the jar has none, so
    // the bottle brings it. Kinematic keeps gravity from pulling the bottle down, and without
    // sleep its contact with the jar is still noticed when it is held still.
    auto* body = bottle->AddComponent<engine::Rigidbody2D>();
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    body->SetSleepMode(engine::RigidbodySleepMode2D::NeverSleep);
    auto* drag = bottle->AddComponent<dragkit::ItemDrag>();
    drag->lepring = true;
    // Read once, here, so the stage's speed must be set before its bottles are built;
    // BuildJuiceStage does so first.
    drag->draggingSpeed = stage.potionsDraggingSpeed;
    drag->backToStartPosition = true;
    drag->scaleWhenGrabbed = true;
    drag->scaleVector = {1.15f, 1.15f, 1};
    auto* script = bottle->AddComponent<kitchen::PotionScript>();
    // Sets the bottles apart from the mission slots, which carry the same script without this flag
    // or an index.
    script->potion = true;
    script->potionIndex = index;
    Animated(bottle, engine::AnimatorControllerBuilder("Bottle")
                         .State("PotionIdle")
                         .State("PotionPour", 0.9f)
                         .State("PotionAppear", 0.4f)
                         .Transition("PotionAppear", "PotionIdle")
                         .ExitTime(1));
    auto* pose = bottle->AddComponent<AnimatedPose>();
    // Grows from 0.3 to full size in 0.4 seconds, after which the animator returns to PotionIdle.
    // PotionPour has no such return and lasts until another state is played.
    pose->poses = {AnimatedPose::Scale("PotionAppear", 0.3f, 1)};
    Effect(UiObject("Stream", bottle->transform(), At({0, 120}, {40, 200})), kJuices[index], 0.5f, 40);
    return bottle;
}

void BuildJuiceStage(GameObject* canvas) {
    GameObject* stageObject = UiObject("MagicPotionGame", canvas->transform(), Place::Fill());
    // Switched off before the manager is added, so that the manager wakes only when the stage is
    // shown, by which time the fields filled in below are set.
    stageObject->SetActive(false);
    auto* stage = stageObject->AddComponent<kitchen::MagicPotionManager>();
    stage->potionsDraggingSpeed = 10;
    stage->potionsReturningSpeed = 8;

    // Below the home button, which the top edge holds.
    GameObject* missions = UiImage("Missions", stageObject->transform(), Panel(kMissionsSize, kPanelRadius),
                                   At({0, 640}, kMissionsSize), kCard)
                               ->gameObject();
    Animated(missions,
             engine::AnimatorControllerBuilder("Missions").State("MissionsShown").State("SwapMissionPotions", 0.3f));
    UiText("Title", missions->transform(), "MAKE THIS JUICE", At({0, 110}, {700, 60}), 40, pal::Ink);
    // Three slots, at x = -220, 0 and 220, to go with the jar's three layers. Their names count
    // from 1, but missionItems counts from 0.
    for (int slot = 0; slot < 3; ++slot) {
        engine::Image* mission =
            UiImage(engine::Concat("Mission", slot + 1), missions->transform(), Bottle(Color::white()),
                    At({-220.0f + 220.0f * static_cast<float>(slot), -30}, {90, 180}));
        mission->raycastTarget = false;
        mission->gameObject()->AddComponent<kitchen::PotionScript>();
        Animated(mission->gameObject(), engine::AnimatorControllerBuilder("Mission")
                                            .State("MissionPotionIdle", 0.2f)
                                            .State("MissionPotionUsed", 0.3f));
        // A poured mission shrinks and shows its tick.
        auto* pose = mission->gameObject()->AddComponent<AnimatedPose>();
        // The idle pose is needed to bring a slot back to full size after MissionPotionUsed has
        // shrunk it to 0.6.
        pose->poses = {AnimatedPose::Scale("MissionPotionIdle", 1, 1),
                       AnimatedPose::Scale("MissionPotionUsed", 1, 0.6f)};
        stage->missionItems.emplace_back(mission->gameObject());
    }

    GameObject* blender = UiObject("Blender", stageObject->transform(), At({0, -40}, {400, 560}));
    GameObject* body = UiObject("BlenderBody", blender->transform(), Place::Fill());
    Animated(body, engine::AnimatorControllerBuilder("Blender")
                       .State("BlenderIdle")
                       .State("BlenderPour", 1.0f)
                       .Transition("BlenderPour", "BlenderIdle")
                       .ExitTime(1));
    UiImage("Base", body->transform(), BlenderBase(), At({0, -230}, {360, 130}));
    engine::Image* jar = UiImage("BlenderImage", body->transform(), BlenderJar(), At({0, 40}, kJarSize));
    // The drop area is the jar alone, without the base. As a trigger it reports a bottle that
    // enters it and does not push it away.
    auto* drop = jar->gameObject()->AddComponent<engine::BoxCollider2D>();
    drop->SetSize(kJarSize);
    drop->SetIsTrigger(true);
    const auto liquid = [&](const char* name, int layer) {
        // The band is given in shares of the jar's height: x for its middle, y for its own height.
        // With the jar 400 tall, a band of (-0.25, 0.2) would lie 100 below the jar's middle and
        // be 80 tall. The image is clear until it is given a juice's colour.
        const Vector2 band = JarLiquidBand(layer);
        engine::Image* image = UiImage(name, jar->transform(), JarLiquid(layer),
                                       At({0, band.x * kJarSize.y}, {kJarSize.x, band.y * kJarSize.y}), Color::clear());
        image->raycastTarget = false;
        return engine::Ref<engine::Image>(image);
    };
    // Numbered from the bottom up: liquidImage1 is layer 0, the lowest.
    stage->liquidImage1 = liquid("Liquid1", 0);
    stage->liquidImage2 = liquid("Liquid2", 1);
    stage->liquidImage3 = liquid("Liquid3", 2);
    Effect(UiObject("Liquid", UiObject("AnimationHolder", blender->transform(), Place::Fill())->transform(),
                    At({0, 0}, {200, 200})),
           Color::white(), 0.5f, 100);
    stage->blender = blender;
    GameObject* liquidEffect = UiObject("LiquidParticle", blender->transform(), At({0, 100}, {300, 300}));
    Effect(liquidEffect, Color::white(), 0.5f, 150);
    stage->liquidParticle = liquidEffect;
    GameObject* puff = UiObject("PuffParticle", blender->transform(), At({0, 260}, {400, 300}));
    // A wrong juice goes up in a grey puff.
    Effect(puff, pal::Grey, 0.6f, 180);
    stage->puffParticleHolder = puff;
    // An empty marker, not a picture. The jar's middle is at the stage's middle and its rim at y =
    // 200, so this point is 40 above the rim, over the jar's right half.
    stage->potionPouringPosition = UiObject("PouringPosition", stageObject->transform(), At({120, 240}, {10, 10}));

    GameObject* glass =
        UiImage("Glass", stageObject->transform(), Glass(kStageGlassSize.x), At({420, 150}, kStageGlassSize))
            ->gameObject();
    UiImage("Colour", glass->transform(), nullptr, At({0, -10}, {80, 120}), Color::clear())->raycastTarget = false;
    stage->glass = glass;

    GameObject* bottles = UiObject("Bottles", stageObject->transform(), Place::Fill());
    // The count comes from the manager, so kJuices needs at least that many colours. Entry i of
    // potionObjects, of allPotions and of kJuices all mean the same juice.
    for (int i = 0; i < kitchen::MagicPotionManager::kBottleCount; ++i) {
        stage->potionObjects.emplace_back(BuildBottle(i, bottles->transform(), *stage));
        stage->allPotions.push_back(Bottle(kJuices[i]));
    }
    // Clear, yet it still catches taps while active. Being the stage's last child it lies over the
    // bottles, so switching it on stops them from being used.
    engine::Image* blocker = UiImage("ClickBlocker", stageObject->transform(), nullptr, Place::Fill(), Color::clear());
    blocker->gameObject()->SetActive(false);
    stage->clickBlocker = blocker->gameObject();
}

void BuildTopButtons(GameObject* canvas, shell::MenuManager* menus) {
    GameObject* top = UiObject("TopUI", canvas->transform(), Place::Fill());
    // Held to the top edge, which a tall screen moves away from the kitchen's middle.
    engine::Button* home = LabelledButton("ButtonHome", top->transform(),
                                          Place::At({0.5f, 1}, {-380, -100}, kTopButtonSize), "HOME", kButtonOrange);
    home->onClick.AddPersistentListener(menus, "LoadSceneWithTransition", std::string("MapScene"));
    engine::Button* next = LabelledButton("ButtonNext", top->transform(),
                                          Place::At({0.5f, 1}, {380, -100}, kTopButtonSize), "NEXT", kButtonGreen);
    // The listener added here does no more than hide the button itself when it is tapped.
    next->onClick.AddPersistentListener(next->gameObject(), "SetActive", false);
    next->gameObject()->SetActive(false);
    engine::Button* finish =
        LabelledButton("FinishButton", top->transform(), At({0, 200}, kFinishButtonSize), "FINISH", kButtonGreen);
    finish->onClick.AddPersistentListener(menus, "LoadSceneWithTransition", std::string("MapScene"));
    // NEXT and FINISH both start hidden and wait to be switched on during play; HOME is there from
    // the start.
    finish->gameObject()->SetActive(false);
}

}  // namespace

// The calls that fill the canvas are in drawing order, each later child lying over the earlier
// ones. DrawPictures must come first, as the builders ask for their pictures at once.
void BuildSchoolLunchScene() {
    DrawPictures();
    auto* view = MainCamera(pal::Cream)->GetComponent<engine::Camera>();
    view->orthographic = true;
    view->orthographicSize = kCameraHalfHeight;
    EventSystem();
    TransitionCurtain();
    BuildSoundManager();
    GameObject::Create("SchoolLunchGameManager")->AddComponent<kitchen::SchoolLunchGameManager>();

    GameObject* canvas = UiCanvas("Canvas", kReference);
    // Expand takes the smaller of the two scales, so the canvas can only grow beyond the
    // reference. A 1080 x 2400 screen gives a canvas of that size, a 1536 x 2048 one gives 1440 x
    // 1920; hence the oversized wall and the buttons held to the top edge.
    canvas->GetComponent<engine::CanvasScaler>()->screenMatchMode = engine::CanvasScaler::ScreenMatchMode::Expand;
    auto* menus = canvas->AddComponent<shell::MenuManager>();
    BuildKitchen(canvas);
    BuildFoodShop(canvas, Content());
    BuildJuiceStage(canvas);
    BuildTopButtons(canvas, menus);
    // An empty marker 100 pixels below the top of the reference area, which is at y = 960.
    UiObject("TopLimit", canvas->transform(), At({0, 860}, {10, 10}));
    engine::Image* blockAll = UiImage("BlockAll", canvas->transform(), nullptr, Place::Fill(), Color::clear());
    // Lies over the whole canvas as its last picture, so it must let taps through until blocking
    // is wanted. BlockClicks is added after it, when the object is already in place.
    blockAll->gameObject()->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
    canvas->AddComponent<shell::BlockClicks>();
}

}  // namespace scenes
