#include <array>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/kit/SceneBuilder.h"
#include "scenes/kit/TransitionCurtain.h"
#include "scenes/kit/art/AnimatedPose.h"
#include "scenes/kit/art/Palette.h"
#include "scenes/shell/MiniGameIcons.h"
#include "scenes/shell/ShellArt.h"
#include "scenes/shell/ShellScenes.h"
#include "shell/AdsManager.h"
#include "shell/BlockClicks.h"
#include "shell/MapScene.h"
#include "shell/Menu.h"
#include "shell/MenuManager.h"
#include "shell/SoundManager.h"

namespace scenes {

namespace {

namespace p = art::palette;
using art::AnimatedPose;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;

struct MiniGameButton {
    const char* name;
    const char* label;
    art::MiniGame picture;
    const char* firstScene;
};

constexpr std::array<MiniGameButton, 8> kMiniGames{{
    {"ButtonClassroom", "Classroom", art::MiniGame::Classroom, "HomeScene"},
    {"ButtonBusWash", "Bus Wash", art::MiniGame::BusWash, "SchoolBusCleanUpScene"},
    {"ButtonDoctor", "Doctor", art::MiniGame::Doctor, "MainScene"},
    {"ButtonPacking", "Packing", art::MiniGame::Packing, "PackingHome"},
    {"ButtonKitchen", "Kitchen", art::MiniGame::Kitchen, "SchoolLunchScene"},
    {"ButtonArtSchool", "Art School", art::MiniGame::ArtSchool, "ArtSchoolScene"},
    {"ButtonSchoolTests", "School Tests", art::MiniGame::SchoolTests, "SchoolTestScene"},
    {"ButtonConnectLines", "Connect Lines", art::MiniGame::ConnectLines, "ConnectLinesScene"},
}};

engine::Value ObjectArgument(GameObject* object) { return engine::Value(engine::Ref<engine::Object>(object)); }

// The click of the run's global sound, when the run has one.
void ClickSound(engine::Button* button) {
    if (shell::SoundManager* sound = shell::SoundManager::Instance())
        button->onClick.AddPersistentListener(sound, "Play_ButtonClick");
}

std::shared_ptr<const engine::AnimatorController> LoadingAnimation() {
    static const auto controller = engine::AnimatorControllerBuilder("Loading")
                                       .State("Hidden", 1.0f)
                                       .Loop()
                                       .State("LoadingArriving", 1.0f)
                                       .State("LoadingShown", 1.0f)
                                       .Loop()
                                       .State("LoadingDeparting", 1.0f)
                                       .Transition("LoadingArriving", "LoadingShown")
                                       .ExitTime(1.0f)
                                       .Transition("LoadingDeparting", "Hidden")
                                       .ExitTime(1.0f)
                                       .Build();
    return controller;
}

// A pop-up panel: a dimmed full-screen back that catches the touches behind it and a body that pops in.
GameObject* PopUp(Transform* popUps, const std::string& name) {
    GameObject* popUp = UiImage(name, popUps, nullptr, Place::Fill(), {0, 0, 0, 0.45f})->gameObject();
    auto* animator = popUp->AddComponent<engine::Animator>(MenuPanelAnimation());
    popUp->AddComponent<shell::Menu>();
    GameObject* holder = UiObject("AnimationHolder", popUp->transform(), Place::Fill());
    auto* pose = holder->AddComponent<AnimatedPose>();
    pose->animator = animator;
    pose->poses = {AnimatedPose::Scale("Open", 0.6f, 1.0f), AnimatedPose::Scale("Closed", 1.0f, 0.6f)};
    UiImage("Body", holder->transform(), art::PanelPicture(), Place::At({0.5f, 0.5f}, {0, 0}, {960, 640}));
    popUp->SetActive(false);
    return popUp;
}

engine::Button* RoundButton(Transform* parent, const std::string& name, engine::Color color,
                            std::shared_ptr<engine::Sprite> icon, const Place& place) {
    engine::Button* button = UiButton(name, parent, art::RoundButton(color), place);
    UiImage("Icon", button->transform(), std::move(icon), Place::Fill())->raycastTarget = false;
    ClickSound(button);
    return button;
}

void MessagePopUp(shell::MenuManager* manager, Transform* popUps) {
    GameObject* popUp = PopUp(popUps, "PopUpMessage");
    Transform* body = popUp->transform()->Find("AnimationHolder/Body");
    UiText("TextHeader", UiPath(body, "HeaderHolder")->transform(), "Hello!",
           Place::At({0.5f, 1}, {0, -80}, {800, 110}), 64, p::White);
    UiText("TextMessage", UiPath(body, "ContentHolder/TextBG")->transform(), "",
           Place::At({0.5f, 0.5f}, {0, -20}, {820, 300}), 48, p::Ink);
    RoundButton(body, "ButtonClose", p::Red, art::CloseIcon(), Place::At({1, 1}, {-20, -20}, {120, 120}))
        ->onClick.AddPersistentListener(manager, "ClosePopUpMenu", ObjectArgument(popUp));
}

void VideoDialog(shell::MenuManager* manager, Transform* popUps) {
    GameObject* dialog = PopUp(popUps, "PopUpDialog");
    Transform* body = dialog->transform()->Find("AnimationHolder/Body");
    UiText("TextHeader", UiPath(body, "HeaderHolder")->transform(), "Video", Place::At({0.5f, 1}, {0, -80}, {800, 110}),
           64, p::White);
    UiText("TextMessage", UiPath(body, "ContentHolder/TextBG")->transform(), "Watch a short video?",
           Place::At({0.5f, 0.5f}, {0, 20}, {820, 200}), 48, p::Ink);
    Transform* buttons = UiPath(body, "ButtonsHolder")->transform();
    engine::Button* yes =
        RoundButton(buttons, "ButtonYes", p::Green, art::TickIcon(), Place::At({0.5f, 0}, {-160, 130}, {160, 160}));
    if (shell::AdsManager* ads = shell::AdsManager::Instance())
        yes->onClick.AddPersistentListener(ads, "ShowVideoReward");
    yes->onClick.AddPersistentListener(manager, "ClosePopUpMenu", ObjectArgument(dialog));
    RoundButton(buttons, "ButtonNo", p::Red, art::CloseIcon(), Place::At({0.5f, 0}, {160, 130}, {160, 160}))
        ->onClick.AddPersistentListener(manager, "ClosePopUpMenu", ObjectArgument(dialog));
}

void MiniGameButtons(shell::MenuManager* manager, Transform* canvas) {
    Transform* buttons = UiObject("Buttons", canvas, Place::Fill())->transform();
    for (size_t i = 0; i < kMiniGames.size(); ++i) {
        const MiniGameButton& game = kMiniGames[i];
        const Vector2 at{-600.0f + 400.0f * static_cast<float>(i % 4), i < 4 ? 170.0f : -230.0f};
        engine::Button* button =
            UiButton(game.name, buttons, art::MiniGameIcon(game.picture), Place::At({0.5f, 0.5f}, at, {300, 300}));
        UiText("Label", button->transform(), game.label, Place::At({0.5f, 0}, {0, -40}, {400, 70}), 44, p::Ink);
        ClickSound(button);
        button->onClick.AddPersistentListener(manager, "LoadSceneWithTransition", std::string(game.firstScene));
    }
}

void MainMenu(shell::MenuManager* manager, Transform* canvas) {
    Transform* holder = UiPath(canvas, "Menus/MainMenu/ButtonsHolder/AnimationHolder")->transform();
    Transform* settings = UiObject("SettingsMenuHomeScene", holder, Place::Fill())->transform();
    engine::Button* sound =
        RoundButton(settings, "ButtonSound", p::Blue, art::SoundIcon(), Place::At({1, 1}, {-110, -110}, {150, 150}));
    sound->onClick.AddPersistentListener(manager, "ToggleSound");
    manager->soundButton = sound->gameObject();
    UiImage("SoundOffIcon", sound->transform(), art::SoundOffMark(), Place::Fill())->gameObject()->SetActive(false);

    RoundButton(holder, "ButtonInfo", p::Orange, art::InfoIcon(), Place::At({0, 1}, {110, -110}, {150, 150}))
        ->onClick.AddPersistentListener(manager, "ShowPopUpMessageCustomMessageText",
                                        std::string("Tap a picture to play!"));
    RoundButton(holder, "ButtonVideo", p::Purple, art::VideoIcon(), Place::At({0, 1}, {280, -110}, {150, 150}))
        ->onClick.AddPersistentListener(manager, "ShowPopUpMenu",
                                        ObjectArgument(manager->transform()->Find("PopUps/PopUpDialog")->gameObject()));
    RoundButton(holder, "ButtonPrivacy", p::Grey, art::PrivacyIcon(), Place::At({0, 0}, {110, 110}, {130, 130}))
        ->onClick.AddPersistentListener(manager, "OpenPPLink");
}

// The loading screen: a panel group whose first child slides in and out.
void LoadingHolder(shell::MenuManager* manager, Transform* canvas) {
    GameObject* holder = UiObject("LoadingHolder", canvas, Place::Fill());
    holder->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
    engine::Image* screen = UiImage("LoadingScreen", holder->transform(), art::SplashBackground(), Place::Fill());
    screen->gameObject()->AddComponent<engine::Animator>(LoadingAnimation());
    auto* pose = screen->gameObject()->AddComponent<AnimatedPose>();
    // Hidden above the screen of any landscape shape: matched halfway between width and height, the
    // canvas is at most sqrt(1920 x 1080) = 1440 units tall (on a square screen).
    const engine::Vector3 shown{0, 0, 0}, hidden{0, 1440, 0};
    pose->poses = {AnimatedPose::Move("Hidden", hidden, hidden), AnimatedPose::Move("LoadingArriving", hidden, shown),
                   AnimatedPose::Move("LoadingShown", shown, shown),
                   AnimatedPose::Move("LoadingDeparting", shown, hidden)};
    manager->loadingHolder = holder;
}

// A full-screen panel over everything that swallows touches while it blocks.
void BlockAll(Transform* canvas) {
    GameObject* panel = UiImage("BlockAll", canvas, nullptr, Place::Fill(), {0, 0, 0, 0})->gameObject();
    panel->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
    panel->AddComponent<shell::BlockClicks>();
}

}  // namespace

void BuildMapScene() {
    MainCamera(p::Grass);
    EventSystem();
    TransitionCurtain();

    GameObject* canvas = UiCanvas("Canvas", {1920, 1080});
    auto* manager = canvas->AddComponent<shell::MenuManager>();
    Transform* c = canvas->transform();
    UiImage("Background", c, art::MapBackground(), Place::Fill());
    MiniGameButtons(manager, c);
    Transform* popUps = UiObject("PopUps", c, Place::Fill())->transform();
    MessagePopUp(manager, popUps);
    VideoDialog(manager, popUps);
    MainMenu(manager, c);
    popUps->SetAsLastSibling();
    LoadingHolder(manager, c);
    BlockAll(c);

    GameObject::Create("MapScene")->AddComponent<shell::MapScene>();
}

}  // namespace scenes
