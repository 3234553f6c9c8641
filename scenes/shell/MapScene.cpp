/*
 * Builds the hub scene: the map with its grid of mini-game pictures, two pop-ups, the corner
 * buttons, the daily-reward panel and the loading holder. BuildMapScene runs the helpers in an
 * order that matters, since the main menu looks up a pop-up that must already exist and later
 * siblings are drawn over earlier ones. Clicks on the pictures, menu and pop-ups go by method name
 * to the scene frame's MenuManager, with their argument stored in the listener.
 */
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/render/software/BitmapFont.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/ClickBlocker.h"
#include "scenes/kit/LoadingScreen.h"
#include "scenes/kit/MenuPopUp.h"
#include "scenes/kit/SceneBuilder.h"
#include "scenes/kit/SceneFrame.h"
#include "scenes/kit/art/AnimatedPose.h"
#include "scenes/kit/art/Palette.h"
#include "scenes/kit/art/SpriteCache.h"
#include "scenes/shell/DailyRewardPanel.h"
#include "scenes/shell/MiniGameIcons.h"
#include "scenes/shell/ShellArt.h"
#include "scenes/shell/ShellScenes.h"
#include "shell/AdsManager.h"
#include "shell/ButtonControll.h"
#include "shell/MapScene.h"
#include "shell/MenuManager.h"

namespace scenes {

namespace {

namespace p = art::palette;
using art::AnimatedPose;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;

// One picture on the map. The label is also measured for the width of its plate, and firstScene is
// the argument its click hands to LoadSceneWithTransition.
struct MiniGameButton {
    const char* name;
    const char* label;
    art::MiniGame picture;
    const char* firstScene;
};

// The order here is the order on screen: the first four fill the upper row, the rest the lower.
// The grid in MiniGameButtons is made for eight; a ninth (i = 8) would get x = -600 and y = -230,
// right on top of the fifth.
constexpr std::array<MiniGameButton, 8> kMiniGames{{
    {"ButtonClassroom", "Classroom", art::MiniGame::Classroom, "HomeScene"},
    {"ButtonBusWash", "Bus Wash", art::MiniGame::BusWash, "SelectCar"},
    {"ButtonDoctor", "Doctor", art::MiniGame::Doctor, "MainScene"},
    {"ButtonPacking", "Packing", art::MiniGame::Packing, "PackingHome"},
    {"ButtonKitchen", "Kitchen", art::MiniGame::Kitchen, "SchoolLunchScene"},
    {"ButtonArtSchool", "Art School", art::MiniGame::ArtSchool, "ArtSchoolScene"},
    {"ButtonSchoolTests", "School Tests", art::MiniGame::SchoolTests, "SchoolTestScene"},
    {"ButtonConnectLines", "Connect Lines", art::MiniGame::ConnectLines, "ConnectLinesScene"},
}};

// A mini-game's picture sinks a little while the finger is on it, and rises again when the finger lifts or
// slides off (a slide-off opens nothing: see ButtonControll).
std::shared_ptr<const engine::AnimatorController> PressAnimation() {
    // The states form a ring: Normal to Pressed when the bool is set, Pressed to Released when it
    // clears, and Released to Normal when its time is up. Released has no direct way back to
    // Pressed, so a new press during the rise has to pass through Normal first.
    static const auto controller = engine::AnimatorControllerBuilder("MiniGameButton")
                                       .Bool(shell::ButtonControll::kPressedParameter)
                                       // Set on a slide-off; the rise back plays on the bool alone.
                                       .Trigger(shell::ButtonControll::kHighlightedTrigger)
                                       .State("Normal")
                                       .Loop()
                                       .State("Pressed", 0.08f)
                                       .State("Released", 0.12f)
                                       .Transition("Normal", "Pressed")
                                       .If(shell::ButtonControll::kPressedParameter)
                                       .Transition("Pressed", "Released")
                                       .IfNot(shell::ButtonControll::kPressedParameter)
                                       .Transition("Released", "Normal")
                                       .ExitTime(1.0f)
                                       .Build();
    return controller;
}

// A mini-game's name under its picture, on a plate of its own: the road, the pond and the grass all lie
// behind the names on one screen or another.
constexpr int kLabelSize = 44;
// Shared by the label and its plate so that the two stay centred on each other; 40 units below the
// picture's lower edge.
constexpr Vector2 kLabelAt{0, -40};

// Both the drawing in advance and the plate on the button take their size from here. They must
// agree, because the size is part of the name the picture is cached under.
Vector2 PlateSize(const std::string& label) {
    // Every character counts for the same advance, so "Doctor" is six advances wide plus a margin
    // of 44, 22 on either side. That 44 is separate from the font size, which happens to be equal.
    // size() counts bytes, so a label with characters outside ASCII would get too wide a plate.
    return {engine::BitmapFont::Advance(kLabelSize) * static_cast<float>(label.size()) + 44, 68};
}

// Expects the label to be on the button already: the plate is added after it and then moved to the
// front of the child list, which puts it behind the words.
void LabelPlate(Transform* button, const std::string& label) {
    const Vector2 size = PlateSize(label);
    engine::Image* plate =
        UiImage("LabelPlate", button, art::LabelPlate(size.x, size.y), Place::At({0.5f, 0}, kLabelAt, size));
    plate->raycastTarget = false;
    // Under the label.
    plate->transform()->SetAsFirstSibling();
}

// Wraps an object as a listener argument, typed as a plain engine::Object reference, for methods
// such as ClosePopUpMenu that are told which pop-up they act on.
engine::Value ObjectArgument(GameObject* object) { return engine::Value(engine::Ref<engine::Object>(object)); }

// The shell's pop-ups: the rounded panel with its orange header.
PopUp ShellPopUp(Transform* popUps, const std::string& name) {
    PopUpLook look;
    look.body = art::PanelPicture();
    return MenuPopUp(popUps, name, look);
}

// Leaves the button with its icon and click sound but no action. Callers add their own listener to
// the returned button, so it comes after the sound.
engine::Button* RoundButton(Transform* parent, const std::string& name, engine::Color color,
                            std::shared_ptr<engine::Sprite> icon, const Place& place) {
    engine::Button* button = UiButton(name, parent, art::RoundButton(color), place);
    UiImage("Icon", button->transform(), std::move(icon), Place::Fill())->raycastTarget = false;
    ClickSound(button);
    return button;
}

void MessagePopUp(shell::MenuManager* manager, Transform* popUps) {
    // The first part is the pop-up as a whole, which the close button passes back to the manager;
    // the second is the body that the contents hang from.
    const auto [popUp, body] = ShellPopUp(popUps, "PopUpMessage");
    UiText("TextHeader", UiPath(body, "HeaderHolder")->transform(), "Hello!",
           Place::At({0.5f, 1}, {0, -80}, {800, 110}), 64, p::White);
    // Left blank here: unlike the video dialog, this pop-up has no fixed wording.
    UiText("TextMessage", UiPath(body, "ContentHolder/TextBG")->transform(), "",
           Place::At({0.5f, 0.5f}, {0, -20}, {820, 300}), 48, p::Ink);
    RoundButton(body, "ButtonClose", p::Red, art::CloseIcon(), Place::At({1, 1}, {-20, -20}, {120, 120}))
        ->onClick.AddPersistentListener(manager, "ClosePopUpMenu", ObjectArgument(popUp));
}

void VideoDialog(shell::MenuManager* manager, Transform* popUps) {
    const auto [dialog, body] = ShellPopUp(popUps, "PopUpDialog");
    UiText("TextHeader", UiPath(body, "HeaderHolder")->transform(), "Video", Place::At({0.5f, 1}, {0, -80}, {800, 110}),
           64, p::White);
    UiText("TextMessage", UiPath(body, "ContentHolder/TextBG")->transform(), "Watch a short video?",
           Place::At({0.5f, 0.5f}, {0, 20}, {820, 200}), 48, p::Ink);
    Transform* buttons = UiPath(body, "ButtonsHolder")->transform();
    engine::Button* yes =
        RoundButton(buttons, "ButtonYes", p::Green, art::TickIcon(), Place::At({0.5f, 0}, {-160, 130}, {160, 160}));
    // Bound to the AdsManager type rather than to a pointer, because that component is created by
    // the splash scene and this builder has no object to point at. It is registered ahead of the
    // closing of the dialog.
    yes->onClick.AddPersistentInstanceListener<shell::AdsManager>("ShowVideoReward");
    yes->onClick.AddPersistentListener(manager, "ClosePopUpMenu", ObjectArgument(dialog));
    RoundButton(buttons, "ButtonNo", p::Red, art::CloseIcon(), Place::At({0.5f, 0}, {160, 130}, {160, 160}))
        ->onClick.AddPersistentListener(manager, "ClosePopUpMenu", ObjectArgument(dialog));
}

// Works in two passes. The first asks for every picture and plate in one batch and drops the
// results, as only the filled cache matters; the second builds the buttons and asks for the same
// pictures again.
void MiniGameButtons(shell::MenuManager* manager, Transform* canvas) {
    std::vector<std::function<void()>> icons;
    for (const MiniGameButton& game : kMiniGames) {
        // Capturing by reference is fine after the loop has moved on, because game refers to an
        // element of kMiniGames, which lives as long as the program.
        icons.push_back([&game] { art::MiniGameIcon(game.picture); });
        icons.push_back([&game] {
            const Vector2 size = PlateSize(game.label);
            art::LabelPlate(size.x, size.y);
        });
    }
    art::DrawTogether(icons);
    Transform* buttons = UiObject("Buttons", canvas, Place::Fill())->transform();
    for (size_t i = 0; i < kMiniGames.size(); ++i) {
        const MiniGameButton& game = kMiniGames[i];
        // Four columns 400 apart. For i = 5 the column is 1, so x is -600 + 400 = -200, and y is
        // -230 for the lower row.
        const Vector2 at{-600.0f + 400.0f * static_cast<float>(i % 4), i < 4 ? 170.0f : -230.0f};
        engine::Button* button =
            LabelledButton(game.name, buttons, art::MiniGameIcon(game.picture), Place::At({0.5f, 0.5f}, at, {300, 300}),
                           {game.label, kLabelSize, p::Ink, Place::At({0.5f, 0}, kLabelAt, {400, 70})});
        LabelPlate(button->transform(), game.label);
        ClickSound(button);
        button->onClick.AddPersistentListener(manager, "LoadSceneWithTransition", std::string(game.firstScene));
        button->gameObject()->AddComponent<engine::Animator>(PressAnimation());
        // The scales join up, 1 to 0.92 and back to 1, so a full press shows no jump. The names
        // must match the states in PressAnimation.
        button->gameObject()->AddComponent<AnimatedPose>()->poses = {AnimatedPose::Scale("Normal", 1, 1),
                                                                     AnimatedPose::Scale("Pressed", 1, 0.92f),
                                                                     AnimatedPose::Scale("Released", 0.92f, 1)};
        // This class also supplies the parameter names that PressAnimation is built with, so the
        // two cannot drift apart.
        button->gameObject()->AddComponent<shell::ButtonControll>();
    }
}

void MainMenu(shell::MenuManager* manager, Transform* canvas) {
    Transform* holder = UiPath(canvas, "Menus/MainMenu/ButtonsHolder/AnimationHolder")->transform();
    Transform* settings = UiObject("SettingsMenuHomeScene", holder, Place::Fill())->transform();
    engine::Button* sound =
        RoundButton(settings, "ButtonSound", p::Blue, art::SoundIcon(), Place::At({1, 1}, {-120, -120}, {150, 150}));
    sound->onClick.AddPersistentListener(manager, "ToggleSound");
    manager->soundButton = sound->gameObject();
    // A red stroke over the speaker. It starts inactive, so the button first shows the sound as
    // on.
    UiImage("SoundOffIcon", sound->transform(), art::SoundOffMark(), Place::Fill())->gameObject()->SetActive(false);

    RoundButton(holder, "ButtonInfo", p::Orange, art::InfoIcon(), Place::At({0, 1}, {120, -120}, {150, 150}))
        ->onClick.AddPersistentListener(manager, "ShowPopUpMessageCustomMessageText",
                                        std::string("Tap a picture to play!"));
    // The dialog is found by path from the manager's own object, so PopUps has to be a child of
    // that object and VideoDialog must have run before this.
    RoundButton(holder, "ButtonVideo", p::Purple, art::VideoIcon(), Place::At({0, 1}, {290, -120}, {150, 150}))
        ->onClick.AddPersistentListener(manager, "ShowPopUpMenu",
                                        ObjectArgument(manager->transform()->Find("PopUps/PopUpDialog")->gameObject()));
    RoundButton(holder, "ButtonPrivacy", p::Grey, art::PrivacyIcon(), Place::At({0, 0}, {110, 110}, {130, 130}))
        ->onClick.AddPersistentListener(manager, "OpenPPLink");
}

}  // namespace

// Every helper hangs its objects from the same canvas, so the order of the calls is also the order
// of drawing, apart from the pop-ups, which are moved afterwards.
void BuildMapScene() {
    const SceneFrame frame = MenuSceneFrame(p::Grass);
    shell::MenuManager* manager = frame.menuManager;
    Transform* c = frame.canvas->transform();
    UiImage("Background", c, art::MapBackground(), Place::Fill());
    MiniGameButtons(manager, c);
    // Made ahead of the main menu, whose video button needs the dialog, although it is to be drawn
    // above that menu.
    Transform* popUps = UiObject("PopUps", c, Place::Fill())->transform();
    MessagePopUp(manager, popUps);
    VideoDialog(manager, popUps);
    MainMenu(manager, c);
    DailyRewardPanel(c);
    // Lifts the pop-ups over the main menu and the daily-reward panel, both created after them.
    // The loading holder and the click blocker are added below this line so that they end up above
    // the pop-ups in turn.
    popUps->SetAsLastSibling();
    LoadingHolder(manager, c, art::SplashBackground());
    BlockAll(c);

    GameObject::Create("MapScene")->AddComponent<shell::MapScene>();
}

}  // namespace scenes
