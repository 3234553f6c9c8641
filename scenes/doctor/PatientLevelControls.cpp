#include <string>

#include "doctor/AnimEventsEyeExamination.h"
#include "doctor/LevelManager.h"
#include "doctor/SoundManagerEyeExamination.h"
#include "doctor/VideoItem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "scenes/doctor/DoctorArt.h"
#include "scenes/doctor/PatientLevelParts.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/MenuPopUp.h"
#include "scenes/kit/SceneBuilder.h"
#include "scenes/kit/art/AnimatedPose.h"
#include "scenes/kit/art/Palette.h"
#include "shell/MenuManager.h"
#include "shell/SoundSettings.h"
#include "shell/VideoRewardButton.h"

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

// The offer of the locked tool: WATCH plays a rewarded video, whose reward unlocks the tool; without a video
// ready it says so.
GameObject* VideoOfferPopUp(Transform* popUps, shell::MenuManager* menus, ::doctor::VideoItem& lockedTool) {
    const PopUp made = MenuPopUp(popUps, "PopUpVideoReward",
                                 {{0, 0, 0, 0.6f}, RoundedBox(kMessageSize, 60), kMessageSize, {0, 0}, pal::White});
    UiText("Text", made.body, "WATCH A VIDEO TO OPEN THE TOOTH PAINT?", Place::At({0.5f, 1}, {0, -120}, {1000, 160}),
           48, pal::Ink);
    const engine::Value offer(engine::Ref<engine::Object>(made.popUp));
    engine::Button* watch =
        Labelled("ButtonWatch", made.body, Place::At({0.5f, 0}, {-170, 100}, {300, 120}), "WATCH", pal::Green);
    auto* video = watch->gameObject()->AddComponent<shell::VideoRewardButton>();
    video->menuManager = menus;
    video->messagePopUp = MessagePopUp(popUps, menus, "PopUpNoVideo", "NO VIDEO RIGHT NOW. TRY AGAIN LATER!");
    video->onRewarded.AddPersistentListener(&lockedTool, "UnlockVideoItem");
    watch->onClick.AddPersistentListener(menus, "ClosePopUpMenu", offer);
    watch->onClick.AddPersistentListener(video, "Offer");
    engine::Button* no =
        Labelled("ButtonNo", made.body, Place::At({0.5f, 0}, {170, 100}, {300, 120}), "NO", pal::Orange);
    no->onClick.AddPersistentListener(menus, "ClosePopUpMenu", offer);
    return made.popUp;
}

// A round button of the controls, with the click sound; its picture goes on top.
engine::Button* RoundButton(const std::string& name, Transform* parent, const Place& place, engine::Color color) {
    engine::Button* button = UiButton(name, parent, OutlinedDisc(), place);
    button->GetComponent<engine::Image>()->SetColor(color);
    ClickSound(button);
    return button;
}

// A round switch of the settings: its picture, and the red stroke over it (named for the settings panel)
// that shows while it is off.
engine::Button* Switch(const std::string& name, Transform* panel, float x, std::shared_ptr<engine::Sprite> picture,
                       const std::string& offMark) {
    engine::Button* button = RoundButton(name, panel, Place::At({0.5f, 0.5f}, {x, 0}, {130, 130}), pal::Blue);
    UiImage("Picture", button->transform(), std::move(picture), Place::At({0.5f, 0.5f}, {}, {90, 90}))->raycastTarget =
        false;
    engine::Image* off = UiImage(offMark, button->transform(), OffStroke(), Place::At({0.5f, 0.5f}, {}, {110, 110}));
    off->raycastTarget = false;
    off->SetEnabled(false);
    return button;
}

// The settings along the top: the cog lets a strip down with the sound and music switches and a close button;
// the strip grows in with "OpenSettings" and shrinks away with "CloseSettings". The doctor's sounds follow the
// sound switch at once.
void BuildSettings(Transform* top, LevelManager& controller, ::doctor::SoundManagerEyeExamination& sounds) {
    GameObject* holder = UiObject("SettingsButtonHolder", top, Place::Fill());
    GameObject* panel = UiImage("SettingsPanel", holder->transform(), RoundedBox({620, 170}, 50),
                                Place::At({0.5f, 1}, {0, -100}, {620, 170}), pal::Cream)
                            ->gameObject();
    panel->AddComponent<engine::Animator>(engine::AnimatorControllerBuilder("Settings")
                                              .State("SettingsClosed", 0.3f)
                                              .State("OpenSettings", 0.3f)
                                              .State("CloseSettings", 0.3f)
                                              .Build());
    panel->AddComponent<art::AnimatedPose>()->poses = {art::AnimatedPose::Scale("SettingsClosed", 0, 0),
                                                       art::AnimatedPose::Scale("OpenSettings", 0, 1),
                                                       art::AnimatedPose::Scale("CloseSettings", 1, 0)};
    auto* switches = panel->AddComponent<shell::SoundSettings>();
    engine::Button* sound = Switch("ButtonSound", panel->transform(), -190, Speaker(), "SoundOnOff");
    sound->onClick.AddPersistentListener(switches, "SoundOnOff");
    sound->onClick.AddPersistentListener(&sounds, "FollowSoundSettings");
    Switch("ButtonMusic", panel->transform(), 0, MusicNote(), "MusicOnOff")
        ->onClick.AddPersistentListener(switches, "MusicOnOff");
    Labelled("ButtonCloseSettings", panel->transform(), Place::At({0.5f, 0.5f}, {190, 0}, {150, 110}), "OK", pal::Green)
        ->onClick.AddPersistentListener(&controller, "CloseSettings");
    engine::Button* cog =
        RoundButton("ButtonSettings", holder->transform(), Place::At({1, 1}, {-280, -115}, {140, 140}), pal::Grey);
    UiImage("Cog", cog->transform(), Cog(), Place::At({0.5f, 0.5f}, {}, {100, 100}))->raycastTarget = false;
    cog->onClick.AddPersistentListener(&controller, "OpenSettings");
    controller.settingsButtonHolder = holder;
}

// The hand-turn button: its arrow turns over with the hand, one way and then back.
void BuildTurnHand(Transform* top, LevelManager& controller) {
    engine::Button* turn = RoundButton("ButtonTurnHand", top, Place::At({1, 1}, {-120, -115}, {140, 140}), pal::Purple);
    turn->onClick.AddPersistentListener(&controller, "ToggleTurnHandButton");
    engine::Image* arrow = UiImage("Arrow", turn->transform(), TurnArrow(), Place::At({0.5f, 0.5f}, {}, {110, 110}));
    arrow->raycastTarget = false;
    controller.handAnimator =
        arrow->gameObject()->AddComponent<engine::Animator>(engine::AnimatorControllerBuilder("TurnHand")
                                                                .State("BackToFrontTurn", 0.3f)
                                                                .Event(0, "PlayButtonClickSound", 0)
                                                                .State("FrontToBackTurn", 0.3f)
                                                                .Event(0, "PlayButtonClickSound", 0)
                                                                .Build());
    // Its turns mark the press for the button's sound (the button itself plays the click).
    arrow->gameObject()->AddComponent<::doctor::AnimEventsEyeExamination>();
    using Pose = art::AnimatedPose::Pose;
    arrow->gameObject()->AddComponent<art::AnimatedPose>()->poses = {
        Pose{"FrontToBackTurn", Pose::Kind::Scale, {1, 1, 1}, {-1, 1, 1}},
        Pose{"BackToFrontTurn", Pose::Kind::Scale, {-1, 1, 1}, {1, 1, 1}}};
}

}  // namespace

engine::Button* Labelled(const std::string& name, Transform* parent, const Place& place, const std::string& label,
                         engine::Color color, int fontSize) {
    engine::Button* button = LabelledButton(name, parent, OutlinedBox(place.size, 40), place, {label, fontSize}, color);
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
                        ::doctor::VideoItem& lockedTool, ::doctor::SoundManagerEyeExamination& sounds) {
    BuildSettings(top, controller, sounds);
    // The hand-turn button turns the patient round in the clothes.
    BuildTurnHand(top, controller);
    controller.showVideoRewardPopup = VideoOfferPopUp(popUps, menus, lockedTool);

    // At the end, the photo of the healed patient, and the next patient. The photo's holder fades in when
    // the last phase is reached; the photo's own press puts it away.
    GameObject* photoHolder = UiObject("PhotoHolder", top, Place::Fill());
    photoHolder->AddComponent<engine::CanvasGroup>();
    auto* comes = photoHolder->AddComponent<art::AnimatedPose>();
    comes->animator = controller.phasesAnimator;
    comes->poses = {art::AnimatedPose::Fade("Phases", 0, 0), art::AnimatedPose::Fade("TreatmentDone", 0, 1)};
    engine::Button* camera = Labelled("ButtonCamera", photoHolder->transform(),
                                      Place::At({1, 0}, {-230, 430}, {380, 130}), "PHOTO", pal::Purple, 48);
    camera->gameObject()->AddComponent<engine::CanvasGroup>();
    camera->onClick.AddPersistentListener(&controller, "CameraButtonPhaseClicked");
    // The photo is taken with the sticker where the child put it: from then on it stays there.
    camera->onClick.AddPersistentListener(&controller, "DeactivateOuterItemsMovement");
    controller.cameraPhaseButton = camera->gameObject();
    engine::Button* next =
        Labelled("NextPatientButton", top, Place::At({1, 0}, {-230, 280}, {380, 130}), "NEXT PATIENT", pal::Blue, 48);
    next->onClick.AddPersistentListener(&controller, "NextPatientButtonClicked");
    next->gameObject()->SetActive(false);
    controller.nextPatientButton = next->gameObject();
}

}  // namespace scenes::doctor
