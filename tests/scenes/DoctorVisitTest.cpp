// The doctor's scenes as a child meets them, played with real input on the scenes the game builds: the
// screen lies down again after the upright eye examination, a phase offers only its own instruments, quick
// next-phase presses leave no old injuries and no pop-ups behind, every treatment leaves its mark on the
// patient, tools show their use (the syringe's dose, the spray's hum, the x-ray's scan) and keep the settings
// out of the way meanwhile, the bone puzzle shows which bone goes where, and the controls around the treatment
// (the video offer of the locked tool through the rewarded video, the thermometer's reading, the sticker's
// hint, the hand turn, the photo and the settings' sound and music switches) work, and the back key leaves
// every stage.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "DoctorLevelRun.h"
#include "doctor/BonePartScript.h"
#include "doctor/HoldItemOverItem.h"
#include "doctor/ItemDragScript.h"
#include "doctor/LevelManager.h"
#include "doctor/PatientLevelFile.h"
#include "doctor/SoundManagerEyeExamination.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/software/FrameBuffer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shell/AdsManager.h"
#include "tests/support/CaseNames.h"
#include "tests/support/LogSupport.h"

namespace scenes::testing {
namespace {

using ::doctor::LevelManager;
using engine::GameObject;
using engine::InputScript;
using engine::KeyCode;

constexpr float kFrame = 1.0f / 60;
constexpr const char* kInner = "Canvas/ItemsHolder/InnerItems/";
const std::string kXRayBody = "Canvas/PopUps/PopUpXRay/AnimationHolder/Body/";

class DoctorVisit : public DoctorTreatmentRun {
protected:
    // Next-phase key presses `seconds` apart, as a child drums on the keyboard.
    void PressNext(int times, float seconds) {
        InputScript script;
        for (int i = 0; i < times; ++i) script.Key(KeyCode::N).Wait(seconds);
        Input(std::move(script));
    }

    static LevelManager& Controller() { return *LevelManager::Instance(); }

    static float ScaleOf(const GameObject& object) { return object.transform()->localScale().x; }
};

bool Landscape(engine::ScreenOrientation o) {
    return o == engine::ScreenOrientation::LandscapeLeft || o == engine::ScreenOrientation::LandscapeRight;
}

struct SceneAfterEyeExam {
    const char* name;
    const char* scene;
    ScreenSize screen;
};
void PrintTo(const SceneAfterEyeExam& c, std::ostream* out) { *out << c.name; }

class DoctorSceneAfterEyeExam : public DoctorVisit, public ::testing::TestWithParam<SceneAfterEyeExam> {};

TEST_P(DoctorSceneAfterEyeExam, LiesDownAgain) {
    engine::Screen::SetResolution(GetParam().screen.width, GetParam().screen.height);
    Open("EyeExamination", 2);
    ASSERT_LT(engine::Screen::width(), engine::Screen::height()) << "the eye examination stands upright";
    Open(GetParam().scene, 2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, GetParam().scene);
    EXPECT_TRUE(Landscape(engine::Screen::orientation())) << engine::ToString(engine::Screen::orientation());
    EXPECT_GT(engine::Screen::width(), engine::Screen::height());
}

INSTANTIATE_TEST_SUITE_P(Scenes, DoctorSceneAfterEyeExam,
                         ::testing::Values(SceneAfterEyeExam{"DoorOnThePhone", "MainScene", kScreenSizes[0]},
                                           SceneAfterEyeExam{"WaitingRoomOnTheTablet", "CharacterSelect",
                                                             kScreenSizes[1]},
                                           SceneAfterEyeExam{"TreatmentOnTheTablet", "Level", kScreenSizes[1]}),
                         CaseName());

class DoctorPhases : public DoctorVisit, public ::testing::TestWithParam<int> {};

// Each phase shows the instruments the level gives it and no other, laid out in the tray's top slots: an
// instrument of a later phase cannot count its quest early, where the badge it would take could never come
// again.
TEST_P(DoctorPhases, OfferOnlyTheirOwnInstruments) {
    StartTreatment(GetParam());
    const LevelManager& controller = Controller();
    const ::doctor::PatientLevelReading reading = ::doctor::PatientLevelFile::ReadLevel(
        ShippedLevels(), GetParam(), static_cast<int>(controller.allItems.size()));
    ASSERT_TRUE(reading.Ok());
    size_t next = 0;
    for (int phase = 0; phase < reading.level.numberOfPhases; ++phase) {
        SCOPED_TRACE("phase " + std::to_string(phase));
        ASSERT_EQ(controller.currentPhase, phase);
        std::set<std::string> own;
        for (int slot = 0; slot < reading.level.itemsPerPhase[phase]; ++slot, ++next) {
            const GameObject& item = *controller.allItems[reading.level.itemsList[next]];
            own.insert(item.name);
            // Down the tray's top from its first slot, in the level's order, without holes.
            const engine::Vector3 at =
                controller.phasesHolder->transform()->localPosition() -
                engine::Vector3{0, static_cast<float>(controller.distanceBetweenItems * slot), 0};
            EXPECT_EQ(item.transform()->localPosition().x, at.x) << item.name;
            EXPECT_EQ(item.transform()->localPosition().y, at.y) << item.name;
        }
        std::set<std::string> shown;
        for (const auto& item : controller.allItems)
            if (item && item->activeInHierarchy()) shown.insert(item->name);
        EXPECT_EQ(shown, own);
        PressNext(1, 0.1f);
        Play(2.5f);
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, DoctorPhases, ::testing::Range(0, 3),
                         [](const auto& info) { return "Patient" + std::to_string(info.param + 1); });

class DoctorQuickPresses : public DoctorVisit, public ::testing::Test {};

// Three presses under the time the second injuries take to come: the third set alone is on the patient.
TEST_F(DoctorQuickPresses, LeaveOnlyTheThirdInjurySet) {
    StartTreatment();
    PressNext(3, 0.4f);
    Play(4);
    ASSERT_EQ(Controller().currentPhase, 3);
    EXPECT_FALSE(Controller().injuriesHolder->activeSelf());
    EXPECT_FALSE(Controller().injuries2Holder->activeSelf());
    EXPECT_TRUE(Controller().injuries3Holder->activeSelf());
}

// Skipping through every phase leaves no eye-test pop-up open over the end, where the next-patient button
// takes the tap; the next-phase button waits for each phase's badge.
TEST_F(DoctorQuickPresses, SkippingToTheEndLeavesTheNextPatientButtonReachable) {
    StartTreatment();
    EXPECT_FALSE(Found("Canvas/TopUI/ButtonNextPhase").activeSelf())
        << "the next-phase button shows before the first badge";
    PressNext(7, 0.3f);
    Play(3);
    ASSERT_EQ(Controller().currentPhase, LevelManager::kLastPhase);
    for (const auto& popUp : Controller().zeroItemPhases) EXPECT_FALSE(popUp->activeSelf()) << popUp->name;
    Input(InputScript().TapObject("Canvas/TopUI/NextPatientButton"));
    Play(2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "CharacterSelect");
}

class DoctorTreatmentMarks : public DoctorVisit, public ::testing::Test {};

// The plaster goes onto each cut the spray has cleaned; the tape, tapped on three times, stays on the hand
// where the cut was, and the tape gets its tick.
TEST_F(DoctorTreatmentMarks, PlasterAndTapeStayOnThePatient) {
    StartTreatment();
    PressNext(1, 0.1f);
    Play(2.5f);
    const std::string second = "Canvas/MainPanel/Injuries2/";
    Input(InputScript()
              .PressObject(std::string(kInner) + "Spray")
              .MoveToObject(second + "KneeCut", 0.4f)
              .Wait(1.2f)
              .MoveToObject(second + "ElbowCut", 0.4f)
              .Wait(1.2f)
              .Release()
              .Wait(1)
              .PressObject(std::string(kInner) + "Plaster")
              .MoveToObject(second + "KneePlaster", 0.5f)
              .Wait(0.2f)
              .MoveToObject(second + "ElbowPlaster", 0.5f)
              .Wait(0.2f)
              .Release());
    Play(1);
    for (const char* spot : {"KneePlaster", "ElbowPlaster"}) {
        SCOPED_TRACE(spot);
        GameObject& picture = Found(second + spot + "/AnimationHolder/Picture");
        EXPECT_TRUE(picture.activeInHierarchy());
        EXPECT_TRUE(picture.GetComponent<engine::Image>()->enabled());
        EXPECT_FLOAT_EQ(ScaleOf(picture), 1);
    }

    PressNext(1, 0.1f);
    Play(2.5f);
    const std::string tape = std::string(kInner) + "Tape";
    Input(InputScript().PressObject(tape).MoveToObject(second + "HandCut", 0.5f).Wait(0.5f).Release().Wait(0.3f));
    EXPECT_TRUE(Found(tape + "/TapeOn").activeSelf()) << "the snapped tape shows no strip";
    for (int tap = 0; tap < 3; ++tap) Input(InputScript().TapObject(tape).Wait(0.9f));
    Play(1.5f);
    GameObject& mark = Found(second + "HandCut/TapeMark");
    EXPECT_TRUE(mark.activeInHierarchy());
    EXPECT_FLOAT_EQ(ScaleOf(mark), 1);
    EXPECT_FALSE(Found(second + "HandCut/AnimationHolder").activeSelf()) << "the cut still shows under the tape";
    EXPECT_FLOAT_EQ(ScaleOf(Found(tape + "/CheckIconHolder/CheckIcon")), 1) << "the tape has no tick";
    EXPECT_EQ(Controller().phaseQuestsCompleted[2], 1);
}

// The syringe brought to the arm gives its shot there: it leaves a small plaster and its tick, and counts the
// phase's quest.
TEST_F(DoctorTreatmentMarks, SyringeGivesItsShotOnTheArm) {
    StartTreatment();
    PressNext(5, 0.1f);
    Play(2.5f);
    ASSERT_EQ(Controller().currentPhase, 5);
    const std::string syringe = std::string(kInner) + "Syringe";
    const std::string arm = "Canvas/MainPanel/Injuries3/ArmShot";
    ASSERT_FLOAT_EQ(ScaleOf(Found(arm + "/AnimationHolder/ShotPlaster")), 0);
    Input(InputScript().PressObject(syringe).MoveToObject(arm, 0.5f).Wait(0.1f).Release());
    Play(1);
    EXPECT_FLOAT_EQ(ScaleOf(Found(arm + "/AnimationHolder/ShotPlaster")), 1) << "the shot leaves no mark";
    EXPECT_FLOAT_EQ(ScaleOf(Found(syringe + "/DoneMark")), 1) << "the syringe has no tick";
    EXPECT_EQ(Controller().phaseQuestsCompleted[5], 1);
    // Emptied, it shows no dose when it is picked up again.
    Input(InputScript().PressObject(syringe).Wait(0.4f));
    const engine::Sprite& dose = *Found(syringe + "/Dose").GetComponent<engine::Image>()->sprite();
    EXPECT_FLOAT_EQ(ScaleOf(Found(syringe + "/Dose")), 1);
    EXPECT_EQ(dose.texture()
                  ->GetPixel(static_cast<int>(dose.rect().x + dose.rect().width / 2),
                             static_cast<int>(dose.rect().y + dose.rect().height / 2))
                  .a,
              0)
        << "the empty syringe shows a dose";
    Input(InputScript().Release());
}

// The drill brought to each rotten tooth mends it: the tooth is white again and shows in front of everything
// for two seconds, then takes its place among the rest again. While it drills (a second at least), the drill
// stays on the tooth though the finger has gone, nothing in the tray can be picked up and the settings are
// away; then the tray moves again and the drill goes back to it without a stop, after the last tooth as after
// the first.
TEST_F(DoctorTreatmentMarks, DrillMendsEachRottenTooth) {
    StartTreatment();
    PressNext(3, 0.1f);
    Play(2.5f);
    ASSERT_EQ(Controller().currentPhase, 3);
    const std::string drillPath = std::string(kInner) + "Drill";
    const GameObject& drill = Found(drillPath);
    const engine::Vector3 inTray = drill.transform()->position();
    // On the screen, whatever its depth.
    const auto flat = [](engine::Vector3 at) { return engine::Vector2{at.x, at.y}; };
    const auto drillFrom = [&](engine::Vector3 at) {
        return engine::Vector2::Distance(flat(drill.transform()->position()), flat(at));
    };
    const GameObject& brush = Found(std::string(kInner) + "ToothBrush");
    const GameObject& settings = Found("Canvas/TopUI/SettingsButtonHolder");
    const auto trayMoves = [&] { return brush.GetComponent<::doctor::ItemDragScript>()->enabled(); };
    for (const char* name : {"RottenTooth1", "RottenTooth2"}) {
        SCOPED_TRACE(name);
        const std::string tooth = std::string("Canvas/MainPanel/Injuries3/") + name;
        const engine::Vector3 toothAt = Found(tooth).transform()->position();
        const GameObject& front = Found(tooth + "/AnimationHolder");
        const auto* picture = Found(tooth + "/AnimationHolder/Picture").GetComponent<engine::Image>();
        const std::shared_ptr<engine::Sprite> rotten = picture->sprite();
        const auto inFront = [&] {
            const auto* layer = front.GetComponent<engine::Canvas>();
            return layer && layer->overrideSorting && layer->sortingOrder == 10;
        };
        ASSERT_FALSE(inFront());
        // Brought to the tooth, held there a moment and the finger taken off to the tray.
        engine::Input::Play(InputScript()
                                .PressObject(drillPath)
                                .MoveToObject(tooth, 0.5f)
                                .Wait(0.3f)
                                .MoveToObject(std::string(kInner) + "Cream", 0.2f)
                                .Release());
        engine::Vector3 reached = drill.transform()->position();
        for (int frame = 0; frame < 60 && picture->sprite() == rotten; ++frame) {
            reached = drill.transform()->position();
            Play(kFrame);
        }
        ASSERT_NE(picture->sprite(), rotten) << "the tooth is still rotten";
        const float onTooth = engine::Vector2::Distance(flat(reached), flat(toothAt));
        float elapsed = 0;
        for (; !trayMoves() && elapsed < 3; elapsed += kFrame) {
            ASSERT_LE(drillFrom(toothAt), onTooth + 1) << "the drill leaves the tooth while it drills";
            ASSERT_FALSE(settings.activeSelf() && elapsed < 1 - kFrame / 2) << "the settings are back while it drills";
            Play(kFrame);
        }
        EXPECT_GE(elapsed, 1 - kFrame / 2) << "the drilling is cut short";
        EXPECT_TRUE(inFront());
        EXPECT_TRUE(settings.activeSelf());
        for (float left = drillFrom(inTray); left > 1; elapsed += kFrame) {
            Play(kFrame);
            ASSERT_LT(drillFrom(inTray), left) << "the drill stops on its way back";
            left = drillFrom(inTray);
        }
        Play(std::max(0.0f, 2.2f - elapsed));
        EXPECT_FALSE(inFront());
        EXPECT_EQ(front.GetComponent<engine::Canvas>(), nullptr) << "the tooth keeps its own layer";
    }
    EXPECT_FLOAT_EQ(ScaleOf(Found(drillPath + "/DoneMark")), 1) << "the drill has no tick";
    EXPECT_EQ(Controller().phaseQuestsCompleted[3], 1);
}

class DoctorBonePuzzle : public DoctorVisit, public ::testing::Test {};

struct Box {
    engine::Vector2 at, size;
};
Box BoxOf(const GameObject& object) {
    const auto* rect = dynamic_cast<const engine::RectTransform*>(object.transform());
    return {rect->anchoredPosition(), rect->sizeDelta()};
}
bool Overlap(const Box& a, const Box& b) {
    return std::abs(a.at.x - b.at.x) < (a.size.x + b.size.x) / 2 &&
           std::abs(a.at.y - b.at.y) < (a.size.y + b.size.y) / 2;
}

// Every bone has its own picture, which its slot shows too; a part carried straight to its own slot
// touches no other slot on the way.
TEST_F(DoctorBonePuzzle, ShowsWhichBoneGoesWhereAndKeepsEachWayClear) {
    StartTreatment();
    constexpr int kBones = 3;
    std::set<const engine::Sprite*> pictures;
    for (int bone = 0; bone < kBones; ++bone) {
        SCOPED_TRACE("bone " + std::to_string(bone));
        const std::string part = kXRayBody + engine::Concat("BonePart", bone);
        const std::string slot = kXRayBody + engine::Concat("BoneSlot", bone);
        const engine::Sprite* picture = Found(part).GetComponent<engine::Image>()->sprite().get();
        EXPECT_EQ(Found(slot).GetComponent<engine::Image>()->sprite().get(), picture);
        pictures.insert(picture);
        const Box from = BoxOf(Found(part));
        const Box to = BoxOf(Found(slot));
        for (int other = 0; other < kBones; ++other) {
            if (other == bone) continue;
            const Box obstacle = BoxOf(Found(kXRayBody + engine::Concat("BoneSlot", other)));
            for (int step = 0; step <= 100; ++step) {
                const float t = static_cast<float>(step) / 100;
                const Box moving{from.at + (to.at - from.at) * t, from.size};
                ASSERT_FALSE(Overlap(moving, obstacle)) << "touches slot " << other << " on its way";
            }
        }
    }
    EXPECT_EQ(pictures.size(), static_cast<size_t>(kBones)) << "bones look alike";
}

// The puzzle opened a second time goes on where the child left it: the bone already in its slot stays there
// and counts, and a part that the closing caught on its way back waits at its start again.
TEST_F(DoctorBonePuzzle, OpenedAgainGoesOnWhereItWasLeft) {
    StartTreatment();
    PressNext(2, 0.1f);
    Play(2.5f);
    const GameObject& popUp = Found("Canvas/PopUps/PopUpXRay");
    const auto openPuzzle = [&] {
        Input(InputScript()
                  .PressObject(std::string(kInner) + "XRay")
                  .MoveToObject({"Canvas/MainPanel/Injuries2/ChestXRay", {0.9f, 0.9f}}, 0.5f)
                  .Wait(0.5f)
                  .Release());
        Play(2);
        ASSERT_TRUE(popUp.activeSelf());
    };
    const auto part = [](int bone) { return kXRayBody + engine::Concat("BonePart", bone); };
    const auto slot = [](int bone) { return kXRayBody + engine::Concat("BoneSlot", bone); };
    const auto fit = [&](int bone) {
        Input(InputScript().PressObject(part(bone)).MoveToObject(slot(bone), 0.6f).Release());
        Play(1);
    };
    const auto bone = [&](int index) { return Found(part(index)).GetComponent<::doctor::BonePartScript>(); };
    ASSERT_NO_FATAL_FAILURE(openPuzzle());
    fit(0);
    ASSERT_TRUE(bone(0)->boneMatched);
    // The next part carried to a far corner, and the puzzle closed with a second finger meanwhile.
    Input(InputScript()
              .PressObject(part(1))
              .MoveToObject({kXRayBody.substr(0, kXRayBody.size() - 1), {0.95f, 0.05f}}, 0.4f)
              .TapObject(kXRayBody + "ButtonClose", 1)
              .Wait(0.5f)
              .Release());
    Play(1);
    ASSERT_FALSE(popUp.activeSelf());
    ASSERT_NE(bone(1)->transform()->localPosition(), bone(1)->startPosition)
        << "the part is not where the close left it";

    ASSERT_NO_FATAL_FAILURE(openPuzzle());
    EXPECT_TRUE(bone(0)->boneMatched);
    EXPECT_EQ(bone(0)->transform()->localPosition(), Found(slot(0)).transform()->localPosition());
    EXPECT_TRUE(Found(kXRayBody + "BonesInRentgen/Bone0").activeSelf());
    EXPECT_EQ(bone(1)->transform()->localPosition(), bone(1)->startPosition);
    fit(1);
    fit(2);
    Play(2);
    EXPECT_EQ(Controller().phaseQuestsCompleted[2], 1) << "the puzzle is not finished with every bone in place";
}

class DoctorXRay : public DoctorVisit, public ::testing::Test {};

engine::Vector3 WorldAt(const GameObject& object) { return object.transform()->position(); }

// Brought to the chest, the x-ray glides over it and scans; the puzzle opens after the scan, and the x-ray
// goes back to the tray.
TEST_F(DoctorXRay, GlidesOntoTheChestAndScansBeforeThePuzzle) {
    StartTreatment();
    PressNext(2, 0.1f);
    Play(2.5f);
    const std::string xRayPath = std::string(kInner) + "XRay";
    const GameObject& xRay = Found(xRayPath);
    const GameObject& chest = Found("Canvas/MainPanel/Injuries2/ChestXRay");
    const GameObject& puzzle = Found("Canvas/PopUps/PopUpXRay");
    const engine::Vector3 inTray = WorldAt(xRay);
    const auto standsAt = [&](engine::Vector3 at) {
        return std::abs(WorldAt(xRay).x - at.x) < 1 && std::abs(WorldAt(xRay).y - at.y) < 1;
    };
    // Brought to the chest's corner, then followed frame by frame until it stands over the chest's middle.
    engine::Input::Play(InputScript()
                            .PressObject(xRayPath)
                            .MoveToObject({"Canvas/MainPanel/Injuries2/ChestXRay", {0.9f, 0.9f}}, 0.5f)
                            .Wait(0.5f)
                            .Release());
    for (int frame = 0; frame < 60 && !standsAt(WorldAt(chest)); ++frame) Play(kFrame);
    ASSERT_TRUE(standsAt(WorldAt(chest)));
    Play(0.1f);
    EXPECT_TRUE(standsAt(WorldAt(chest))) << "it stays over the chest while it scans";
    EXPECT_GT(ScaleOf(Found(xRayPath + "/ScanLight")), 0);
    EXPECT_FALSE(puzzle.activeSelf()) << "the puzzle opens before the scan is over";
    while (engine::Input::isPlaying()) Play(kFrame);
    Play(1.5f);
    EXPECT_TRUE(puzzle.activeSelf());
    EXPECT_EQ(ScaleOf(Found(xRayPath + "/ScanLight")), 0);
    EXPECT_TRUE(standsAt(inTray)) << "it goes back to the tray";
}

class DoctorControls : public DoctorVisit, public ::testing::Test {
protected:
    static constexpr const char* kPaint = "Canvas/ItemsHolder/ToothPaint";
    static constexpr const char* kOffer = "Canvas/PopUps/PopUpVideoReward";
    static constexpr const char* kWatch = "Canvas/PopUps/PopUpVideoReward/AnimationHolder/Body/ButtonWatch";

    // The play sign over the locked paint opens the offer of the video.
    void OpenTheOffer() {
        Input(InputScript().TapObject(std::string(kPaint) + "/VideoLock"));
        Play(1);
        ASSERT_TRUE(Found(kOffer).activeSelf());
    }
    static bool Plays(const std::string& path, const char* state) {
        return Found(path).GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).IsName(state);
    }
};

// The tooth paint is locked: dragged, it stays put; its play sign offers the video, and once the rewarded
// video has been watched the paint whitens the tooth it is dragged onto.
TEST_F(DoctorControls, RewardedVideoOpensTheLockedToothPaint) {
    StartTreatment();
    for (int phase = 0; phase < 3; ++phase) {
        PressNext(1, 0.1f);
        Play(2.5f);
    }
    const std::string tooth = "Canvas/MainPanel/Injuries3/Tooth0";
    const auto paintTooth = [&] {
        Input(InputScript().PressObject(kPaint).MoveToObject(tooth, 0.5f).Wait(0.3f).Release());
        Play(1);
        return Found(tooth).GetComponent<engine::Image>()->color();
    };
    EXPECT_NE(paintTooth(), engine::Color::white()) << "the locked paint works";
    OpenTheOffer();
    ASSERT_TRUE(shell::AdsManager::videoReady.get());
    Input(InputScript().TapObject(kWatch));
    Play(6);
    EXPECT_FALSE(Found(kOffer).activeSelf());
    EXPECT_FALSE(Found(std::string(kPaint) + "/VideoLock").activeSelf());
    EXPECT_EQ(engine::Settings::GetString("Tool0", ""), "Raspakovka");
    EXPECT_EQ(paintTooth(), engine::Color::white());
}

// Without a video to show, WATCH says so and the paint stays locked.
TEST_F(DoctorControls, NoVideoLeavesThePaintLockedAndSaysSo) {
    StartTreatment();
    OpenTheOffer();
    shell::AdsManager::videoReady = false;
    Input(InputScript().TapObject(kWatch));
    Play(6);
    EXPECT_TRUE(Found("Canvas/PopUps/PopUpNoVideo").activeSelf());
    EXPECT_TRUE(Found(std::string(kPaint) + "/VideoLock").activeSelf());
    EXPECT_FALSE(Found(kPaint).GetComponent<::doctor::ItemDragScript>()->enabled());
}

// Held on the forehead, the thermometer's reading rises as its animation calls the relay, large while it
// measures and back to its size when it is done.
TEST_F(DoctorControls, ThermometerReadsTheFever) {
    StartTreatment();
    const std::string thermometer = std::string(kInner) + "Thermometer";
    const std::string reading = thermometer + "/Temperature/Reading";
    ASSERT_EQ(Found(reading).GetComponent<engine::Text>()->text(), "35.5");
    Input(InputScript()
              .PressObject(thermometer)
              .MoveToObject("Canvas/MainPanel/Injuries/Forehead", 0.4f)
              .Wait(0.3f)
              .Release());
    Play(1);
    EXPECT_GT(ScaleOf(Found(reading)), 1.5f) << "the reading stays small while it measures";
    Play(5);
    EXPECT_GT(std::stod(Found(reading).GetComponent<engine::Text>()->text()), 35.5);
    EXPECT_FLOAT_EQ(ScaleOf(Found(reading)), 1);
}

// Picked up, the eye drops show a drop at their tip; back in the tray they rest closed.
TEST_F(DoctorControls, EyeDropsShowADropWhileHeld) {
    StartTreatment();
    PressNext(5, 0.1f);
    Play(2.5f);
    const std::string drops = std::string(kInner) + "EyeDrops";
    const auto looks = [&](bool held) {
        EXPECT_EQ(Found(drops + "/HeldLook").activeSelf(), held);
        EXPECT_EQ(Found(drops + "/RestingLook").activeSelf(), !held);
    };
    looks(false);
    Input(InputScript().PressObject(drops).Wait(0.2f));
    looks(true);
    Input(InputScript().Release());
    Play(2);
    looks(false);
}

// Brought to an eye, the bottle is gone while the drop works, and the eye's redness with it; then the bottle
// is back in the tray, and the other eye is still to be treated.
TEST_F(DoctorControls, EyeDropsVanishWhileTheDropWorks) {
    StartTreatment();
    PressNext(5, 0.1f);
    Play(2.5f);
    const std::string dropsPath = std::string(kInner) + "EyeDrops";
    const GameObject& drops = Found(dropsPath);
    const auto* bottle = drops.GetComponent<engine::CanvasGroup>();
    ASSERT_NE(bottle, nullptr);
    const auto* redness =
        Found("Canvas/MainPanel/Injuries3/EyeLeft/AnimationHolder/Picture").GetComponent<engine::Image>();
    const engine::Vector3 inTray = drops.transform()->position();
    Input(InputScript().PressObject(dropsPath).MoveToObject("Canvas/MainPanel/Injuries3/EyeLeft", 0.5f).Wait(0.2f));
    EXPECT_EQ(bottle->alpha, 0);
    EXPECT_TRUE(redness->enabled());
    Input(InputScript().Release());
    Play(1.5f);
    EXPECT_EQ(bottle->alpha, 1);
    EXPECT_FALSE(redness->enabled());
    EXPECT_NEAR(drops.transform()->position().x, inTray.x, 1);
    EXPECT_NEAR(drops.transform()->position().y, inTray.y, 1);
    const auto& done = drops.GetComponent<::doctor::HoldItemOverItem>()->itemsDone;
    EXPECT_EQ(std::count(done.begin(), done.end(), true), 1) << "the eye it reached, and only that one";
    EXPECT_EQ(Controller().phaseQuestsCompleted[5], 0);
}

struct ToolParticles {
    const char* name;
    const char* tool;
    int phase;
    // Where the tool is held for its particles: over a spot, or anywhere once picked up.
    const char* over;
};
void PrintTo(const ToolParticles& c, std::ostream* out) { *out << c.name; }

class DoctorToolParticles : public DoctorVisit, public ::testing::TestWithParam<ToolParticles> {};

// The spray mists while it is over a cut, the cream sheds dabs while it is held; both stop once let go.
TEST_P(DoctorToolParticles, PlayWhileInUse) {
    StartTreatment();
    PressNext(GetParam().phase, 0.1f);
    Play(2.5f);
    const std::string tool = std::string(kInner) + GetParam().tool;
    const auto* particles = Found(tool + "/ParticleHolder").GetComponent<engine::ParticleSystem>();
    InputScript held = InputScript().PressObject(tool);
    if (*GetParam().over) held.MoveToObject(GetParam().over, 0.4f);
    held.Wait(0.2f);
    Input(std::move(held));
    EXPECT_TRUE(particles->isPlaying());
    Input(InputScript().Release());
    Play(1);
    EXPECT_FALSE(particles->isPlaying());
}

INSTANTIATE_TEST_SUITE_P(Tools, DoctorToolParticles,
                         ::testing::Values(ToolParticles{"SprayOverTheCut", "Spray", 1,
                                                         "Canvas/MainPanel/Injuries2/KneeCut"},
                                           ToolParticles{"CreamHeld", "Cream", 0, ""}),
                         CaseName());

// What a tool shows or plays while a child uses it, or keeps out of the way, and no longer once it is put back.
struct ToolInUse {
    const char* name;
    const char* tool;
    int phase;
    // Where the tool is held: over a spot, or anywhere once picked up.
    const char* over;
    bool (*inUse)(const GameObject& tool);
};
void PrintTo(const ToolInUse& c, std::ostream* out) { *out << c.name; }

bool SyringeShowsItsDose(const GameObject& syringe) { return syringe.transform()->Find("Dose")->localScale().x > 0.1f; }
bool SprayHums(const GameObject&) { return ::doctor::SoundManagerEyeExamination::IsSoundPlaying("CalibrateItemSound"); }

bool SettingsOutOfTheWay(const GameObject&) {
    return !GameObject::Find("Canvas")->transform()->Find("TopUI/SettingsButtonHolder")->gameObject()->activeSelf();
}

class DoctorToolInUse : public DoctorVisit, public ::testing::TestWithParam<ToolInUse> {};

TEST_P(DoctorToolInUse, ShowsItWhileUsedOnly) {
    StartTreatment();
    PressNext(GetParam().phase, 0.1f);
    Play(2.5f);
    const GameObject& tool = Found(std::string(kInner) + GetParam().tool);
    ASSERT_FALSE(GetParam().inUse(tool));
    InputScript held = InputScript().PressObject(std::string(kInner) + GetParam().tool);
    if (*GetParam().over) held.MoveToObject(GetParam().over, 0.3f);
    held.Wait(0.1f);
    Input(std::move(held));
    EXPECT_TRUE(GetParam().inUse(tool));
    Input(InputScript().Release());
    Play(1);
    EXPECT_FALSE(GetParam().inUse(tool));
}

INSTANTIATE_TEST_SUITE_P(Tools, DoctorToolInUse,
                         ::testing::Values(ToolInUse{"SyringePickedUp", "Syringe", 5, "", SyringeShowsItsDose},
                                           ToolInUse{"SprayOverTheCut", "Spray", 1,
                                                     "Canvas/MainPanel/Injuries2/KneeCut", SprayHums},
                                           ToolInUse{"CreamKeepsTheSettingsAway", "Cream", 0, "", SettingsOutOfTheWay}),
                         CaseName());

// A quick tap on the sticker says where it goes; the hand-turn button dresses the patient and turns its arrow.
TEST_F(DoctorControls, StickerHintAndTurn) {
    StartTreatment();
    Input(InputScript().TapObject("Canvas/Sticker"));
    Play(1);
    GameObject& hint = Found("Canvas/PopUps/PopUpStickerHint");
    ASSERT_TRUE(hint.activeSelf());
    Input(InputScript().TapObject("Canvas/PopUps/PopUpStickerHint/AnimationHolder/Body/ButtonClose"));
    Play(1);
    EXPECT_FALSE(hint.activeSelf());

    const std::string turn = "Canvas/TopUI/ButtonTurnHand";
    Input(InputScript().TapObject(turn));
    Play(0.1f);
    EXPECT_TRUE(Controller().characterAnimator->GetCurrentAnimatorStateInfo(0).IsName("CharacterClothes"));
    EXPECT_TRUE(Plays(turn + "/Arrow", "FrontToBackTurn"));
    Play(0.5f);
    EXPECT_FLOAT_EQ(ScaleOf(Found(turn + "/Arrow")), -1) << "the hand shows no turn";
    Input(InputScript().TapObject(turn));
    Play(0.5f);
    EXPECT_TRUE(Plays(turn + "/Arrow", "BackToFrontTurn"));
    EXPECT_FLOAT_EQ(ScaleOf(Found(turn + "/Arrow")), 1);
    EXPECT_THAT(Errors(), ::testing::IsEmpty()) << "an animation calls what nothing answers";
}

// The photo of the healed patient comes at the end, where the tray's hint goes; before, a tap on its place
// skips nothing. Once it is taken, the sticker stays where it is.
TEST_F(DoctorControls, PhotoComesAtTheEnd) {
    StartTreatment();
    const std::string camera = "Canvas/TopUI/PhotoHolder/ButtonCamera";
    const auto photo = [&] { return engine::CanvasGroup::EffectOn(Found(camera)); };
    const auto* hint = Found("Canvas/ItemsHolder/Hint").GetComponent<engine::CanvasGroup>();
    GameObject& next = Found("Canvas/TopUI/NextPatientButton");
    EXPECT_FALSE(photo().interactable);
    EXPECT_FLOAT_EQ(hint->alpha, 1);
    Input(InputScript().TapObject(camera));
    Play(0.5f);
    EXPECT_FALSE(next.activeSelf()) << "the photo skips the treatment";

    PressNext(LevelManager::kLastPhase, 0.3f);
    Play(3);
    EXPECT_TRUE(photo().interactable);
    EXPECT_FLOAT_EQ(hint->alpha, 0);
    Input(InputScript().TapObject(camera));
    Play(0.5f);
    EXPECT_TRUE(next.activeSelf());
    EXPECT_FALSE(photo().interactable);
    EXPECT_FLOAT_EQ(photo().alpha, 0);
    const GameObject& sticker = Found("Canvas/Sticker");
    const engine::Vector3 before = sticker.transform()->position();
    Input(InputScript().PressObject("Canvas/Sticker").MoveToObject("Canvas/MainPanel/Badge", 0.5f).Wait(0.2f));
    EXPECT_NEAR(sticker.transform()->position().x, before.x, 1) << "the sticker moves after the photo";
    EXPECT_NEAR(sticker.transform()->position().y, before.y, 1);
    Input(InputScript().Release());
}

struct StoredSwitch {
    const char* name;
    int stored;  // -1: never stored
    bool on;
};
void PrintTo(const StoredSwitch& c, std::ostream* out) { *out << c.name; }

class DoctorSettings : public DoctorVisit, public ::testing::TestWithParam<StoredSwitch> {
protected:
    static constexpr const char* kPanel = "Canvas/TopUI/SettingsButtonHolder/SettingsPanel";
    static std::string Switch(const char* name) { return std::string(kPanel) + "/" + name; }
    static bool OffMarkShown(const char* button, const char* mark) {
        return Found(Switch(button) + "/" + mark).GetComponent<engine::Image>()->enabled();
    }
};

// The cog lets the settings down; each switch shows whether it is off as stored (absent and 1 on, 0 and 2
// off), and a tap turns it the other way and stores 0 or 1; the doctor's sounds follow the sound switch at
// once. OK rolls the settings up again.
TEST_P(DoctorSettings, SwitchesReadAndStoreTheSoundKeys) {
    for (const char* key : {"SoundOn", "MusicOn"})
        if (GetParam().stored >= 0) engine::Settings::SetInt(key, GetParam().stored);
    StartTreatment();
    ASSERT_FLOAT_EQ(ScaleOf(Found(kPanel)), 0) << "the settings are open from the start";
    Input(InputScript().TapObject("Canvas/TopUI/SettingsButtonHolder/ButtonSettings"));
    Play(0.5f);
    ASSERT_FLOAT_EQ(ScaleOf(Found(kPanel)), 1);
    const bool on = GetParam().on;
    EXPECT_EQ(OffMarkShown("ButtonSound", "SoundOnOff"), !on);
    EXPECT_EQ(OffMarkShown("ButtonMusic", "MusicOnOff"), !on);
    EXPECT_EQ(::doctor::SoundManagerEyeExamination::SoundIsOn(), on);

    Input(InputScript().TapObject(Switch("ButtonSound")).Wait(0.2f).TapObject(Switch("ButtonMusic")));
    EXPECT_EQ(engine::Settings::GetInt("SoundOn", -1), on ? 0 : 1);
    EXPECT_EQ(engine::Settings::GetInt("MusicOn", -1), on ? 0 : 1);
    EXPECT_EQ(OffMarkShown("ButtonSound", "SoundOnOff"), on);
    EXPECT_EQ(OffMarkShown("ButtonMusic", "MusicOnOff"), on);
    EXPECT_EQ(::doctor::SoundManagerEyeExamination::SoundIsOn(), !on) << "the doctor's sounds ignore the switch";

    Input(InputScript().TapObject(Switch("ButtonCloseSettings")));
    Play(0.5f);
    EXPECT_FLOAT_EQ(ScaleOf(Found(kPanel)), 0);
}

// On a later visit the scene's own sound manager gives way to the kept one, which the switch still reaches.
TEST_F(DoctorControls, SoundSwitchReachesTheKeptSoundsOnALaterVisit) {
    StartTreatment();
    StartTreatment();
    const std::string settings = "Canvas/TopUI/SettingsButtonHolder/";
    Input(InputScript()
              .TapObject(settings + "ButtonSettings")
              .Wait(0.5f)
              .TapObject(settings + "SettingsPanel/ButtonSound"));
    EXPECT_EQ(engine::Settings::GetInt("SoundOn", -1), 0);
    EXPECT_FALSE(::doctor::SoundManagerEyeExamination::SoundIsOn());
}

INSTANTIATE_TEST_SUITE_P(Stored, DoctorSettings,
                         ::testing::Values(StoredSwitch{"Absent", -1, true}, StoredSwitch{"On", 1, true},
                                           StoredSwitch{"OffAsZero", 0, false}, StoredSwitch{"OffAsTwo", 2, false}),
                         CaseName());

// Where a child can be in the doctor's scenes, and where the back key takes it from there.
struct Stage {
    const char* name;
    const char* scene;
    // What the child has open there, below "Canvas"; empty for the scene as it opens.
    const char* opened;
    const char* backTo;
};
void PrintTo(const Stage& c, std::ostream* out) { *out << c.name; }

class DoctorBackKey : public DoctorVisit, public ::testing::TestWithParam<Stage> {};

TEST_P(DoctorBackKey, LeavesEveryStage) {
    const Stage& stage = GetParam();
    if (std::string(stage.scene) == "Level")
        StartTreatment();
    else
        Open(stage.scene, 2);
    if (*stage.opened) {
        Input(InputScript().TapObject(stage.opened));
        Play(1);
    }
    Input(InputScript().Key(KeyCode::Escape));
    Play(4);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, stage.backTo);
}

INSTANTIATE_TEST_SUITE_P(
    Doctor, DoctorBackKey,
    ::testing::Values(Stage{"Door", "MainScene", "", "MapScene"},
                      Stage{"WaitingRoom", "CharacterSelect", "", "MainScene"},
                      Stage{"Treatment", "Level", "", "MainScene"},
                      Stage{"SettingsOpen", "Level", "Canvas/TopUI/SettingsButtonHolder/ButtonSettings", "MainScene"},
                      Stage{"VideoOfferOpen", "Level", "Canvas/ItemsHolder/ToothPaint/VideoLock", "MainScene"},
                      Stage{"StickerHintOpen", "Level", "Canvas/Sticker", "MainScene"},
                      Stage{"EyeExamination", "EyeExamination", "", "MapScene"}),
    CaseName());

// The shirt the patient is dressed in has the colour of the shirt picture in the tray.
TEST_F(DoctorControls, DressedShirtWearsTheTraysColour) {
    StartTreatment();
    Input(InputScript().TapObject("Canvas/TopUI/ButtonTurnHand"));
    Play(0.5f);
    engine::Transform* copy = Controller().characterHolder->transform()->GetChild(0);
    engine::Transform* worn = copy->Find("AnimationHolder/HipHolder/BodyHolder/Shirt");
    ASSERT_NE(worn, nullptr);
    ASSERT_FLOAT_EQ(worn->localScale().x, 1) << "the patient is not dressed";
    // The colour an image shows in its middle: its picture's, tinted.
    const auto middleOf = [](const engine::Image& image) {
        const engine::Sprite& picture = *image.sprite();
        const engine::Rect area = picture.rect();
        const engine::Color drawn = picture.texture()->GetPixel(static_cast<int>(area.x + area.width / 2),
                                                                static_cast<int>(area.y + area.height / 2));
        const engine::Color tint = image.color();
        return engine::Color{drawn.r * tint.r, drawn.g * tint.g, drawn.b * tint.b, drawn.a * tint.a};
    };
    const engine::Color middle = middleOf(*Found(std::string(kInner) + "Shirt").GetComponent<engine::Image>());
    const engine::Color wears = middleOf(*worn->gameObject()->GetComponent<engine::Image>());
    EXPECT_NEAR(middle.r, wears.r, 0.02f);
    EXPECT_NEAR(middle.g, wears.g, 0.02f);
    EXPECT_NEAR(middle.b, wears.b, 0.02f);
}

// Held over a dirty tooth, the brush plays its brushing animation.
TEST_F(DoctorControls, BrushBrushesOverTheTooth) {
    StartTreatment();
    for (int phase = 0; phase < 3; ++phase) {
        PressNext(1, 0.1f);
        Play(2.5f);
    }
    const std::string brush = std::string(kInner) + "ToothBrush";
    Input(InputScript().PressObject(brush).MoveToObject("Canvas/MainPanel/Injuries3/ToothDirt0", 0.4f).Wait(0.2f));
    EXPECT_TRUE(
        Found(brush).GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).IsName("ToothBrushActive"));
    Input(InputScript().Release());
}

class DoctorWaitingRoom : public DoctorVisit, public ::testing::Test {};

// A portrait is cut at the waist: the cut does not show again along the portrait's top, where the card's
// colour lies over the patient's head.
TEST_F(DoctorWaitingRoom, PortraitsShowNoCutAlongTheirTop) {
    engine::Screen::SetResolution(kScreenSizes[1].width, kScreenSizes[1].height);
    Open("CharacterSelect", 1);
    const engine::FrameBuffer& frame = Render();
    for (int patient = 1; patient <= 3; ++patient) {
        SCOPED_TRACE("patient " + std::to_string(patient));
        const std::string card = "Canvas/Patients/ButtonPatient" + std::to_string(patient);
        const auto* portrait = dynamic_cast<const engine::RectTransform*>(Found(card + "/Portrait").transform());
        const auto corners = portrait->GetWorldCorners();
        const engine::Vector2 low = engine::Canvas::ScreenPointOf(*portrait, corners[0]);
        const engine::Vector2 high = engine::Canvas::ScreenPointOf(*portrait, corners[2]);
        const engine::Color cardColour = Found(card).GetComponent<engine::Image>()->color();
        const engine::Color32 expected(cardColour);
        for (int x = int(low.x) + 2; x < int(high.x) - 2; ++x) {
            const engine::Color32 top = frame.GetPixel(x, int(high.y) - 1);
            ASSERT_TRUE(std::abs(top.r - expected.r) <= 2 && std::abs(top.g - expected.g) <= 2 &&
                        std::abs(top.b - expected.b) <= 2)
                << "at " << x << ": " << int(top.r) << "," << int(top.g) << "," << int(top.b);
        }
    }
}

}  // namespace
}  // namespace scenes::testing
