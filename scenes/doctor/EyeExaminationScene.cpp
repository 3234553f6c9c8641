#include <functional>
#include <string>
#include <vector>

#include "doctor/EyesExaminationGameManager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "scenes/doctor/DoctorScenes.h"
#include "scenes/doctor/DoctorSoundManager.h"
#include "scenes/doctor/EyeExamArt.h"
#include "scenes/doctor/EyeTestPopUps.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/SceneBuilder.h"
#include "scenes/kit/TransitionCurtain.h"
#include "scenes/kit/art/AnimatedPose.h"
#include "scenes/kit/art/CurtainArt.h"
#include "scenes/kit/art/Palette.h"
#include "scenes/kit/art/SpriteCache.h"
#include "scenes/shell/ShellArt.h"
#include "shell/MenuManager.h"

namespace scenes {

namespace {

namespace p = ::scenes::art::palette;
namespace pics = ::scenes::art::eyeexam;
using engine::GameObject;
using engine::Transform;
using ::scenes::art::AnimatedPose;

constexpr engine::Vector2 kUpright{1080, 1920};
// The examined child stands at the top, over the test pop-ups.
constexpr engine::Vector2 kChildAt{0, 540};
constexpr engine::Vector2 kChildSize{390, 520};
// Where the children's eyes are drawn, for the glasses' drop zone.
constexpr engine::Vector2 kEyesAt{0, kChildAt.y + kChildSize.y* pics::kChildEyesAboveMiddle};

// The room, the children, the curtain and the home button, and the pictures of every test (the finish button's
// among them), drawn together before the scene is built.
void DrawPictures() {
    std::vector<std::function<void()>> draws = eyeexam::TestPictureDraws(true);
    for (int i = 0; i < ::doctor::EyesExaminationGameManager::kCharacterCount; ++i)
        draws.push_back([i] { pics::Child(i); });
    for (auto* picture : {pics::RoomBackground, pics::Hand, art::CurtainPicture})
        draws.push_back([picture] { picture(); });
    draws.push_back([] { art::RoundButton(p::Orange); });
    art::DrawTogether(draws);
}

void Children(Transform* canvas) {
    Transform* holder = UiPath(canvas, ::doctor::EyesExaminationGameManager::kCharacterHolderPath)->transform();
    for (int i = 0; i < ::doctor::EyesExaminationGameManager::kCharacterCount; ++i) {
        engine::Image* child = UiImage(engine::Concat("Character", i), holder, pics::Child(i),
                                       Place::At({0.5f, 0.5f}, kChildAt, kChildSize));
        child->raycastTarget = false;
        child->gameObject()->SetActive(false);
    }
}

// Home (to the map) and the finish button that the end of the last test shows (back to the doctor's door).
void TopButtons(Transform* canvas, shell::MenuManager* menus) {
    Transform* top = UiObject("TopUI", canvas, Place::Fill())->transform();
    engine::Button* home = LabelledButton("ButtonHome", top, art::RoundButton(p::Orange),
                                          Place::At({0, 1}, {120, -120}, {150, 150}), {"MAP", 40});
    ClickSound(home);
    home->onClick.AddPersistentListener(menus, "LoadSceneWithTransition", std::string("MapScene"));
    engine::Button* finish = LabelledButton("FinishButton", top, art::RoundButton(p::Green),
                                            Place::At({0.5f, 0.5f}, {0, -300}, {320, 320}), {"DONE!", 60});
    ClickSound(finish);
    finish->onClick.AddPersistentListener(menus, "LoadSceneWithTransition", std::string("MainScene"));
    finish->gameObject()->SetActive(false);
}

// A hand that shows how a pair of glasses goes up onto the child's eyes: from the first pair its fingertip
// glides up to the rim of the child's eye on the left, the hand below and beside it, clear of the face.
// `kHandFrom` and `kHandTo` are where the picture's fingertip corner is: at the end it lies down and to the
// left of the eye's middle, so that the finger's rounded end, a little inside the corner, stops at the eye's rim.
constexpr engine::Vector2 kHandSize{140, 140};
constexpr engine::Vector2 kHandFrom{-360, -660};
constexpr engine::Vector2 kHandTo{-kChildSize.y * (pics::kChildEyesBesideMiddle + 0.02f), kEyesAt.y - 16};

GameObject* Tutorial(Transform* canvas) {
    static const auto handAnimation =
        engine::AnimatorControllerBuilder("TutorialHand").State("HandDrag", 1.6f).Loop().Build();
    // Where the picture's middle lies when its fingertip is at `tip`.
    const auto middle = [](engine::Vector2 tip) {
        return engine::Vector3{tip.x - kHandSize.x / 2, tip.y - kHandSize.y / 2, 0};
    };
    const engine::Vector3 from = middle(kHandFrom);
    engine::Image* hand =
        UiImage("TutorialHolder", canvas, pics::Hand(), Place::At({0.5f, 0.5f}, {from.x, from.y}, kHandSize));
    hand->raycastTarget = false;
    hand->gameObject()->AddComponent<engine::Animator>(handAnimation);
    hand->gameObject()->AddComponent<AnimatedPose>()->poses = {AnimatedPose::Move("HandDrag", from, middle(kHandTo))};
    hand->gameObject()->SetActive(false);
    return hand->gameObject();
}

}  // namespace

void BuildEyeExaminationScene() {
    DrawPictures();
    MainCamera(p::FromBytes(205, 235, 230));
    EventSystem();
    TransitionCurtain();
    doctor::BuildDoctorSoundManager();
    GameObject* canvas = UiCanvas("Canvas", kUpright);
    auto* menus = canvas->AddComponent<shell::MenuManager>();
    UiImage("Background", canvas->transform(), pics::RoomBackground(), Place::Fill())->raycastTarget = false;
    Children(canvas->transform());

    // The glasses are never dragged above the child's forehead.
    UiObject("TopLimit", canvas->transform(), Place::At({0.5f, 0.5f}, {0, kEyesAt.y + 60}, {10, 10}));
    auto* exam = GameObject::Create("EyesExaminationGameManager")->AddComponent<::doctor::EyesExaminationGameManager>();
    Transform* popUps = UiObject("PopUps", canvas->transform(), Place::Fill())->transform();
    exam->miniGameAcuityTest = eyeexam::VisualAcuityPopUp(popUps, kEyesAt, eyeexam::Orientation::Upright);
    exam->miniGameShortVisionTest =
        eyeexam::PictureQuizPopUp(popUps, "ShortVisionTest", eyeexam::QuizKind::ShortVision);
    exam->miniGameColorBlindnessTest =
        eyeexam::PictureQuizPopUp(popUps, "ColorBlindnessTest", eyeexam::QuizKind::ColourBlindness);
    exam->miniGameEyeCalibrationTest = eyeexam::AxisAimingPopUp(popUps, eyeexam::Orientation::Upright);
    TopButtons(canvas->transform(), menus);
    exam->tutorialHolder = Tutorial(canvas->transform());
}

}  // namespace scenes
