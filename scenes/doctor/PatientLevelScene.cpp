#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "doctor/BonePartScript.h"
#include "doctor/BonePuzzleManager.h"
#include "doctor/HoldItemOverItem.h"
#include "doctor/ItemDragScript.h"
#include "doctor/ItemGame.h"
#include "doctor/LevelManager.h"
#include "doctor/SoundManagerEyeExamination.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/doctor/DoctorArt.h"
#include "scenes/doctor/DoctorScenes.h"
#include "scenes/doctor/DoctorSoundManager.h"
#include "scenes/doctor/EyeTestPopUps.h"
#include "scenes/doctor/PatientFigure.h"
#include "scenes/doctor/PatientLevelParts.h"
#include "scenes/doctor/Patients.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/ClickBlocker.h"
#include "scenes/kit/LoadingScreen.h"
#include "scenes/kit/MenuPopUp.h"
#include "scenes/kit/SceneBuilder.h"
#include "scenes/kit/SceneFrame.h"
#include "scenes/kit/art/AnimatedPose.h"
#include "scenes/kit/art/CurtainArt.h"
#include "scenes/kit/art/Depth.h"
#include "scenes/kit/art/Icons.h"
#include "scenes/kit/art/Palette.h"
#include "scenes/kit/art/SpriteCache.h"
#include "scenes/kit/art/StarBurst.h"
#include "shell/MenuManager.h"

namespace scenes {

namespace {

using ::doctor::LevelManager;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using namespace ::scenes::art::doctor;
using namespace ::scenes::doctor;
namespace pal = ::scenes::art::palette;

// The camera sees the reference height in world units, so world distances read as canvas units.
constexpr float kCameraHalfHeight = 540;

Place At(Vector2 position, Vector2 size) { return Place::At({0.5f, 0.5f}, position, size); }

// The room, the patients, the instruments, the injuries, the x-ray's bones, the buttons' marks, the curtain
// and the pictures of the eye tests, drawn together before the scene is built.
void DrawPictures() {
    std::vector<std::function<void()>> draws = eyeexam::TestPictureDraws(false);
    for (const Patient& patient : kPatients) draws.push_back([&patient] { PatientBody(patient); });
    for (int tool = 0; tool <= static_cast<int>(Tool::Drill); ++tool)
        draws.push_back([tool] { ToolPicture(static_cast<Tool>(tool)); });
    for (int injury = 0; injury <= static_cast<int>(Injury::Plaster); ++injury)
        draws.push_back([injury] { InjuryPicture(static_cast<Injury>(injury)); });
    for (BoneKind kind : {BoneKind::Long, BoneKind::Rib, BoneKind::Skull}) draws.push_back([kind] { Bone(kind); });
    for (auto* picture : {Clinic, DressedShirt, Disc, OutlinedDisc, Tooth, RottenTooth, OpenMouth, BadgePlace,
                          VideoLock, TurnArrow, Clock, Cog, Speaker, MusicNote, OffStroke, Hand, art::CurtainPicture,
                          art::ShadowPicture, art::ChosenMarkPicture})
        draws.push_back([picture] { picture(); });
    art::DrawTogether(draws);
}

// The patient's place: the holder the copy goes into (with the zoom states) and the hidden templates.
void BuildPatientPlace(Transform* mainPanel, LevelManager& controller) {
    GameObject* holder = UiObject("CharacterHolder", mainPanel, At(kPatientAt, {520, 900}));
    holder->AddComponent<engine::Animator>(engine::AnimatorControllerBuilder("CharacterHolder")
                                               .State("CharacterHolderIdle")
                                               .Loop()
                                               .State("CharacterZoomAnimation", 0.3f)
                                               .State("CharacterZoomAnimationReverse", 0.3f)
                                               .Build());
    controller.characterHolder = holder;
    GameObject* templates = UiObject("Patients", mainPanel, At(kPatientAt, {520, 900}));
    for (size_t i = 0; i < kPatients.size(); ++i)
        controller.characters.emplace_back(
            PatientFigure(engine::Concat("Patient", i + 1), templates->transform(), kPatients[i]));
    templates->SetActive(false);
}

// Before the treatment: a tap on the patient starts it, with a hand showing where.
void BuildStart(Transform* canvas, LevelManager& controller) {
    // Over the patient, clear of the screen's edges, and what to do over the patient's head.
    constexpr Vector2 kStartAt{0, 35};
    engine::Button* start = UiButton("CharacterZoomButton", canvas, nullptr, At(kPatientAt + kStartAt, {520, 830}));
    start->GetComponent<engine::Image>()->SetColor(engine::Color::clear());
    start->onClick.AddPersistentListener(&controller, "CharacterZoomIn");
    UiText("Label", start->transform(), "TAP TO START", At(Vector2{0, 490} - kStartAt, {500, 80}), 52, pal::Ink)
        ->raycastTarget = false;
    engine::Image* hand = UiImage("StartHand", canvas, Hand(), At(kPatientAt + Vector2{140, -200}, {110, 110}));
    hand->raycastTarget = false;
    controller.startGameHandClickHolder = hand->gameObject();
    UiImage("ItemsCoverImage", canvas, RoundedBox({360, 900}, 40), At({-620, -20}, {380, 920}), pal::Grey)
        ->raycastTarget = true;
    UiObject("EyesInjuries", canvas, Place::Fill());
}

// The pop-ups of the two phases without instruments: the visual acuity test, with the glasses going onto the
// patient's eyes, and the axis aiming test. Each counts its phase's quest when it ends.
std::vector<engine::Ref<GameObject>> BuildEyeTestPhases(Transform* popUps) {
    const std::vector<engine::Ref<GameObject>> phases = {
        eyeexam::VisualAcuityPopUp(popUps, (kLeftEyeAt + kRightEyeAt) * 0.5f, eyeexam::Orientation::Landscape),
        eyeexam::AxisAimingPopUp(popUps, eyeexam::Orientation::Landscape)};
    for (const auto& popUp : phases) popUp->GetComponent<::doctor::ItemGame>()->partOfPhase = true;
    return phases;
}

// The x-ray's bones: where each one's slot lies in the picture and where its loose part waits. The slots
// stand in a row over the parts; a part waits below its own slot or below the next one, so that the straight
// way up to its own slot stays clear of every other slot (a part fits the first slot of its bone it touches).
struct BonePlace {
    BoneKind kind;
    Vector2 slot;
    Vector2 part;
};
constexpr Vector2 kBoneSize{200, 200};
constexpr BonePlace kBonePlaces[] = {
    {BoneKind::Skull, {-420, 170}, {0, -270}},
    {BoneKind::Rib, {0, 170}, {-420, -270}},
    {BoneKind::Long, {420, 170}, {420, -270}},
};

// The x-ray: three bones to put back in their places, each slot showing the outline of its own bone; the
// x-ray picture shows each one as it fits.
GameObject* BuildXRayPopUp(Transform* popUps, shell::MenuManager* menus, LevelManager& controller,
                           ::doctor::BonePuzzleManager*& puzzleOut) {
    const Vector2 bodySize{1400, 860};
    const auto [popUp, body] =
        MenuPopUp(popUps, "PopUpXRay", {{0, 0, 0, 0.6f}, RoundedBox(bodySize, 60), bodySize, {0, 0}, pal::Ink});
    popUp->AddComponent<::doctor::ItemGame>()->partOfPhase = true;
    auto* puzzle = popUp->AddComponent<::doctor::BonePuzzleManager>();
    // Each time it has opened, the puzzle starts: the first time afresh, later with the loose parts back in
    // their places.
    popUp->GetComponent<engine::Animator>()->SetController(MenuPanelAnimation("StartGame"));
    puzzle->maxPoints = static_cast<int>(std::size(kBonePlaces));
    puzzle->bonePartsReturningSpeed = 30;
    puzzle->bonePartsDraggingSpeed = 14;
    UiText("Text", body, "PUT THE BONES BACK!", Place::At({0.5f, 1}, {0, -70}, {1200, 90}), 56, pal::White);
    GameObject* pictures = UiObject("BonesInRentgen", body, Place::Fill());
    puzzle->BonesInRentgenHolder = pictures;
    for (int i = 0; i < static_cast<int>(std::size(kBonePlaces)); ++i) {
        const BonePlace& place = kBonePlaces[i];
        UiImage(engine::Concat("SlotFrame", i), body, RoundedBox(kBoneSize, 30),
                At(place.slot, kBoneSize + Vector2{20, 20}), {0.4f, 0.7f, 1, 0.25f})
            ->raycastTarget = false;
        engine::Image* shown =
            UiImage(engine::Concat("Bone", i), pictures->transform(), Bone(place.kind), At(place.slot, kBoneSize));
        shown->raycastTarget = false;
        shown->gameObject()->SetActive(false);
        GameObject* slot = Touchable(engine::Concat("BoneSlot", i), body, place.slot, kBoneSize, true);
        slot->GetComponent<engine::Image>()->SetSprite(Bone(place.kind));
        slot->GetComponent<engine::Image>()->SetColor({0.6f, 0.85f, 1, 0.35f});
        auto* slotBone = slot->AddComponent<::doctor::BonePartScript>();
        slotBone->part = false;
        slotBone->boneIndex = i;
        slot->AddComponent<engine::Animator>(engine::AnimatorControllerBuilder("BoneSlot")
                                                 .State("BonesIdle")
                                                 .Loop()
                                                 .State("BonesSuccess", 0.4f)
                                                 .Build());
        GameObject* part = Touchable(engine::Concat("BonePart", i), body, place.part, kBoneSize, false);
        part->GetComponent<engine::Image>()->SetSprite(Bone(place.kind));
        part->GetComponent<engine::BoxCollider2D>()->SetEnabled(false);
        auto* bodyOfPart = part->AddComponent<engine::Rigidbody2D>();
        bodyOfPart->SetBodyType(engine::RigidbodyType2D::Kinematic);
        bodyOfPart->SetSleepMode(engine::RigidbodySleepMode2D::NeverSleep);
        // The part goes back by its own return, not the drag script's.
        part->AddComponent<::doctor::ItemDragScript>()->returnToStartPosition = false;
        part->AddComponent<::doctor::BonePartScript>()->boneIndex = i;
        puzzle->boneParts.emplace_back(part);
    }
    engine::Button* close = Labelled("ButtonClose", body, Place::At({1, 1}, {-110, -70}, {160, 100}), "OK", pal::Green);
    close->onClick.AddPersistentListener(menus, "ClosePopUpMenu", engine::Value(engine::Ref<engine::Object>(popUp)));
    close->onClick.AddPersistentListener(&controller, "CheckFromPopUpClose");
    close->onClick.AddPersistentListener(puzzle, "RendgenBack");
    // Closing it sends the loose parts home; the matched ones stay in their slots.
    for (const auto& part : puzzle->boneParts)
        close->onClick.AddPersistentListener(part->GetComponent<::doctor::BonePartScript>(), "ReturnToStartPosition");
    puzzle->closeButton = close;
    popUp->SetActive(false);
    puzzleOut = puzzle;
    return popUp;
}

Transform* BuildButtons(Transform* canvas, shell::MenuManager* menus, LevelManager& controller) {
    GameObject* top = UiObject("TopUI", canvas, Place::Fill());
    Labelled("ButtonHome", top->transform(), Place::At({0, 1}, {160, -100}, {220, 110}), "HOME", pal::Orange)
        ->onClick.AddPersistentListener(menus, "HomeButtonPressed");
    // NEXT comes when the phase's badge is earned.
    engine::Button* nextPhase = Labelled("ButtonNextPhase", top->transform(),
                                         Place::At({1, 0}, {-180, 110}, {280, 130}), "NEXT", pal::Green, 56);
    nextPhase->onClick.AddPersistentListener(&controller, "NextPhaseClicked");
    controller.nextPhaseButton = nextPhase->gameObject();
    // The phases: the treatment, with the mouth open through the tooth phase, then the end, in which the
    // end's buttons come and the tray's hint goes.
    GameObject* phases = UiObject("Phases", top->transform(), Place::At({0.5f, 1}, {0, -70}, {600, 80}));
    controller.phasesAnimator =
        phases->AddComponent<engine::Animator>(engine::AnimatorControllerBuilder("Phases")
                                                   .Int("Counter")
                                                   .State("Phases")
                                                   .Loop()
                                                   .State("MouthOpen", 0.3f)
                                                   .State("TreatmentDone", 0.4f)
                                                   .Transition("Phases", "MouthOpen")
                                                   .Equals("Counter", static_cast<float>(kToothPhase))
                                                   .Transition("MouthOpen", "Phases")
                                                   .NotEqual("Counter", static_cast<float>(kToothPhase))
                                                   .Transition("Phases", "TreatmentDone")
                                                   .Equals("Counter", static_cast<float>(LevelManager::kLastPhase))
                                                   .Build());
    return top->transform();
}

void BuildClock(Transform* canvas, LevelManager& controller) {
    GameObject* holder = UiObject("ClockAnimationHolder", canvas, At({420, 250}, {160, 160}));
    engine::Image* clock = UiImage("Clock", holder->transform(), Clock(), Place::Fill());
    clock->raycastTarget = false;
    clock->gameObject()->AddComponent<engine::Animator>(
        engine::AnimatorControllerBuilder("Clock").State("SmallClockIdle").State("SmallClockActive", 3.9f).Build());
    holder->SetActive(false);
    controller.clockAnimationHolder = holder;
}

}  // namespace

void BuildPatientLevelScene() {
    DrawPictures();
    const SceneFrame frame = MenuSceneFrame(pal::Sky);
    frame.camera->orthographic = true;
    frame.camera->orthographicSize = kCameraHalfHeight;
    ::doctor::SoundManagerEyeExamination* sounds = BuildDoctorSoundManager();
    shell::MenuManager* menus = frame.menuManager;
    Transform* canvas = frame.canvas->transform();
    auto* controller = GameObject::Create("LevelManager")->AddComponent<LevelManager>();
    controller->menuManager = menus;

    UiImage("Background", canvas, Clinic(), At({0, 0}, {2600, 1600}))->raycastTarget = false;
    Transform* mainPanel = UiObject("MainPanel", canvas, Place::Fill())->transform();
    BuildPatientPlace(mainPanel, *controller);
    for (const auto& [name, at] : {std::pair{"MarkerLeftEye", kLeftEyeAt}, std::pair{"MarkerRightEye", kRightEyeAt}})
        UiObject(name, canvas, At(at, {10, 10}));

    Transform* popUps = UiObject("PopUps", canvas, Place::Fill())->transform();
    ::doctor::BonePuzzleManager* puzzle = nullptr;
    GameObject* xRay = BuildXRayPopUp(popUps, menus, *controller, puzzle);
    const Instruments instruments = BuildInstruments(
        canvas, mainPanel, *controller,
        {xRay, MessagePopUp(popUps, menus, "PopUpStickerHint", "Drag the star onto the badge on the patient's gown!")});
    puzzle->rendgenItem = instruments.xRay;
    // Closing the x-ray lets the tray's instruments move again.
    puzzle->closeButton->onClick.AddPersistentListener(instruments.xRay, "EnableMovementForAllItems");
    controller->zeroItemPhases = BuildEyeTestPhases(popUps);
    BuildStart(canvas, *controller);
    BuildLevelControls(BuildButtons(canvas, menus, *controller), popUps, menus, *controller, *instruments.locked,
                       *sounds);
    // The settings go out of the way while an instrument is in use.
    for (const auto& item : controller->allItems)
        if (auto* instrument = item->GetComponent<::doctor::HoldItemOverItem>())
            instrument->buttonsHolder = controller->settingsButtonHolder;
    // Once the patient is well, the tray's hint goes.
    auto* hintGoes = instruments.hint->AddComponent<art::AnimatedPose>();
    hintGoes->animator = controller->phasesAnimator;
    hintGoes->poses = {art::AnimatedPose::Fade("Phases", 1, 1), art::AnimatedPose::Fade("TreatmentDone", 1, 0)};
    // The mouth opens wide, the teeth in it, for the tooth phase; otherwise the patient smiles.
    for (GameObject* part : instruments.mouth) {
        auto* opens = part->AddComponent<art::AnimatedPose>();
        opens->animator = controller->phasesAnimator;
        opens->poses = {art::AnimatedPose::Scale("Phases", 0, 0), art::AnimatedPose::Scale("MouthOpen", 0, 1)};
    }
    BuildClock(canvas, *controller);
    // A phase's badge earned: gold stars burst over the patient.
    GameObject* success = UiObject("SuccessParticle", canvas, At({0, 0}, {600, 600}));
    art::StarBurstOnce(success, 1, 300);
    controller->successParticleHolder = success;
    UiObject("TopLimit", canvas, At({0, 470}, {10, 10}));
    popUps->SetAsLastSibling();
    LoadingHolder(menus, canvas, Clinic());
    BlockAll(canvas);
}

}  // namespace scenes
