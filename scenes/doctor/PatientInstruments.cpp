#include <functional>
#include <string>
#include <vector>

#include "doctor/AnimEventsEyeExamination.h"
#include "doctor/DressingItem.h"
#include "doctor/HoldItemOverItem.h"
#include "doctor/ItemDragScript.h"
#include "doctor/LevelManager.h"
#include "doctor/SideTool.h"
#include "doctor/StickerTool.h"
#include "doctor/TapingItem.h"
#include "doctor/TargetItem.h"
#include "doctor/VideoItem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/doctor/DoctorArt.h"
#include "scenes/doctor/PatientLevelParts.h"
#include "scenes/kit/SceneBuilder.h"
#include "scenes/kit/art/AnimatedPose.h"
#include "scenes/kit/art/Icons.h"
#include "scenes/kit/art/Palette.h"

namespace scenes::doctor {

namespace {

using ::doctor::HoldItemOverItem;
using ::doctor::TapingItem;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using namespace ::scenes::art::doctor;
namespace pal = ::scenes::art::palette;

constexpr Vector2 kToolSize{120, 120};
constexpr Vector2 kSpotSize{110, 110};

Place At(Vector2 position, Vector2 size) { return Place::At({0.5f, 0.5f}, position, size); }

// The tray: the current phase's instruments down its top, from the first slot (the controller lays them out
// when it reads the level), and the tools of every phase side by side at its foot.
constexpr Vector2 kFirstSlot{-620, 330};
constexpr int kSlotDistance = 170;
Vector2 FootSlot(int index) { return {-700.0f + 160.0f * static_cast<float>(index), -340}; }

engine::ParticleSystem* Sparkle(GameObject* object, engine::Color color) {
    auto* effect = object->AddComponent<engine::ParticleSystem>();
    effect->playOnAwake = false;
    effect->loop = false;
    effect->duration = 0.5f;
    effect->startLifetime = 0.5f;
    effect->main.startColor = color;
    return effect;
}

engine::Animator* Animated(GameObject* object, engine::AnimatorControllerBuilder builder) {
    return object->AddComponent<engine::Animator>(builder.Build());
}

// A spot: its picture (what fades or shrinks), its hint ring, its particles and its treated look.
struct Spot {
    GameObject* object;
    engine::Image* picture;
    GameObject* indicator;
};

// A spot's graphics at rest, and treated ("Active").
engine::AnimatorControllerBuilder SpotStates(const std::string& name) {
    engine::AnimatorControllerBuilder states(name);
    states.State(name + "Idle").Loop().State(name + "Active");
    return states;
}

Spot MakeSpot(const std::string& name, Transform* set, Vector2 position, Injury injury, Vector2 size = kSpotSize) {
    GameObject* spot = Touchable(name, set, position, size, true);
    spot->AddComponent<::doctor::TargetItem>();
    GameObject* graphics = UiObject("AnimationHolder", spot->transform(), Place::Fill());
    engine::Image* picture = UiImage("Picture", graphics->transform(), InjuryPicture(injury), Place::Fill());
    picture->raycastTarget = false;
    Animated(graphics, SpotStates(name));
    engine::Image* ring = UiImage("Indicator", spot->transform(), Disc(), Place::Fill(), {1, 1, 0.4f, 0.35f});
    ring->raycastTarget = false;
    ring->gameObject()->SetActive(false);
    Sparkle(UiObject("ParticleHolder", spot->transform(), Place::Fill()), pal::Yellow);
    return {spot, picture, ring->gameObject()};
}

// The tray's holder of the tool's done mark: hidden until "ItemDoneAnimation", hidden again by "ItemNotDone".
GameObject* DoneMark(GameObject* tool, std::vector<engine::Ref<GameObject>>& markers) {
    engine::Image* mark = UiImage("DoneMark", tool->transform(), art::ChosenMarkPicture(), At({45, 45}, {50, 50}));
    mark->raycastTarget = false;
    Animated(mark->gameObject(),
             engine::AnimatorControllerBuilder("DoneMark").State("ItemNotDone", 0.2f).State("ItemDoneAnimation", 0.3f));
    auto* pose = mark->gameObject()->AddComponent<art::AnimatedPose>();
    pose->poses = {art::AnimatedPose::Scale("ItemNotDone", 0, 0), art::AnimatedPose::Scale("ItemDoneAnimation", 0, 1)};
    markers.emplace_back(mark->gameObject());
    return mark->gameObject();
}

// Hidden until `animated`'s animator plays `state`, during which the image grows to its full size.
void GrowsWith(engine::Image& image, GameObject* animated, const std::string& state) {
    image.transform()->SetLocalScale({0, 0, 1});
    auto* pose = image.gameObject()->AddComponent<art::AnimatedPose>();
    pose->animator = animated->GetComponent<engine::Animator>();
    pose->poses = {art::AnimatedPose::Scale(state, 0, 1)};
}

// Like GrowsWith, and gone again when `animated` is back in its idle state.
void ShowsWhile(engine::Image& image, GameObject* animated, const std::string& state) {
    GrowsWith(image, animated, state);
    image.GetComponent<art::AnimatedPose>()->poses.push_back(art::AnimatedPose::Scale(animated->name + "Idle", 0, 0));
}

// The tape's tick: a holder (the tool's first child) whose tick shows when the tape's work is done.
GameObject* CheckIcon(GameObject* tool) {
    GameObject* holder = UiObject("CheckIconHolder", tool->transform(), At({45, 45}, {50, 50}));
    engine::Image* tick = UiImage("CheckIcon", holder->transform(), art::ChosenMarkPicture(), Place::Fill());
    tick->raycastTarget = false;
    tick->transform()->SetLocalScale({0, 0, 1});
    Animated(tick->gameObject(), engine::AnimatorControllerBuilder("CheckIcon")
                                     .State("CheckIconInvis", 0.2f)
                                     .State("CheckIconVisible", 0.2f)
                                     .State("CheckIconFinished", 0.3f));
    tick->gameObject()->AddComponent<art::AnimatedPose>()->poses = {
        art::AnimatedPose::Scale("CheckIconInvis", 0, 0), art::AnimatedPose::Scale("CheckIconFinished", 0, 1)};
    return holder;
}

// What a tool's animations call on its relay (the doctor's animation events) or on its instrument, at points
// of the state.
struct AnimationCall {
    float at;
    const char* method;
    engine::AnimationEventArgument argument = {};
};
struct ToolCalls {
    std::vector<AnimationCall> active;
    std::vector<AnimationCall> justDrag;
    // How long the tool's work ("Active") and its wait ("JustDragIsTrueAnimation") last.
    float activeSeconds = 0.6f;
    float justDragSeconds = 1.2f;
};

void AddCalls(engine::AnimatorControllerBuilder& builder, const std::vector<AnimationCall>& calls) {
    for (const AnimationCall& call : calls) builder.Event(call.at, call.method, call.argument);
}

// A tool of the tray: its picture, a box that touches the spots and a body that lets the physics report it;
// a tool whose animations call the relay carries one.
GameObject* Tool(const std::string& name, Transform* tray, Vector2 at, art::doctor::Tool picture,
                 const ToolCalls& calls = {}) {
    GameObject* tool = Touchable(name, tray, at, kToolSize, false);
    tool->GetComponent<engine::Image>()->SetSprite(ToolPicture(picture));
    auto* body = tool->AddComponent<engine::Rigidbody2D>();
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    body->SetSleepMode(engine::RigidbodySleepMode2D::NeverSleep);
    auto* drag = tool->AddComponent<::doctor::ItemDragScript>();
    drag->draggingSpeed = 14;
    drag->scaleWhenGrabbed = true;
    drag->scaleVector = {1.2f, 1.2f, 1};
    engine::AnimatorControllerBuilder states(name);
    states.State(name + "Idle").Loop().State(name + "Active", calls.activeSeconds);
    AddCalls(states, calls.active);
    states.State(name + "Grabbed", 0.3f)
        .State(name + "TapingFinal", 0.6f)
        .State("ItemBlinking", 0.6f)
        .Transition("ItemBlinking", name + "Idle")
        .ExitTime(1)
        .State("JustDragIsTrueAnimation", calls.justDragSeconds);
    AddCalls(states, calls.justDrag);
    // Back at rest, so that the next wait plays it, and calls its relay, afresh.
    states.Transition("JustDragIsTrueAnimation", name + "Idle").ExitTime(1);
    Animated(tool, std::move(states));
    if (!calls.active.empty() || !calls.justDrag.empty()) tool->AddComponent<::doctor::AnimEventsEyeExamination>();
    return tool;
}

// Hands a hold-over instrument its spots, their pictures and hint rings.
void GiveSpots(HoldItemOverItem& instrument, const std::vector<Spot>& spots) {
    for (const Spot& spot : spots) {
        instrument.allTargetItems.emplace_back(spot.object);
        instrument.allFadeoutImages.emplace_back(spot.picture);
        instrument.allIndicatorImagesObjectHolders.emplace_back(spot.indicator);
    }
    instrument.targetItemsCountMin = instrument.targetItemsCountMax = static_cast<int>(spots.size());
}

struct Sets {
    Transform* first;
    Transform* second;
    Transform* third;
};

// The second set's pictures come in one by one: children 0 and 1 show their second picture, child 2 its
// fourth to sixth.
Transform* SecondSet(Transform* mainPanel) {
    Transform* set = UiObject("Injuries2", mainPanel, Place::Fill())->transform();
    const auto picture = [](Transform* group, int index, Vector2 at, Injury injury) {
        engine::Image* image =
            UiImage(engine::Concat("Picture", index), group, InjuryPicture(injury), At(at, {80, 80}));
        image->raycastTarget = false;
        image->gameObject()->SetActive(false);
    };
    for (const char* name : {"Knee", "Elbow", "Chest"}) {
        Transform* group = UiObject(name, set, Place::Fill())->transform();
        const int pictures = std::string(name) == "Chest" ? 6 : 2;
        for (int i = 0; i < pictures; ++i)
            picture(group, i, kPatientAt + Vector2{-60.0f + 30.0f * static_cast<float>(i), -10}, Injury::Bruise);
    }
    set->gameObject()->SetActive(false);
    return set;
}

Sets InjurySets(Transform* mainPanel) {
    Transform* first = UiObject("Injuries", mainPanel, Place::Fill())->transform();
    Transform* second = SecondSet(mainPanel);
    Transform* third = UiObject("Injuries3", mainPanel, Place::Fill())->transform();
    third->gameObject()->SetActive(false);
    return {first, second, third};
}

Vector2 OnPatient(Vector2 offset) { return kPatientAt + offset; }

// The open mouth's middle from the patient's, over the character's smile (at 436 up the character frame,
// one and a half canvas units a unit), and the teeth from the mouth's middle: the brushed ones and the
// rotten ones, a row along the mouth's top and one along its bottom.
constexpr Vector2 kMouthAt{0, 204};
constexpr Vector2 kToothSize{40, 28};
constexpr Vector2 kBrushedTeeth[] = {{22, 19}, {-22, -19}};
constexpr Vector2 kRottenTeeth[] = {{-22, 19}, {22, -19}};

// The tooth paint at the tray's foot, locked behind a video: the lock over it offers the video, and the tool
// whitens the teeth it touches once unlocked. It sits outside the inner instruments, so that only the
// unlock switches its drag script on.
::doctor::VideoItem* ToothPaint(Transform* tray, ::doctor::LevelManager& controller) {
    GameObject* tool = Tool("ToothPaint", tray, FootSlot(1), Tool::ToothPaint);
    tool->AddComponent<::doctor::StickerTool>()->isStickerTool = false;
    tool->GetComponent<::doctor::ItemDragScript>()->SetEnabled(false);
    auto* video = tool->AddComponent<::doctor::VideoItem>();
    engine::Button* lock = UiButton("VideoLock", tool->transform(), VideoLock(), Place::Fill());
    lock->onClick.AddPersistentListener(&controller, "ShowVideoRewardPopup");
    video->videoItemLockedImage = lock->gameObject();
    return video;
}

}  // namespace

GameObject* Touchable(const std::string& name, Transform* parent, Vector2 position, Vector2 size, bool trigger) {
    engine::Image* image =
        UiImage(name, parent, nullptr, At(position, size), trigger ? engine::Color::clear() : pal::White);
    auto* box = image->gameObject()->AddComponent<engine::BoxCollider2D>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    if (trigger) image->raycastTarget = false;
    return image->gameObject();
}

Instruments BuildInstruments(Transform* canvas, Transform* mainPanel, ::doctor::LevelManager& controller,
                             const InstrumentPopUps& popUps) {
    const Sets sets = InjurySets(mainPanel);
    GameObject* tray = UiObject("ItemsHolder", canvas, Place::Fill());
    tray->AddComponent<engine::CanvasGroup>();
    controller.itemsHolder = tray;
    controller.itemsHolderAnimator =
        Animated(tray, engine::AnimatorControllerBuilder("Tray").State("Hidden").Loop().State("ShowItems", 0.4f));
    tray->AddComponent<art::AnimatedPose>()->poses = {art::AnimatedPose::Fade("ShowItems", 0, 1)};
    // What to do, over the patient while the tray is out.
    engine::Text* hint = UiText("Hint", tray->transform(), "DRAG A TOOL ONTO THE PATIENT!",
                                Place::At({0.5f, 1}, {40, -120}, {760, 80}), 40, pal::Ink);
    hint->raycastTarget = false;
    hint->gameObject()->AddComponent<engine::CanvasGroup>();
    GameObject* inner = UiObject("InnerItems", tray->transform(), Place::Fill());
    controller.innerItemsHolder = inner;
    UiImage("TrayBoard", inner->transform(), RoundedBox({360, 900}, 40), At({-620, -20}, {360, 900}), pal::Cream)
        ->raycastTarget = false;
    controller.phasesHolder = UiObject("PhasesHolder", inner->transform(), At(kFirstSlot, kToolSize));
    controller.distanceBetweenItems = kSlotDistance;
    Transform* tools = inner->transform();
    auto& markers = controller.finishedItemsMarkers;
    const auto hold = [&](const std::string& name, art::doctor::Tool picture, const ToolCalls& calls = {}) {
        GameObject* tool = Tool(name, tools, kFirstSlot, picture, calls);
        auto* instrument = tool->AddComponent<HoldItemOverItem>();
        instrument->finishedUsingItemMarkHolder = DoneMark(tool, markers);
        instrument->anim = tool->GetComponent<engine::Animator>();
        instrument->playFinishedItemUsingParticle = true;
        controller.allItems.emplace_back(tool);
        return instrument;
    };

    // 0: the thermometer is held on the forehead and takes a while, with the clock.
    // Held there, it reads the temperature as it rises.
    HoldItemOverItem* thermometer = hold("Thermometer", Tool::Thermometer,
                                         {{},
                                          {{0, "PlayVadjenjeZuba"},
                                           {0.2f, "AddValueToThemometer"},
                                           {0.4f, "AddValueToThemometer"},
                                           {0.6f, "AddValueToThemometer"},
                                           {0.8f, "AddValueToThemometer"},
                                           {1, "AddValueToThemometer"}}});
    GiveSpots(*thermometer, {MakeSpot("Forehead", sets.first, OnPatient({0, 310}), Injury::Fever)});
    thermometer->justDragToAppropriatePlace = thermometer->needsWaitTime = thermometer->needsToShowClockAnimation =
        thermometer->animateWhenJustDragIsTrue = true;
    // Its read-out under it grows large while it measures.
    GameObject* temperature = UiObject("Temperature", thermometer->transform(), At({0, -80}, {160, 50}));
    engine::Text* reading = UiText("Reading", temperature->transform(), "35.5", Place::Fill(), 40, pal::Ink);
    reading->raycastTarget = false;
    Animated(reading->gameObject(), engine::AnimatorControllerBuilder("Temperature")
                                        .State("TemperatureIdle")
                                        .Loop()
                                        .State("TemperatureShow", 0.3f)
                                        .State("TemperatureHide", 0.3f));
    reading->gameObject()->AddComponent<art::AnimatedPose>()->poses = {
        art::AnimatedPose::Scale("TemperatureShow", 1, 1.6f), art::AnimatedPose::Scale("TemperatureHide", 1.6f, 1)};
    thermometer->showAdditionalItem = true;
    thermometer->additionalObjectHolder = temperature;
    thermometer->GetComponent<::doctor::AnimEventsEyeExamination>()->thermometerText = reading;
    thermometer->waitTime = 1;
    thermometer->hideTargetGraphics = true;

    // 1: the cream is rubbed over two or three of the scratches until they fade.
    HoldItemOverItem* cream = hold("Cream", Tool::Cream);
    GiveSpots(*cream, {MakeSpot("ScratchArm", sets.first, OnPatient({-110, 60}), Injury::Scratch),
                       MakeSpot("ScratchHand", sets.first, OnPatient({110, -40}), Injury::Scratch),
                       MakeSpot("ScratchLeg", sets.first, OnPatient({37, -250}), Injury::Scratch)});
    cream->targetItemsCountMin = 2;
    cream->targetItemsCountMax = 4;
    cream->rub = cream->fadeout = true;
    // Picked up, it sheds dabs of cream.
    cream->itemParticlePlayWhenGrabed = true;
    Sparkle(UiObject("ParticleHolder", cream->transform(), Place::Fill()), pal::White)->loop = true;
    cream->progressTime = 0.6f;

    // 2 and 3: the spray cleans the cuts, then the plaster goes on the cleaned ones.
    HoldItemOverItem* spray = hold("Spray", Tool::Spray);
    GiveSpots(*spray, {MakeSpot("KneeCut", sets.second, OnPatient({-37, -220}), Injury::Cut),
                       MakeSpot("ElbowCut", sets.second, OnPatient({110, 70}), Injury::Cut)});
    spray->fadeout = true;
    spray->progressTime = 0.8f;
    // It mists over the cut it cleans.
    spray->itemParticlePlayWhenOverItem = true;
    Sparkle(UiObject("ParticleHolder", spray->transform(), Place::Fill()), {0.7f, 0.9f, 1, 0.8f})->loop = true;
    // And hums while it sprays, until the cut is clean or the spray leaves it.
    spray->soundNeedsToPlayWhenOnTarget = true;
    spray->soundName = "CalibrateItemSound";
    HoldItemOverItem* plaster = hold("Plaster", Tool::Bandage);
    std::vector<Spot> plasterSpots = {MakeSpot("KneePlaster", sets.second, OnPatient({-37, -220}), Injury::Plaster),
                                      MakeSpot("ElbowPlaster", sets.second, OnPatient({110, 70}), Injury::Plaster)};
    // The plaster's picture grows onto the cleaned cut when the spot's graphics play their "Active" state.
    for (const Spot& spot : plasterSpots)
        GrowsWith(*spot.picture, spot.picture->transform()->parent()->gameObject(), spot.object->name + "Active");
    GiveSpots(*plaster, plasterSpots);
    plaster->allFadeoutImages.clear();
    plaster->justDragToAppropriatePlace = plaster->needSpriteSetAndAnimationPlay = true;
    plaster->spriteThatNeedsToBeSet = InjuryPicture(Injury::Plaster);
    for (const Spot& spot : plasterSpots)
        spot.object->GetComponent<::doctor::TargetItem>()->imageHolderForAnimatedSprite = spot.picture;
    spray->itemDependsOnThisItem = true;
    spray->itemThatDependsOnThisItem = plaster;
    plaster->itemNeedsToBeDoneBeforeThisOne = true;
    plaster->itemThatNeedToBeDone = spray;

    // 4: the x-ray on the chest opens the bone puzzle, whose end counts the quest.
    HoldItemOverItem* xRay = hold("XRay", Tool::XRay);
    GiveSpots(*xRay, {MakeSpot("ChestXRay", sets.second, OnPatient({0, 40}), Injury::Bruise, {200, 200})});
    xRay->justDragToAppropriatePlace = xRay->opensPopup = xRay->justOpensPopup = xRay->thisItemOpensMiniGame = true;
    xRay->playFinishedItemUsingParticle = false;
    xRay->itemPopup = popUps.xRay;
    // Brought to the chest, it glides into place over it and scans before the puzzle opens, then goes back
    // to the tray.
    xRay->goesToAppropriatePositionAndAnimate = xRay->returnToStartPositionAfterAnimation =
        xRay->itemAnimatedWhenOverItem = true;
    xRay->animationName = "XRayActive";
    engine::Image* scan = UiImage("ScanLight", xRay->transform(), Disc(), Place::Fill(), {0.6f, 0.9f, 1, 0.5f});
    scan->raycastTarget = false;
    ShowsWhile(*scan, xRay->gameObject(), "XRayActive");

    // 5: the tape is tapped three times onto the cut on the hand. Snapped on, it shows its strip (its second
    // child); the last tap leaves the strip on the hand, where the cut goes, and ticks the tape.
    GameObject* tapeTool = Tool("Tape", tools, kFirstSlot, Tool::Tape);
    auto* tape = tapeTool->AddComponent<TapingItem>();
    const Spot handCut = MakeSpot("HandCut", sets.second, OnPatient({-110, -30}), Injury::Cut);
    tape->allTargetItems = {handCut.object};
    tape->allIndicatorImagesObjectHolders = {handCut.indicator};
    tape->tapsNeeded = 3;
    tape->anim = tapeTool->GetComponent<engine::Animator>();
    tape->animationName = "TapeActive";
    tape->playFinishedItemUsingParticle = tape->hideTargetGraphics = true;
    tape->tutorialCheckImageObjectHolder = CheckIcon(tapeTool);
    engine::Image* strip = UiImage("TapeOn", tapeTool->transform(), InjuryPicture(Injury::Plaster), Place::Fill());
    strip->raycastTarget = false;
    strip->gameObject()->SetActive(false);
    engine::Image* onHand =
        UiImage("TapeMark", handCut.object->transform(), InjuryPicture(Injury::Plaster), Place::Fill());
    onHand->raycastTarget = false;
    GrowsWith(*onHand, tapeTool, "TapeTapingFinal");
    strip->gameObject()->AddComponent<art::AnimatedPose>()->poses = {art::AnimatedPose::Scale("TapeTapingFinal", 1, 0)};
    strip->gameObject()->GetComponent<art::AnimatedPose>()->animator = tape->anim;
    controller.allItems.emplace_back(tapeTool);

    // 6: the tooth brush, held on each tooth until its dirt has shrunk away. The teeth sit in the open mouth,
    // which lies over the smile: two along its top and two along its bottom, each row a brushed tooth and a
    // rotten one.
    GameObject* mouth = Touchable("Mouth", sets.third, OnPatient(kMouthAt), kMouthSize, true);
    mouth->GetComponent<engine::Image>()->SetSprite(OpenMouth());
    mouth->GetComponent<engine::Image>()->SetColor(engine::Color::white());
    std::vector<GameObject*> inMouth = {mouth};
    HoldItemOverItem* brush =
        hold("ToothBrush", Tool::ToothBrush, {{{0, "PlayBurgijaSound"}, {1, "StopBurgijaSound"}}, {}});
    std::vector<Spot> teeth;
    for (int i = 0; i < 2; ++i) {
        const Vector2 at = OnPatient(kMouthAt + kBrushedTeeth[i]);
        // Yellowish until the tooth paint makes it white.
        engine::Image* tooth =
            UiImage(engine::Concat("Tooth", i), sets.third, Tooth(), At(at, kToothSize), kToothYellow);
        tooth->raycastTarget = false;
        tooth->gameObject()->tag = "Tooth";
        auto* box = tooth->gameObject()->AddComponent<engine::BoxCollider2D>();
        box->SetSize(kToothSize);
        box->SetIsTrigger(true);
        teeth.push_back(MakeSpot(engine::Concat("ToothDirt", i), sets.third, at, Injury::Dirt, kToothSize));
        inMouth.insert(inMouth.end(), {tooth->gameObject(), teeth.back().object});
    }
    GiveSpots(*brush, teeth);
    brush->scale = brush->itemAnimatedWhenOverItem = true;
    brush->animationName = "ToothBrushActive";
    brush->progressTime = 0.8f;

    // 7: the syringe only has to reach the arm, and leaves a small plaster where it went in.
    HoldItemOverItem* syringe = hold("Syringe", Tool::Syringe);
    const Spot shot = MakeSpot("ArmShot", sets.third, OnPatient({110, 0}), Injury::Fever);
    GiveSpots(*syringe, {shot});
    syringe->justDragToAppropriatePlace = syringe->thisItemMakesCharacterSad = syringe->itemAnimatedWhenOverItem =
        syringe->needSpriteSetAndAnimationPlay = true;
    syringe->animationName = "SyringeActive";
    // Picked up, it shows its dose at the needle's tip; put back, the dose goes.
    syringe->playAnimationWhenGrabbed = true;
    syringe->grabbedAnimationName = "SyringeGrabbed";
    engine::Image* dose = UiImage("Dose", syringe->transform(), Disc(), At({-45, 45}, {26, 26}), pal::Blue);
    dose->raycastTarget = false;
    ShowsWhile(*dose, syringe->gameObject(), "SyringeGrabbed");
    GameObject* shotGraphics = shot.picture->transform()->parent()->gameObject();
    engine::Image* shotPlaster =
        UiImage("ShotPlaster", shotGraphics->transform(), InjuryPicture(Injury::Plaster), At({0, 0}, {60, 60}));
    shotPlaster->raycastTarget = false;
    GrowsWith(*shotPlaster, shotGraphics, "ArmShotActive");
    // Once the shot is in, the syringe is empty: picked up again, it shows no dose.
    shotGraphics->GetComponent<engine::Animator>()->SetController(
        SpotStates("ArmShot").Event(1, "SetImageToBeTransparent").Build());
    auto* emptied = shotGraphics->AddComponent<::doctor::AnimEventsEyeExamination>();
    emptied->objectImage = dose;
    emptied->transparentSprite = engine::Sprite::Create(engine::Texture2D::Create(1, 1), {0, 0, 1, 1});

    // 8: eye drops, once the eyes look at the markers.
    HoldItemOverItem* drops = hold("EyeDrops", Tool::EyeDrops);
    GiveSpots(*drops, {MakeSpot("EyeLeft", sets.third, kLeftEyeAt, Injury::Fever, {70, 70}),
                       MakeSpot("EyeRight", sets.third, kRightEyeAt, Injury::Fever, {70, 70})});
    drops->justDragToAppropriatePlace = true;
    // Brought to an eye, the bottle is gone while its drop works and the eye's redness clears; then it is
    // back in the tray.
    drops->needsWaitTime = drops->graphicsDissappearWhenTargetReached = drops->fadeout = true;
    drops->waitTime = 0.5f;
    drops->gameObject()->AddComponent<engine::CanvasGroup>();
    // Picked up, the bottle lets a drop hang from its tip; put back, it rests closed.
    engine::Image* bottle = drops->GetComponent<engine::Image>();
    const auto look = [&](const char* name) {
        engine::Image* picture = UiImage(name, drops->transform(), bottle->sprite(), Place::Fill());
        picture->raycastTarget = false;
        // Under the done mark.
        picture->transform()->SetAsFirstSibling();
        return picture->gameObject();
    };
    drops->inactiveItemGraphicsHoler = look("RestingLook");
    drops->activeItemGraphicsHolder = look("HeldLook");
    UiImage("Drop", drops->activeItemGraphicsHolder->transform(), Disc(), At({-40, 40}, {26, 26}), pal::Blue)
        ->raycastTarget = false;
    bottle->SetColor(engine::Color::clear());
    drops->swapItemGraphics = true;

    // 9: the shirt dresses the patient once the teeth are clean and mended.
    HoldItemOverItem* shirt = hold("Shirt", Tool::Shirt);
    GiveSpots(*shirt, {MakeSpot("DressingPlace", sets.third, OnPatient({0, 30}), Injury::Fever, {300, 300})});
    shirt->allFadeoutImages.front()->SetEnabled(false);
    shirt->justDragToAppropriatePlace = true;
    auto* dressing = shirt->gameObject()->AddComponent<::doctor::DressingItem>();

    // 10: the drill only has to reach a rotten tooth beside the brushed ones: the tooth is white again and
    // shows in front of everything for a moment. Drilling is a wait: the drill stays on the tooth (the tray
    // is held at once, before it can follow the finger or go back), the tray waits with the settings out of
    // the way, and only then is the tooth mended and the drill goes back.
    constexpr float kDrilling = 1;
    HoldItemOverItem* drill =
        hold("Drill", Tool::Drill,
             {{},
              {{0, "PlayBurgijaSound"}, {0, "DisableMovementForAllItemsAfterTime", 0.0f}, {1, "StopBurgijaSound"}},
              0.6f,
              kDrilling});
    std::vector<Spot> rotten;
    for (int i = 0; i < 2; ++i) {
        const Spot tooth = MakeSpot(engine::Concat("RottenTooth", i + 1), sets.third,
                                    OnPatient(kMouthAt + kRottenTeeth[i]), Injury::Dirt, kToothSize);
        tooth.picture->SetSprite(RottenTooth());
        tooth.object->GetComponent<::doctor::TargetItem>()->imageHolderForAnimatedSprite = tooth.picture;
        rotten.push_back(tooth);
        inMouth.push_back(tooth.object);
    }
    GiveSpots(*drill, rotten);
    drill->allFadeoutImages.clear();
    drill->justDragToAppropriatePlace = drill->needSpriteSetAndAnimationPlay = drill->needsWaitTime =
        drill->animateWhenJustDragIsTrue = true;
    drill->waitTime = kDrilling;
    drill->spriteThatNeedsToBeSet = Tooth();
    dressing->lastTwoItems = {brush->gameObject(), drill->gameObject()};

    // Not in the level file: the water tool works on the mouth whenever it is used, and the star sticker
    // can go on the patient's badge; neither counts a quest.
    GameObject* waterTool = Tool("WaterRemovalTool", tools, FootSlot(0), Tool::WaterRemoval);
    auto* water = waterTool->AddComponent<::doctor::SideTool>();
    water->target = mouth;
    water->anim = waterTool->GetComponent<engine::Animator>();
    water->itemsHolder = UiObject("TrayDecor", tray->transform(), Place::Fill());
    water->activeAnimationLength = 1;
    // A quick tap on the sticker says where it goes.
    GameObject* stickerTool = Tool("Sticker", canvas, {700, 290}, Tool::Sticker);
    stickerTool->AddComponent<::doctor::StickerTool>()->stickerImageHolder = stickerTool->GetComponent<engine::Image>();
    auto* stickerDrag = stickerTool->GetComponent<::doctor::ItemDragScript>();
    stickerDrag->selectorType = true;
    stickerDrag->selectorTimeDelay = 0.3f;
    stickerDrag->selectorPopup = popUps.stickerHint;
    // The badge shows the sticker as it is once the star is on it.
    GameObject* badge = UiImage("Badge", mainPanel, BadgePlace(), At(OnPatient({-45, 100}), {70, 70}))->gameObject();
    badge->tag = "Sticker";
    auto* badgeBox = badge->AddComponent<engine::BoxCollider2D>();
    badgeBox->SetSize({70, 70});
    badgeBox->SetIsTrigger(true);
    controller.outerItems = {stickerTool};
    ::doctor::VideoItem* locked = ToothPaint(tray->transform(), controller);

    controller.injuriesHolder = sets.first->gameObject();
    controller.injuries2Holder = sets.second->gameObject();
    controller.injuries3Holder = sets.third->gameObject();
    return {xRay, locked, hint->gameObject(), inMouth};
}

}  // namespace scenes::doctor
