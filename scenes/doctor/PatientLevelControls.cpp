#include <string>

#include "doctor/LevelManager.h"
#include "doctor/VideoItem.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "scenes/doctor/DoctorArt.h"
#include "scenes/doctor/PatientLevelParts.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/MenuPopUp.h"
#include "scenes/kit/SceneBuilder.h"
#include "scenes/kit/art/Palette.h"
#include "shell/MenuManager.h"

namespace scenes::doctor {

namespace {

using ::doctor::LevelManager;
using engine::GameObject;
using engine::Transform;
using namespace ::scenes::art::doctor;
namespace pal = ::scenes::art::palette;

constexpr engine::Vector2 kMessageSize{1100, 520};

engine::Button* CloseButton(Transform* body, shell::MenuManager* menus, GameObject* popUp, const std::string& label) {
    engine::Button* close =
        Labelled("ButtonClose", body, Place::At({0.5f, 0}, {0, 100}, {260, 120}), label, pal::Green);
    close->onClick.AddPersistentListener(menus, "ClosePopUpMenu", engine::Value(engine::Ref<engine::Object>(popUp)));
    return close;
}

// The offer of the locked tool: watching the video unlocks it.
GameObject* VideoOfferPopUp(Transform* popUps, shell::MenuManager* menus, ::doctor::VideoItem& lockedTool) {
    const PopUp made = MenuPopUp(popUps, "PopUpVideoReward",
                                 {{0, 0, 0, 0.6f}, RoundedBox(kMessageSize, 60), kMessageSize, {0, 0}, pal::White});
    UiText("Text", made.body, "WATCH A VIDEO TO OPEN THE TOOTH PAINT?", Place::At({0.5f, 1}, {0, -120}, {1000, 160}),
           48, pal::Ink);
    engine::Button* watch =
        Labelled("ButtonWatch", made.body, Place::At({0.5f, 0}, {-170, 100}, {300, 120}), "WATCH", pal::Green);
    watch->onClick.AddPersistentListener(&lockedTool, "UnlockVideoItem");
    watch->onClick.AddPersistentListener(menus, "ClosePopUpMenu",
                                         engine::Value(engine::Ref<engine::Object>(made.popUp)));
    engine::Button* no =
        Labelled("ButtonNo", made.body, Place::At({0.5f, 0}, {170, 100}, {300, 120}), "NO", pal::Orange);
    no->onClick.AddPersistentListener(menus, "ClosePopUpMenu", engine::Value(engine::Ref<engine::Object>(made.popUp)));
    return made.popUp;
}

}  // namespace

engine::Button* Labelled(const std::string& name, Transform* parent, const Place& place, const std::string& label,
                         engine::Color color, int fontSize) {
    engine::Button* button = LabelledButton(name, parent, RoundedBox(place.size, 40), place, {label, fontSize}, color);
    ClickSound(button);
    return button;
}

GameObject* MessagePopUp(Transform* popUps, shell::MenuManager* menus, const std::string& name,
                         const std::string& text) {
    const PopUp made =
        MenuPopUp(popUps, name, {{0, 0, 0, 0.6f}, RoundedBox(kMessageSize, 60), kMessageSize, {0, 0}, pal::White});
    UiText("Text", made.body, text, Place::At({0.5f, 1}, {0, -120}, {1000, 160}), 48, pal::Ink);
    CloseButton(made.body, menus, made.popUp, "OK");
    return made.popUp;
}

void BuildLevelControls(Transform* top, Transform* popUps, shell::MenuManager* menus, LevelManager& controller,
                        ::doctor::VideoItem& lockedTool) {
    // The hand-turn button turns the patient round in the clothes.
    UiButton("ButtonTurnHand", top, TurnArrow(), Place::At({1, 1}, {-110, -90}, {140, 140}))
        ->onClick.AddPersistentListener(&controller, "ToggleTurnHandButton");
    controller.showVideoRewardPopup = VideoOfferPopUp(popUps, menus, lockedTool);

    // At the end, the photo of the healed patient first, then the next patient.
    engine::Button* camera =
        Labelled("ButtonCamera", top, Place::At({1, 0}, {-230, 430}, {380, 130}), "PHOTO", pal::Purple, 48);
    camera->gameObject()->AddComponent<engine::CanvasGroup>();
    camera->onClick.AddPersistentListener(&controller, "CameraButtonPhaseClicked");
    controller.cameraPhaseButton = camera->gameObject();
    engine::Button* next =
        Labelled("NextPatientButton", top, Place::At({1, 0}, {-230, 280}, {380, 130}), "NEXT PATIENT", pal::Blue, 48);
    next->onClick.AddPersistentListener(&controller, "NextPatientButtonClicked");
    next->gameObject()->SetActive(false);
    controller.nextPatientButton = next->gameObject();
}

}  // namespace scenes::doctor
