/*
 * Builds the parts that frame an upright scene: camera, sounds, canvas, buttons and pop-ups. A
 * scene calls PortraitSceneFrame first and hands the PortraitScene it returns to the builders that
 * need its canvas, its pop-up layer or its MenuManager. FinishCanvas comes last, because it
 * settles what lies on top. Clicks are bound by method name, so renaming a bound method means
 * changing its string here too.
 */
#include "scenes/dressup/DressUpSceneParts.h"

#include "dressup/SoundManagerPackingAndDressUp.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/dressup/DressUpArt.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/ClickBlocker.h"
#include "scenes/kit/MenuPopUp.h"
#include "scenes/kit/SoundSource.h"
#include "scenes/kit/TransitionCurtain.h"
#include "scenes/kit/art/Palette.h"
#include "scenes/shell/ShellArt.h"
#include "shell/MenuManager.h"

namespace scenes::dressup {

namespace {

namespace p = ::scenes::art::palette;
using engine::GameObject;
using engine::Transform;

// Wraps the object as a reference to the base class Object, the form in which a listener carries
// it as its fixed argument.
engine::Value ObjectArgument(GameObject* object) { return engine::Value(engine::Ref<engine::Object>(object)); }

// Each source is created under the manager's object and stored in the field of the same name.
void SoundManager() {
    GameObject* holder = GameObject::Create("SoundManagerPackingAndDressUp");
    auto* manager = holder->AddComponent<::dressup::SoundManagerPackingAndDressUp>();
    manager->levelFinished = SoundSource(holder->transform(), "levelFinished", 1.5f);
    manager->badgeEarned = SoundSource(holder->transform(), "badgeEarned", 1.0f);
    manager->changeClothes = SoundSource(holder->transform(), "changeClothes", 0.4f);
    manager->itemInPlace = SoundSource(holder->transform(), "itemInPlace", 0.5f);
}

}  // namespace

PortraitScene PortraitSceneFrame(engine::Color wall, float floorTop, bool shelf) {
    MainCamera(wall);
    EventSystem();
    TransitionCurtain();
    SoundManager();
    GameObject* canvas = UiCanvas("Canvas", kPortraitResolution);
    auto* menus = canvas->AddComponent<shell::MenuManager>();
    // Made before the canvas's other pictures, so that they are drawn over it.
    UiImage("Background", canvas->transform(), art::dressup::RoomBackground(wall, floorTop, shelf), Place::Fill())
        ->raycastTarget = false;
    Transform* popUps = UiObject("PopUps", canvas->transform(), Place::Fill())->transform();
    return {canvas, menus, popUps};
}

// The order of the two steps counts. PopUps was made early, so buttons added since would cover it
// until it moves to the end; the blocker is added after that move, or the pop-ups would lie above
// it.
void FinishCanvas(const PortraitScene& scene) {
    scene.popUps->SetAsLastSibling();
    BlockAll(scene.canvas->transform());
}

// Returns the innermost part, so that callers can put content straight into it. The pop-up's own
// object is two parents up, past AnimationHolder.
Transform* PopUpBody(const PortraitScene& scene, const std::string& name, engine::Vector2 bodySize) {
    PopUpLook look;
    look.body = art::PanelPicture();
    look.bodySize = bodySize;
    return MenuPopUp(scene.popUps, name, look).body;
}

engine::Button* IconButton(Transform* parent, const std::string& name, engine::Color color,
                           std::shared_ptr<engine::Sprite> icon, const Place& place) {
    engine::Button* button = UiButton(name, parent, art::RoundButton(color), place);
    UiImage("Icon", button->transform(), std::move(icon), Place::Fill())->raycastTarget = false;
    // Bound here, ahead of the listeners that the caller adds to the returned button.
    ClickSound(button);
    return button;
}

void VideoPopUps(const PortraitScene& scene) {
    const engine::Vector2 size{900, 600};
    Transform* message = PopUpBody(scene, "PopUpMessage", size);
    UiText("TextHeader", UiPath(message, "HeaderHolder")->transform(), "Oh!",
           Place::At({0.5f, 1}, {0, -80}, {800, 110}), 64, p::White);
    UiText("TextMessage", UiPath(message, "ContentHolder/TextBG")->transform(),
           "No video is ready just now. Try again later!", Place::At({0.5f, 0.5f}, {0, -20}, {780, 300}), 46, p::Ink);
    // The body's parent is AnimationHolder, and the parent of that is the pop-up itself, the
    // object to be closed.
    GameObject* messagePopUp = message->parent()->parent()->gameObject();
    IconButton(message, "ButtonClose", p::Red, art::CloseIcon(), Place::At({1, 1}, {-20, -20}, {120, 120}))
        ->onClick.AddPersistentListener(scene.menuManager, "ClosePopUpMenu", ObjectArgument(messagePopUp));

    Transform* dialog = PopUpBody(scene, "PopUpDialogWatchVideo", size);
    GameObject* dialogPopUp = dialog->parent()->parent()->gameObject();
    UiText("TextHeader", UiPath(dialog, "HeaderHolder")->transform(), "Locked",
           Place::At({0.5f, 1}, {0, -80}, {800, 110}), 64, p::White);
    UiText("TextMessage", UiPath(dialog, "ContentHolder/TextBG")->transform(), "Watch a short video to open it?",
           Place::At({0.5f, 0.5f}, {0, 20}, {780, 200}), 46, p::Ink);
    // The two buttons are 160 wide and centred at -160 and 160, which leaves a gap of 160 between
    // them.
    Transform* buttons = UiPath(dialog, "ButtonsHolder")->transform();
    // The offer itself is attached by the character whose item was tapped.
    IconButton(buttons, "ButtonYes", p::Green, art::TickIcon(), Place::At({0.5f, 0}, {-160, 130}, {160, 160}))
        ->onClick.AddPersistentListener(scene.menuManager, "ClosePopUpMenu", ObjectArgument(dialogPopUp));
    // Either answer closes the dialog; this one has no other effect bound here.
    IconButton(buttons, "ButtonNo", p::Red, art::CloseIcon(), Place::At({0.5f, 0}, {160, 130}, {160, 160}))
        ->onClick.AddPersistentListener(scene.menuManager, "ClosePopUpMenu", ObjectArgument(dialogPopUp));
}

// The centre lies 120 from the left and top edges and the button is 150 wide, so its rim keeps 120
// - 75 = 45 from both.
void HomeButton(const PortraitScene& scene) {
    engine::Button* home = LabelledButton("ButtonHome", scene.canvas->transform(), art::RoundButton(p::Orange),
                                          Place::At({0, 1}, {120, -120}, {150, 150}), {"MAP", 40});
    ClickSound(home);
    // The scene's name travels with the listener as its string argument.
    home->onClick.AddPersistentListener(scene.menuManager, "LoadSceneWithTransition", std::string("MapScene"));
}

}  // namespace scenes::dressup
