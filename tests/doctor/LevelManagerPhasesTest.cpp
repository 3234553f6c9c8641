/*
 * Runs a LevelManager through a patient's phases, using levels written by each test, and checks
 * quest counts, badges, instrument set-up and the delayed effects of a next-phase press. A test
 * writes its levels first, then calls MakeController, whose last step activates the controller and
 * so makes it read them. Tests that need instruments call StartOnce themselves, build the
 * instruments and hand them over or attach them afterwards. From there they press, wait some
 * simulated seconds and look at the public fields and the log. Broken or missing levels are
 * covered too: the controller must report them and keep running without phases.
 */
#include "doctor/HoldItemOverItem.h"
#include "doctor/TapingItem.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "shell/GlobalVariables.h"
#include "tests/doctor/DoctorTestSupport.h"

namespace doctor {
namespace {

// A doctor controller with one patient template and a next-patient button, created after the test has
// written its levels.
class LevelManagerPhasesTest : public LevelFileTest {
protected:
    // Call this after WriteLevels: the controller is activated on the last step, and by then the
    // levels, the patient template and the items must all be there. The order of `items` matters,
    // since the numbers in a level's item list are positions in allItems.
    LevelManager* MakeController(std::vector<engine::Ref<engine::GameObject>> items = {}) {
        StartOnce();
        engine::GameObject* patient = engine::GameObject::Create("Patient");
        engine::GameObject::Create("Body", patient->transform())->AddComponent<engine::Animator>();
        patient->SetActive(false);
        engine::GameObject* holder = engine::GameObject::Create("CharacterHolder");
        nextPatient_ = engine::GameObject::Create("NextPatientButton");
        // Hidden at the start, so that a test can tell when the controller shows it.
        nextPatient_->SetActive(false);
        engine::GameObject* object = engine::GameObject::Create("LevelManager");
        object->SetActive(false);
        auto* controller = object->AddComponent<LevelManager>();
        controller->characters = {patient};
        controller->allItems = std::move(items);
        controller->characterHolder = holder;
        controller->nextPatientButton = nextPatient_;
        object->SetActive(true);
        return controller;
    }

    // Tests that create instruments need a running engine before MakeController is called. The
    // flag turns the second call, made inside MakeController, into a no-op, so the engine is
    // started once per test.
    void StartOnce() {
        if (started_) return;
        started_ = true;
        engine_.Start();
    }

    engine::GameObject* nextPatient_ = nullptr;
    bool started_ = false;
};

TEST_F(LevelManagerPhasesTest, APhaseWithoutInstrumentsNeedsOneQuestAndTheBadgeComesAtTheExactCount) {
    WriteLevels(OnePatient("2", "0,0", ""));
    LevelManager* controller = MakeController();
    EXPECT_EQ(LevelManager::Instance(), controller);
    // Both phases list 0 instruments, yet each asks for 1 quest; with a need of 0 a phase would
    // count as finished before anything was done.
    EXPECT_THAT(controller->phaseQuests, ::testing::ElementsAre(1, 1));
    EXPECT_FALSE(controller->CheckIfPhaseIsFinished());
    EXPECT_TRUE(controller->CountPhaseQuest());
    EXPECT_TRUE(controller->CheckIfPhaseIsFinished());
    EXPECT_TRUE(Logged("Badge earned for phase: 0"));
}

TEST_F(LevelManagerPhasesTest, AQuestCountedTwiceDoesNotLoseTheBadge) {
    WriteLevels(OnePatient("1", "0", ""));
    LevelManager* controller = MakeController();
    EXPECT_TRUE(controller->CountPhaseQuest());
    // The phase needs 1 quest and has 1, so the second count is refused and the total stays at 1.
    // The badge depends on the exact count, and a total of 2 would miss it.
    EXPECT_FALSE(controller->CountPhaseQuest());
    EXPECT_TRUE(controller->CheckIfPhaseIsFinished());
    EXPECT_THAT(controller->phaseQuestsCompleted, ::testing::ElementsAre(1));
}

TEST_F(LevelManagerPhasesTest, AQuestAfterTheLastPhaseIsLoggedAndDropped) {
    WriteLevels(OnePatient("1", "0", ""));
    LevelManager* controller = MakeController();
    // There is one phase, number 0. The press moves the controller on to phase 1, which has no
    // entry in the quest lists, so counting there must be turned down instead of reaching past
    // their end.
    controller->NextPhaseClicked();
    EXPECT_FALSE(controller->CountPhaseQuest());
    EXPECT_FALSE(controller->CheckIfPhaseIsFinished());
    EXPECT_TRUE(Logged("which has no quests"));
}

TEST_F(LevelManagerPhasesTest, ListedInstrumentsAreArmedAndUnlistedOnesGoWithTheirSpots) {
    // Two phases with one instrument each. The list "2,0" names positions in allItems as passed
    // below: 2 is `listed` and 0 is `tape`, which leaves positions 1 and 4 as instruments no phase
    // uses. Position 3 is no instrument of these kinds and must be left alone.
    WriteLevels(OnePatient("2", "1,1", "2,0"));
    StartOnce();
    HoldItemOverItem* listed = MakeInstrument<HoldItemOverItem>("Listed");
    listed->allTargetItems = MakeSpots("ListedSpot", 1);
    HoldItemOverItem* unlisted = MakeInstrument<HoldItemOverItem>("Unlisted");
    unlisted->allTargetItems = MakeSpots("UnlistedSpot", 2);
    TapingItem* tape = MakeInstrument<TapingItem>("Tape");
    tape->allTargetItems = MakeSpots("TapeSpot", 1);
    TapingItem* unlistedTape = MakeInstrument<TapingItem>("UnlistedTape");
    unlistedTape->allTargetItems = MakeSpots("UnlistedTapeSpot", 1);
    engine::GameObject* other = engine::GameObject::Create("Camera button");
    LevelManager* controller = MakeController(
        {tape->gameObject(), unlisted->gameObject(), listed->gameObject(), other, unlistedTape->gameObject()});
    Frames(1);
    EXPECT_THAT(controller->phaseQuests, ::testing::ElementsAre(1, 1));
    EXPECT_EQ(listed->targetItems.size(), 1u);
    EXPECT_EQ(tape->targetItems.size(), 1u);
    // The entries of removed instruments read as null while the list keeps its length, so the
    // positions named by the level stay valid.
    EXPECT_EQ(controller->allItems[1].get(), nullptr);
    EXPECT_EQ(controller->allItems[4].get(), nullptr);
    EXPECT_NE(controller->allItems[3].get(), nullptr) << "an instrument of another kind stays";
    EXPECT_EQ(engine::GameObject::Find("UnlistedSpot0"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("UnlistedTapeSpot0"), nullptr);
    EXPECT_NE(engine::GameObject::Find("ListedSpot0"), nullptr);
}

TEST_F(LevelManagerPhasesTest, InstrumentsCannotBeDraggedFromTheNextPhasePressUntilTwoSecondsLater) {
    WriteLevels(OnePatient("1", "0", ""));
    StartOnce();
    engine::GameObject* holder = engine::GameObject::Create("InnerItems");
    // The syringe is a child of the holder that the controller gets as innerItemsHolder; this is
    // how a press finds the instrument although it is not in allItems.
    auto* drag = MakeInstrument<HoldItemOverItem>("Syringe", holder->transform())->GetComponent<ItemDragScript>();
    LevelManager* controller = MakeController();
    controller->innerItemsHolder = holder;
    controller->NextPhaseClicked();
    EXPECT_FALSE(drag->enabled());
    // The two waits lie on either side of the two-second mark: at 1.95 s dragging is still off, at
    // 2.05 s it is back on.
    Seconds(1.95);
    EXPECT_FALSE(drag->enabled());
    Seconds(0.1);
    EXPECT_TRUE(drag->enabled());
}

// One faulty levels resource and a part of the single error line it must produce.
struct BadLevelsCase {
    const char* name;
    const char* text;  // nullptr: no "Levels" resource at all
    const char* error;
};

class BadLevelsTest : public LevelManagerPhasesTest, public ::testing::WithParamInterface<BadLevelsCase> {};

TEST_P(BadLevelsTest, OneErrorLineNoPhasesAndThePatientIsPlacedAndTheSceneRunsOn) {
    if (GetParam().text) WriteLevels(GetParam().text);
    LevelManager* controller = MakeController();
    // With no readable level the quest lists are empty, so counting a quest is refused, but the
    // patient is still placed and its animator found.
    EXPECT_EQ(controller->numberOfPhases, 0);
    EXPECT_TRUE(controller->phaseQuests.empty());
    EXPECT_FALSE(controller->CountPhaseQuest());
    EXPECT_NE(controller->characterAnimator.get(), nullptr);
    controller->NextPhaseClicked();
    // Longer than the two seconds a press keeps dragging switched off, so an error raised by that
    // delayed work would still show up in the count below.
    Seconds(2.5);
    EXPECT_EQ(controller->currentPhase, 1);
    // One fault gives one line: neither the counting nor the press may add errors of its own.
    ASSERT_EQ(Errors().size(), 1u) << ::testing::PrintToString(Errors());
    EXPECT_THAT(Errors()[0], ::testing::HasSubstr(GetParam().error));
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadLevelsTest,
    ::testing::Values(
        BadLevelsCase{"Missing", nullptr, "LevelManager: no \"Levels\" resource; the patient gets no phases"},
        BadLevelsCase{"Malformed", "<xml><level id=\"1\"><numberOfPhases>x</numberOfPhases></level></xml>",
                      "numberOfPhases"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelManagerPhasesTest, APatientWithoutTemplateOrLevelIsLoggedAndTheSceneStillRuns) {
    WriteLevels(OnePatient("1", "0", ""));
    // Index 3 asks for a fourth patient, while there is one template and one level. The level id
    // is the index plus one, hence the "4" in the second error, and both lookups fail separately.
    shell::GlobalVariables::SetSelectedCharacterIndex(3);
    LevelManager* controller = MakeController();
    EXPECT_TRUE(LoggedError("no patient template 3"));
    EXPECT_TRUE(LoggedError("no level with id \"4\""));
    EXPECT_TRUE(controller->phaseQuests.empty());
    // These calls would normally act on the patient's animator or its level; here there is
    // neither, and they must do nothing harmful.
    controller->CharacterZoomIn();
    controller->ToggleTurnHandButton();
    controller->NextPhaseClicked();
    Seconds(2.5);
    EXPECT_EQ(controller->currentPhase, 1);
}

TEST_F(LevelManagerPhasesTest, SevenPressesReachTheEndAndShowTheNextPatientButtonHalfASecondLater) {
    WriteLevels(OnePatient("7", "0,0,0,0,0,0,0", ""));
    LevelManager* controller = MakeController();
    // The loop waits 0.2 s after the seventh press as well. The button is therefore still hidden
    // at that point, and the 0.3 s below completes the half second.
    for (int press = 0; press < 7; ++press) {
        controller->NextPhaseClicked();
        Seconds(0.2);
    }
    EXPECT_EQ(controller->currentPhase, 7);
    EXPECT_FALSE(nextPatient_->activeSelf());
    Seconds(0.3);
    EXPECT_TRUE(nextPatient_->activeSelf());
    EXPECT_TRUE(Logged("Game Over ==> Next Patient"));
}

TEST_F(LevelManagerPhasesTest, TheKeyNMovesToTheNextPhaseOncePerPress) {
    WriteLevels(OnePatient("1", "0", ""));
    LevelManager* controller = MakeController();
    // The key is held down for three frames, but the phase number must rise by 1 and not by 3.
    engine::Input::KeyDown(engine::KeyCode::N);
    Frames(3);
    engine::Input::KeyUp(engine::KeyCode::N);
    Frames(1);
    EXPECT_EQ(controller->currentPhase, 1);
}

TEST_F(LevelManagerPhasesTest, TwoQuickPressesEachPlayTheirOwnPhase) {
    WriteLevels(OnePatient("7", "0,0,0,0,0,0,0", ""));
    LevelManager* controller = MakeController();
    // All seven presses come without a frame between them, so their delayed effects are pending at
    // the same time. Each effect must keep the phase its own press reached: if they read the
    // current phase when they run, all of them would see 7 and the end would be logged more than
    // once.
    for (int press = 0; press < 6; ++press) controller->NextPhaseClicked();
    controller->NextPhaseClicked();
    Seconds(0.6);
    EXPECT_TRUE(nextPatient_->activeSelf()) << "the seventh press's effect runs although all came at once";
    EXPECT_EQ(engine::Debug::Count("Game Over ==> Next Patient"), 1);
}

}  // namespace
}  // namespace doctor
