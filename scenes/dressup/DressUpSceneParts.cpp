#include "scenes/dressup/DressUpSceneParts.h"

#include "dressup/SoundManagerPackingAndDressUp.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/dressup/DressUpArt.h"
#include "scenes/kit/TransitionCurtain.h"
#include "scenes/kit/art/AnimatedPose.h"
#include "scenes/kit/art/Palette.h"
#include "scenes/shell/ShellArt.h"
#include "shell/BlockClicks.h"
#include "shell/Menu.h"
#include "shell/MenuManager.h"

namespace scenes::dressup {

namespace {

namespace p = ::scenes::art::palette;
using engine::GameObject;
using engine::Transform;

engine::Value ObjectArgument(GameObject* object) { return engine::Value(engine::Ref<engine::Object>(object)); }

engine::AudioSource* Sound(GameObject* holder, const char* name, float seconds) {
    auto* source = GameObject::Create(name, holder->transform())->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    source->clip = engine::AudioClip::Create(name, seconds);
    return source;
}

void SoundManager() {
    GameObject* holder = GameObject::Create("SoundManagerPackingAndDressUp");
    auto* manager = holder->AddComponent<::dressup::SoundManagerPackingAndDressUp>();
    manager->levelFinished = Sound(holder, "levelFinished", 1.5f);
    manager->badgeEarned = Sound(holder, "badgeEarned", 1.0f);
    manager->changeClothes = Sound(holder, "changeClothes", 0.4f);
    manager->itemInPlace = Sound(holder, "itemInPlace", 0.5f);
}

}  // namespace

PortraitScene PortraitSceneFrame(engine::Color wall, bool shelf) {
    MainCamera(wall);
    EventSystem();
    TransitionCurtain();
    SoundManager();
    GameObject* canvas = UiCanvas("Canvas", kPortraitResolution);
    auto* menus = canvas->AddComponent<shell::MenuManager>();
    UiImage("Background", canvas->transform(), art::dressup::RoomBackground(wall, shelf), Place::Fill())
        ->raycastTarget = false;
    Transform* popUps = UiObject("PopUps", canvas->transform(), Place::Fill())->transform();
    return {canvas, menus, popUps};
}

void FinishCanvas(const PortraitScene& scene) {
    scene.popUps->SetAsLastSibling();
    GameObject* panel =
        UiImage("BlockAll", scene.canvas->transform(), nullptr, Place::Fill(), {0, 0, 0, 0})->gameObject();
    panel->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
    panel->AddComponent<shell::BlockClicks>();
}

Transform* PopUpBody(const PortraitScene& scene, const std::string& name, engine::Vector2 bodySize) {
    GameObject* popUp = UiImage(name, scene.popUps, nullptr, Place::Fill(), {0, 0, 0, 0.45f})->gameObject();
    auto* animator = popUp->AddComponent<engine::Animator>(MenuPanelAnimation());
    popUp->AddComponent<shell::Menu>();
    GameObject* holder = UiObject("AnimationHolder", popUp->transform(), Place::Fill());
    auto* pose = holder->AddComponent<art::AnimatedPose>();
    pose->animator = animator;
    pose->poses = {art::AnimatedPose::Scale("Open", 0.6f, 1.0f), art::AnimatedPose::Scale("Closed", 1.0f, 0.6f)};
    Transform* body =
        UiImage("Body", holder->transform(), art::PanelPicture(), Place::At({0.5f, 0.5f}, {}, bodySize))->transform();
    popUp->SetActive(false);
    return body;
}

engine::Button* IconButton(Transform* parent, const std::string& name, engine::Color color,
                           std::shared_ptr<engine::Sprite> icon, const Place& place) {
    engine::Button* button = UiButton(name, parent, art::RoundButton(color), place);
    UiImage("Icon", button->transform(), std::move(icon), Place::Fill())->raycastTarget = false;
    return button;
}

void VideoPopUps(const PortraitScene& scene) {
    const engine::Vector2 size{900, 600};
    Transform* message = PopUpBody(scene, "PopUpMessage", size);
    UiText("TextHeader", UiPath(message, "HeaderHolder")->transform(), "Oh!",
           Place::At({0.5f, 1}, {0, -80}, {800, 110}), 64, p::White);
    UiText("TextMessage", UiPath(message, "ContentHolder/TextBG")->transform(),
           "No video is ready just now. Try again later!", Place::At({0.5f, 0.5f}, {0, -20}, {780, 300}), 46, p::Ink);
    GameObject* messagePopUp = message->parent()->parent()->gameObject();
    IconButton(message, "ButtonClose", p::Red, art::CloseIcon(), Place::At({1, 1}, {-20, -20}, {120, 120}))
        ->onClick.AddPersistentListener(scene.menuManager, "ClosePopUpMenu", ObjectArgument(messagePopUp));

    Transform* dialog = PopUpBody(scene, "PopUpDialogWatchVideo", size);
    GameObject* dialogPopUp = dialog->parent()->parent()->gameObject();
    UiText("TextHeader", UiPath(dialog, "HeaderHolder")->transform(), "Locked",
           Place::At({0.5f, 1}, {0, -80}, {800, 110}), 64, p::White);
    UiText("TextMessage", UiPath(dialog, "ContentHolder/TextBG")->transform(), "Watch a short video to open it?",
           Place::At({0.5f, 0.5f}, {0, 20}, {780, 200}), 46, p::Ink);
    Transform* buttons = UiPath(dialog, "ButtonsHolder")->transform();
    // The offer itself is attached by the character whose item was tapped.
    IconButton(buttons, "ButtonYes", p::Green, art::TickIcon(), Place::At({0.5f, 0}, {-160, 130}, {160, 160}))
        ->onClick.AddPersistentListener(scene.menuManager, "ClosePopUpMenu", ObjectArgument(dialogPopUp));
    IconButton(buttons, "ButtonNo", p::Red, art::CloseIcon(), Place::At({0.5f, 0}, {160, 130}, {160, 160}))
        ->onClick.AddPersistentListener(scene.menuManager, "ClosePopUpMenu", ObjectArgument(dialogPopUp));
}

void HomeButton(const PortraitScene& scene) {
    engine::Button* home = UiButton("ButtonHome", scene.canvas->transform(), art::RoundButton(p::Orange),
                                    Place::At({0, 1}, {120, -120}, {150, 150}));
    UiText("Label", home->transform(), "MAP", Place::Fill(), 40, p::White)->raycastTarget = false;
    home->onClick.AddPersistentListener(scene.menuManager, "LoadSceneWithTransition", std::string("MapScene"));
}

}  // namespace scenes::dressup
