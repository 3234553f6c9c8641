#include "engine/core/Object.h"
#include "shell/GlobalVariables.h"
#include "tests/doctor/DoctorTestSupport.h"

namespace doctor {
namespace {

// A doctor controller with one patient template and a next-patient button, created after the test has
// written its levels.
class LevelManagerPhasesTest : public LevelFileTest {
protected:
    LevelManager* MakeController() {
        engine_.Start();
        engine::GameObject* patient = engine::GameObject::Create("Patient");
        engine::GameObject::Create("Body", patient->transform())->AddComponent<engine::Animator>();
        patient->SetActive(false);
        engine::GameObject* holder = engine::GameObject::Create("CharacterHolder");
        nextPatient_ = engine::GameObject::Create("NextPatientButton");
        nextPatient_->SetActive(false);
        engine::GameObject* object = engine::GameObject::Create("LevelManager");
        object->SetActive(false);
        auto* controller = object->AddComponent<LevelManager>();
        controller->characters = {patient};
        controller->characterHolder = holder;
        controller->nextPatientButton = nextPatient_;
        object->SetActive(true);
        return controller;
    }

    engine::GameObject* nextPatient_ = nullptr;
};

TEST_F(LevelManagerPhasesTest, APhaseWithoutInstrumentsNeedsOneQuestAndTheBadgeComesAtTheExactCount) {
    WriteLevels(OnePatient("2", "0,0", ""));
    LevelManager* controller = MakeController();
    EXPECT_EQ(LevelManager::Instance(), controller);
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
    EXPECT_FALSE(controller->CountPhaseQuest());
    EXPECT_TRUE(controller->CheckIfPhaseIsFinished());
    EXPECT_THAT(controller->phaseQuestsCompleted, ::testing::ElementsAre(1));
}

TEST_F(LevelManagerPhasesTest, AQuestAfterTheLastPhaseIsLoggedAndDropped) {
    WriteLevels(OnePatient("1", "0", ""));
    LevelManager* controller = MakeController();
    controller->NextPhaseClicked();
    EXPECT_FALSE(controller->CountPhaseQuest());
    EXPECT_FALSE(controller->CheckIfPhaseIsFinished());
    EXPECT_TRUE(Logged("which has no quests"));
}

TEST_F(LevelManagerPhasesTest, AMalformedFileLeavesNoPhasesButThePatientIsPlaced) {
    WriteLevels("<xml><level id=\"1\"><numberOfPhases>x</numberOfPhases></level></xml>");
    LevelManager* controller = MakeController();
    EXPECT_EQ(controller->numberOfPhases, 0);
    EXPECT_TRUE(controller->phaseQuests.empty());
    EXPECT_FALSE(controller->CountPhaseQuest());
    EXPECT_NE(controller->characterAnimator.get(), nullptr);
}

TEST_F(LevelManagerPhasesTest, APatientWithoutTemplateOrLevelIsLoggedAndTheSceneStillRuns) {
    WriteLevels(OnePatient("1", "0", ""));
    shell::GlobalVariables::SetSelectedCharacterIndex(3);
    LevelManager* controller = MakeController();
    EXPECT_TRUE(LoggedError("no patient template 3"));
    EXPECT_TRUE(LoggedError("no level with id \"4\""));
    EXPECT_TRUE(controller->phaseQuests.empty());
    controller->CharacterZoomIn();
    controller->ToggleTurnHandButton();
    controller->NextPhaseClicked();
    Seconds(2.5);
    EXPECT_EQ(controller->currentPhase, 1);
}

TEST_F(LevelManagerPhasesTest, SevenPressesReachTheEndAndShowTheNextPatientButtonHalfASecondLater) {
    WriteLevels(OnePatient("7", "0,0,0,0,0,0,0", ""));
    LevelManager* controller = MakeController();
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

TEST_F(LevelManagerPhasesTest, TwoQuickPressesEachPlayTheirOwnPhase) {
    WriteLevels(OnePatient("7", "0,0,0,0,0,0,0", ""));
    LevelManager* controller = MakeController();
    for (int press = 0; press < 6; ++press) controller->NextPhaseClicked();
    controller->NextPhaseClicked();
    Seconds(0.6);
    EXPECT_TRUE(nextPatient_->activeSelf()) << "the seventh press's effect runs although all came at once";
    EXPECT_EQ(engine::Debug::Count("Game Over ==> Next Patient"), 1);
}

}  // namespace
}  // namespace doctor
