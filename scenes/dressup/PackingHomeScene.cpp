#include <array>
#include <string>

#include "dragkit/OtherBasicEffects.h"
#include "dressup/PackingItem.h"
#include "dressup/PackingLevelManager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/dressup/DressUpArt.h"
#include "scenes/dressup/DressUpSceneParts.h"
#include "scenes/dressup/DressUpScenes.h"
#include "scenes/kit/WrongAnswerShake.h"
#include "scenes/kit/art/AnimatedPose.h"
#include "scenes/kit/art/Icons.h"
#include "scenes/kit/art/Palette.h"
#include "scenes/shell/ShellArt.h"
#include "shell/TutorialController.h"

namespace scenes {

namespace {

namespace p = art::palette;
using art::dressup::Luggage;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;

// Where the floor meets the wall, of the room's height: the suitcase stands on the floor below the shelf.
constexpr float kFloorTop = 150;

// What goes into the suitcase: each item waits above it and has its own place inside, sharing its tag.
struct LuggageEntry {
    const char* tag;
    Luggage picture;
    Vector2 start;  // where it stands, from the middle of the shelf's top
    Vector2 place;  // from the centre of the suitcase
};

constexpr std::array<LuggageEntry, 4> kLuggage{{
    {"Shirt", Luggage::Shirt, {-330, 0}, {-250, 80}},
    {"Shoes", Luggage::Shoes, {-110, 0}, {-250, -140}},
    {"Book", Luggage::Book, {110, 0}, {250, 80}},
    {"Ball", Luggage::Ball, {330, 0}, {250, -140}},
}};
constexpr Vector2 kItemSize{190, 190};
// The top of the shelf in the room's picture (art::dressup::RoomBackground), which fills the screen, as a
// share of its height from the foot.
constexpr float kShelfTop = 312.0f / 480;
constexpr Vector2 kPlaceSize{200, 200};
// A touch must bring the item well into its place before it is taken.
constexpr Vector2 kColliderSize{110, 110};

// The suitcase pops a little each time an item goes in ("Phase" counts them).
std::shared_ptr<const engine::AnimatorController> SuitcaseAnimation() {
    engine::AnimatorControllerBuilder builder("Suitcase");
    builder.Int("Phase").State("Phase0", 0.3f);
    for (size_t phase = 1; phase <= kLuggage.size(); ++phase) builder.State(engine::Concat("Phase", phase), 0.3f);
    for (size_t phase = 1; phase <= kLuggage.size(); ++phase)
        builder.FromAnyState(engine::Concat("Phase", phase))
            .Equals("Phase", static_cast<float>(phase))
            .NoSelfTransition();
    return builder.Build();
}

GameObject* BuildSuitcase(Transform* canvas) {
    engine::Image* suitcase =
        UiImage("Suitcase", canvas, art::dressup::Suitcase(), Place::At({0.5f, 0.5f}, {0, -330}, {920, 690}));
    suitcase->raycastTarget = false;
    GameObject* object = suitcase->gameObject();
    object->AddComponent<engine::Animator>(SuitcaseAnimation());
    auto* pose = object->AddComponent<art::AnimatedPose>();
    for (size_t phase = 1; phase <= kLuggage.size(); ++phase)
        pose->poses.push_back(art::AnimatedPose::Scale(engine::Concat("Phase", phase), 1.08f, 1.0f));
    return object;
}

GameObject* BuildPlace(Transform* suitcase, const LuggageEntry& entry) {
    engine::Image* place =
        UiImage(engine::Concat("Place", entry.tag), suitcase, art::dressup::LuggageShadow(entry.picture),
                Place::At({0.5f, 0.5f}, entry.place, kPlaceSize));
    place->raycastTarget = false;
    GameObject* object = place->gameObject();
    object->tag = entry.tag;
    // Child 0: where the packed item sits.
    UiObject("Anchor", object->transform(), Place::Fill());
    auto* trigger = object->AddComponent<engine::BoxCollider2D>();
    trigger->SetIsTrigger(true);
    trigger->SetSize(kColliderSize);
    return object;
}

// The share of a picture's height under its lowest row that is at least half opaque: where what it shows
// stands.
float FootShare(const engine::Sprite& sprite) {
    const engine::Rect r = sprite.rect();
    const engine::Texture2D& texture = *sprite.texture();
    for (int y = static_cast<int>(r.yMin()); y < static_cast<int>(r.yMax()); ++y)
        for (int x = static_cast<int>(r.xMin()); x < static_cast<int>(r.xMax()); ++x)
            if (texture.GetPixel(x, y).a >= 0.5f) return (static_cast<float>(y) - r.yMin()) / r.height;
    return 0;
}

// Each item stands on the shelf, whatever room its picture leaves under it.
GameObject* BuildItem(Transform* shelf, const LuggageEntry& entry) {
    const auto picture = art::dressup::LuggagePicture(entry.picture);
    const float lift = kItemSize.y * (0.5f - FootShare(*picture));
    engine::Image* image = UiImage(engine::Concat("Item", entry.tag), shelf, picture,
                                   Place::At({0.5f, 0}, {entry.start.x, entry.start.y + lift}, kItemSize));
    GameObject* object = image->gameObject();
    object->tag = entry.tag;
    object->AddComponent<engine::BoxCollider2D>()->SetSize(kColliderSize);
    object->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto* item = object->AddComponent<::dressup::PackingItem>();
    item->backToStartPosition = true;
    // Let go of over another thing's place, it is back on the shelf and shakes there; a touch stills it.
    dragkit::OtherBasicEffects* shake = ShakesOnWrongAnswer(object);
    item->droppedOnWrongPlace.AddPersistentListener(shake, "Effect_PlayAnimation", std::string(kWrongAnswerState));
    object->AddComponent<engine::EventTrigger>()->pointerDown.AddPersistentListener(shake, "Effect_PlayAnimation",
                                                                                    std::string(kStillState));
    engine::Image* tick =
        UiImage("Check", object->transform(), art::ChosenMarkPicture(), Place::At({1, 1}, {-20, -20}, {70, 70}));
    tick->raycastTarget = false;
    tick->gameObject()->SetActive(false);
    item->check = tick->gameObject();
    return object;
}

shell::TutorialController* BuildTutorial(Transform* canvas) {
    GameObject* holder = UiObject("Tutorial", canvas, Place::Fill());
    auto* tutorial = holder->AddComponent<shell::TutorialController>();
    engine::Image* hand =
        UiImage("Hand", holder->transform(), art::dressup::Hand(), Place::At({0.5f, 0.5f}, {}, {110, 146}));
    hand->raycastTarget = false;
    hand->gameObject()->AddComponent<engine::Animator>(engine::AnimatorControllerBuilder("TutorialHand")
                                                           .State("TutorialTapOnItem", 0.6f)
                                                           .Loop()
                                                           .State("TutorialDragItem", 2.4f)
                                                           .Build());
    auto* pose = hand->gameObject()->AddComponent<art::AnimatedPose>();
    pose->poses = {art::AnimatedPose::Scale("TutorialTapOnItem", 1.0f, 0.8f)};
    return tutorial;
}

void BuildDonePopUp(const dressup::PortraitScene& scene, ::dressup::PackingLevelManager* level) {
    Transform* body = dressup::PopUpBody(scene, "PackingDonePopUp", {900, 620});
    UiText("TextHeader", body, "All packed!", Place::At({0.5f, 1}, {0, -90}, {800, 110}), 70, p::White);
    UiText("TextMessage", body, "Now let's get dressed.", Place::At({0.5f, 0.5f}, {0, 0}, {800, 120}), 50, p::Ink);
    dressup::IconButton(body, "ButtonNext", p::Green, art::TickIcon(), Place::At({0.5f, 0}, {0, 130}, {180, 180}))
        ->onClick.AddPersistentListener(level, "PackingFinished");
}

}  // namespace

void BuildPackingHomeScene() {
    const dressup::PortraitScene scene = dressup::PortraitSceneFrame(p::FromBytes(190, 220, 245), kFloorTop, true);
    auto* level = GameObject::Create("PackingLevelManager")->AddComponent<::dressup::PackingLevelManager>();
    level->numberOfItems = static_cast<int>(kLuggage.size());

    Transform* canvas = scene.canvas->transform();
    UiObject("TopLimit", canvas, Place::At({0.5f, 1}, {0, -90}, {10, 10}));
    // Clear of the MAP button on the narrowest canvas (the tall phone), where the screen keeps 864 units of width.
    UiText("Title", canvas, "Pack the suitcase!", Place::At({0.5f, 1}, {90, -120}, {640, 110}), 56, p::Ink)
        ->raycastTarget = false;
    Transform* suitcase = BuildSuitcase(canvas)->transform();
    Transform* shelf = UiObject("Items", canvas, Place::At({0.5f, kShelfTop}, {0, 120}, {960, 240}))->transform();
    std::array<GameObject*, kLuggage.size()> items{};
    std::array<GameObject*, kLuggage.size()> places{};
    for (size_t i = 0; i < kLuggage.size(); ++i) {
        places[i] = BuildPlace(suitcase, kLuggage[i]);
        items[i] = BuildItem(shelf, kLuggage[i]);
    }
    shell::TutorialController* tutorial = BuildTutorial(canvas);
    tutorial->itemTargetPair = {{items[0], places[0]}};
    level->tutorialController = tutorial;

    dressup::HomeButton(scene);
    BuildDonePopUp(scene, level);
    dressup::FinishCanvas(scene);
}

}  // namespace scenes
