/*
 * Loads scenes by name and watches the tutorial pointer's static state to see when it gives a
 * hint. Idle time is counted down; at the end the pointer hints at the buttons, or demonstrates
 * the chosen tool if its start mark exists. The state and the waiting time are statics that the
 * scene's own start-up also writes, so cases open the scene first and set them afterwards.
 */
#include "buswash/TutorialBusCleaning.h"

#include "buswash/CarWashLevelManager.h"
#include "engine/core/SceneManager.h"
#include "tests/shell/ShellTestSupport.h"

using namespace buswash;

namespace {

void Pointer() { engine::GameObject::Create("Tutorial")->AddComponent<TutorialBusCleaning>(); }

// The wash with its pointer, a controller whose next task is the leaves, and that task's button.
void Wash() {
    Pointer();
    Make<CarWashLevelManager>("CarWashLevelManager");
    engine::GameObject::Create("btnCleanLeaves");
}

class TutorialBusCleaningTest : public ShellTest {
protected:
    TutorialBusCleaningTest() : ShellTest({{"SchoolBusCleanUpScene", Wash}, {"SelectCar", Pointer}}) {}
    void Open(const char* scene) {
        engine::SceneManager::LoadScene(scene);
        Frames(2);
    }
};

TEST_F(TutorialBusCleaningTest, IdleAtTheButtonsGivesOneHintAfterThreeSecondsAndNoMore) {
    Open("SchoolBusCleanUpScene");
    // The controller's own set-up has reset the pointer; the idle count starts now.
    TutorialBusCleaning::tutorialState = std::string();
    TutorialBusCleaning::timeWaitToShowHelp = 3;
    // Waits of 2.9 s and then 3.1 s in total bracket the three-second limit.
    Seconds(2.9);
    EXPECT_EQ(TutorialBusCleaning::tutorialState.get(), "");
    Seconds(0.2);
    EXPECT_EQ(TutorialBusCleaning::tutorialState.get(), "buttons");
    // The log is emptied after the first hint, so the next ten seconds, more than three waiting
    // periods, show whether a second one follows.
    engine::Debug::ClearRecord();
    Seconds(10);
    EXPECT_FALSE(Logged("StartPointing"));
    EXPECT_EQ(TutorialBusCleaning::tutorialState.get(), "buttons");
}

TEST_F(TutorialBusCleaningTest, TheVehicleChoiceHintsEveryEightSecondsAndTheWashGoesBackToThree) {
    Open("SelectCar");
    EXPECT_EQ(TutorialBusCleaning::tutorialState.get(), "select_car");
    EXPECT_FLOAT_EQ(TutorialBusCleaning::PeriodToShowHelp, 8);
    // The static period keeps its 8 across the scene change, so the wash has to set 3 itself.
    Open("SchoolBusCleanUpScene");
    EXPECT_FLOAT_EQ(TutorialBusCleaning::PeriodToShowHelp, 3);
    EXPECT_TRUE(TutorialBusCleaning::bPause);
}

TEST_F(TutorialBusCleaningTest, AChosenToolLyingStillIsDemonstratedOnlyWithItsStartMark) {
    Open("SchoolBusCleanUpScene");
    TutorialBusCleaning::tutorialState = std::string("fuel");
    TutorialBusCleaning::bPause = false;
    TutorialBusCleaning::timeWaitToShowHelp = 3;
    Seconds(3.2);
    EXPECT_FALSE(Logged("StartPointing")) << "no start mark, no demonstration";
    // The mark and the tool appear only after the first wait has run out, so the same chosen tool
    // is tried without them and then with them.
    engine::GameObject::Create("TutPosStart_fuel");
    engine::GameObject::Create("FuelTank");
    // The set-1 buttons come at 3.8 s and restart the count once more.
    Seconds(4.5);
    EXPECT_TRUE(Logged("StartPointing"));
    Seconds(3.2);
    EXPECT_TRUE(Logged("MovePoinnter"));
}

}  // namespace
