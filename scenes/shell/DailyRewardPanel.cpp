/*
 * Builds the daily-reward panel as a tree of objects under the given canvas and wires its two
 * buttons. Two animator controllers supply the states, and an AnimatedPose next to each animator
 * ties movements or scales to those states by name. The root of the tree carries the DailyRewards
 * component, which receives the clicks. States, child objects and listener methods are all matched
 * by string, so renaming one means changing its partners too.
 */
#include "scenes/shell/DailyRewardPanel.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/SceneBuilder.h"
#include "scenes/kit/art/AnimatedPose.h"
#include "scenes/kit/art/Palette.h"
#include "scenes/shell/ShellArt.h"
#include "shell/DailyRewards.h"

namespace scenes {

namespace {

namespace p = art::palette;
using art::AnimatedPose;
using engine::GameObject;
using engine::Transform;

// The coins of each day, as the slots show them.
constexpr const char* kDayLabels[] = {"100", "200", "300", "400", "500", "Gift"};

// The controller is built on the first call and shared by later ones. Its only transitions run
// from arriving to Shown and from departing to Hidden, when the state has played through. Nothing
// in it leads out of Hidden or Shown, so arrival and departure have to be started by state name
// from outside.
std::shared_ptr<const engine::AnimatorController> PanelAnimation() {
    static const auto controller = engine::AnimatorControllerBuilder("DailyReward")
                                       .State("Hidden", 1.0f)
                                       .Loop()
                                       .State("DailyRewardArrival", 0.6f)
                                       .State("Shown", 1.0f)
                                       .Loop()
                                       .State("DailyRewardDeparting", 0.6f)
                                       .Transition("DailyRewardArrival", "Shown")
                                       .ExitTime(1.0f)
                                       .Transition("DailyRewardDeparting", "Hidden")
                                       .ExitTime(1.0f)
                                       .Build();
    return controller;
}

// Built once and shared by the slots. Idle has no transition out, so a slot's DailyRewardDay state
// also has to be started by name; after its half second it falls back to Idle by itself.
std::shared_ptr<const engine::AnimatorController> SlotAnimation() {
    static const auto controller = engine::AnimatorControllerBuilder("DailyRewardDay")
                                       .State("Idle", 1.0f)
                                       .Loop()
                                       .State("DailyRewardDay", 0.5f)
                                       .Transition("DailyRewardDay", "Idle")
                                       .ExitTime(1.0f)
                                       .Build();
    return controller;
}

// A day slot: a round plate that grows when its day comes, and an image that is dim until lit.
GameObject* Slot(Transform* parent, const std::string& name, engine::Vector2 at) {
    engine::Image* plate = UiImage(name, parent, art::RoundButton(p::Cream), Place::At({0.5f, 0.5f}, at, {170, 170}));
    plate->gameObject()->AddComponent<engine::Animator>(SlotAnimation());
    auto* pose = plate->gameObject()->AddComponent<AnimatedPose>();
    // The scale ends at 1, the slot's normal size, because Idle has no pose of its own to bring it
    // back there.
    pose->poses = {AnimatedPose::Scale("DailyRewardDay", 1.3f, 1.0f)};
    return plate->gameObject();
}

}  // namespace

void DailyRewardPanel(Transform* canvas) {
    GameObject* panel = UiObject("DailyReward", canvas, Place::Fill());
    panel->AddComponent<engine::Animator>(PanelAnimation());
    auto* pose = panel->AddComponent<AnimatedPose>();
    // The picture below is 800 high, so 1400 up its lower edge is still 1000 units above its
    // resting centre.
    const engine::Vector3 shown{0, 0, 0}, hidden{0, 1400, 0};
    // Each movement ends where the next state's pose begins, so the panel does not jump when
    // states change. Hidden and Shown start and end at one point and so hold the panel still.
    pose->poses = {AnimatedPose::Move("Hidden", hidden, hidden),
                   AnimatedPose::Move("DailyRewardArrival", hidden, shown), AnimatedPose::Move("Shown", shown, shown),
                   AnimatedPose::Move("DailyRewardDeparting", shown, hidden)};
    // The same position as the Hidden pose, so the panel is out of sight from the moment it is
    // built and the first pose does not move it.
    panel->transform()->SetLocalPosition(hidden);

    Transform* body = UiPath(panel->transform(), "AnimationHolder/Body")->transform();
    UiImage("Panel", body, art::PanelPicture(), Place::At({0.5f, 0.5f}, {0, 0}, {1300, 800}));
    UiText("TextHeader", body, "Daily Reward", Place::At({0.5f, 0.5f}, {0, 320}, {900, 110}), 64, p::White);

    Transform* slots = UiObject("DaysHolder", body, Place::Fill())->transform();
    // Three columns by two rows, with days counted from 1. For i = 4 the column is 1, so x is -420
    // + 420 = 0 and y is -60, the name is "Day5" and the label "500". The count has to match
    // kDayLabels.
    for (int i = 0; i < 6; ++i) {
        // The second row's labels stay clear of the collect button below them.
        const engine::Vector2 at{-420.0f + 420.0f * static_cast<float>(i % 3), i < 3 ? 160.0f : -60.0f};
        GameObject* slot = Slot(slots, engine::Concat("Day", i + 1), at);
        UiImage("Image", slot->transform(), art::RoundButton(p::Yellow), Place::At({0.5f, 0.5f}, {0, 0}, {120, 120}))
            ->SetColor({1, 1, 1, 0.35f});
        UiText("Label", slot->transform(), kDayLabels[i], Place::At({0.5f, 0}, {0, -25}, {200, 60}), 40, p::Ink);
    }
    // After a longer gap within a month the first slot is announced by its own copy above it.
    Slot(slots, "DayOne", {-420, 160})->GetComponent<engine::Image>()->SetColor({1, 1, 1, 0});

    Transform* coins = UiPath(body, "CoinsHolder/AnimationHolder")->transform();
    UiImage("Coin", coins, art::RoundButton(p::Yellow), Place::At({0.5f, 0.5f}, {-120, -300}, {90, 90}));
    UiText("Text", coins, "0", Place::At({0.5f, 0.5f}, {40, -300}, {240, 90}), 60, p::Ink);

    // Created before the buttons because their listeners need the pointer.
    auto* rewards = panel->AddComponent<shell::DailyRewards>();
    engine::Button* collect =
        UiButton("ButtonCollect", body, art::RoundButton(p::Green), Place::At({0.5f, 0.5f}, {400, -300}, {150, 150}));
    // The icon covers the whole button, so it is left out of touch tests and the press lands on
    // the button itself.
    UiImage("Icon", collect->transform(), art::TickIcon(), Place::Fill())->raycastTarget = false;
    ClickSound(collect);
    collect->onClick.AddPersistentListener(rewards, "Collect");
    // Collecting sends the panel away once the coins are counted; closing sends it away at once.
    engine::Button* close =
        UiButton("ButtonClose", body, art::RoundButton(p::Red), Place::At({0.5f, 0.5f}, {600, 350}, {120, 120}));
    UiImage("Icon", close->transform(), art::CloseIcon(), Place::Fill())->raycastTarget = false;
    ClickSound(close);
    // Closing registers two listeners, the reward first and the hiding second. The names are
    // strings the compiler does not check, so they must be spelt as DailyRewards has them.
    close->onClick.AddPersistentListener(rewards, "TakeSixthReward");
    close->onClick.AddPersistentListener(rewards, "HideAfterSixtDay");
}

}  // namespace scenes
