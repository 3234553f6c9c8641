/*
 * Checks the bus wash's bookkeeping: how stars become task codes, how codes show the next button
 * or end the wash, and how a vehicle drops tasks and changes the time scale. A row filled with
 * five stars appends a code such as "01," to one string, while wax gives its code with the first
 * star. Cases write the public fields directly to begin midway. The wheel count and the time scale
 * are static and outlive a vehicle, so cases set them or check that they are put back.
 */
#include "buswash/CarWashLevelManager.h"

#include <set>

#include "buswash/MoveVehicle.h"
#include "buswash/TutorialBusCleaning.h"
#include "engine/platform/Random.h"
#include "tests/shell/ShellTestSupport.h"

using namespace buswash;

namespace {

// A wash controller with its next and finish buttons and nothing else of the scene: the tools it lacks are
// skipped, so the star rules and the codes are seen on their own.
class CarWashTest : public ShellTest {
protected:
    CarWashTest() {
        wash = Make<CarWashLevelManager>("CarWashLevelManager");
        // The buttons are assigned before the first frame runs, so the controller's start code
        // already finds them in place.
        wash->ButtonNext = engine::GameObject::Create("btnNext");
        wash->ButtonFinish = engine::GameObject::Create("ButtonFinish");
        wash->ButtonFinish->SetActive(false);
        Frames(1);
    }
    void Stars(void (CarWashLevelManager::*add)(), int count) {
        for (int i = 0; i < count; ++i) (wash->*add)();
    }
    // Counts entries equal to the whole text, so a message logged twice can be told from one
    // logged once.
    static size_t LogCount(const std::string& text) {
        size_t n = 0;
        for (const auto& entry : engine::Debug::Record())
            if (entry.text == text) ++n;
        return n;
    }
    CarWashLevelManager* wash;
};

TEST(TaskRemoval, DrawsAreRedrawnUntilTwoCodesAreOutWithoutRepeats) {
    engine::Engine run;
    struct Case {
        std::vector<int> draws;
        const char* removed;
    };
    // A draw of 4 brings two codes at once and ends the drawing. In the third row 3 is drawn
    // again, 1 is kept, the second 1 is refused as a repeat, and 2 completes the pair. In {1, 4}
    // the 4 follows a single code, so three come out.
    const Case cases[] = {
        {{4}, "04,05,"},       {{1, 2}, "01,02,"},       {{3, 1, 1, 3, 2}, "01,02,"},
        {{1, 4}, "01,04,05,"}, {{2, 2, 4}, "02,04,05,"},
    };
    for (const Case& c : cases) {
        engine::Random::ScriptInts(c.draws);
        EXPECT_EQ(MoveVehicle::DrawRemovedTasks(), c.removed);
        engine::Random::ClearScript();
    }
}

TEST(TaskRemoval, OnlyTheFourOutcomesOccurAndEachOccurs) {
    engine::Engine run;
    std::set<std::string> outcomes;
    // Fixed seeds make the run repeatable. Comparing whole sets fails both on an unexpected string
    // and on an expected one that none of the 200 seeds produced.
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        engine::Random::InitState(seed);
        outcomes.insert(MoveVehicle::DrawRemovedTasks());
    }
    // Leaves and branches in either order; the stains always with code 05, the step it shares.
    EXPECT_EQ(outcomes, (std::set<std::string>{"04,05,", "01,02,", "02,01,", "01,04,05,", "02,04,05,"}));
}

TEST_F(CarWashTest, SetOneCompletesWithoutTheRemovedCodesAndShowsTheNextButton) {
    // With 04 and 05 removed, the set needs 01, 02, 03 and 06. After three full rows the button
    // must stay hidden while nextTool has already skipped to 7; the rotating brush's fifth star
    // then adds 06 and completes the set.
    wash->RemovedToolsList = "04,05,";
    wash->ButtonNext->SetActive(false);
    Stars(&CarWashLevelManager::AddStarLeaves, 5);
    Stars(&CarWashLevelManager::AddStarBranch, 5);
    Stars(&CarWashLevelManager::AddStarDirt, 5);
    EXPECT_FALSE(wash->ButtonNext->activeSelf());
    EXPECT_EQ(wash->nextTool, 7);
    Stars(&CarWashLevelManager::AddStarRotatingBrush, 5);
    EXPECT_TRUE(wash->ButtonNext->activeSelf());
    EXPECT_EQ(wash->AllCompletedToolActions, "01,02,03,06,");
    EXPECT_EQ(wash->nextTool, 8);
}

TEST_F(CarWashTest, WaxDoneLastStillFinishesTheWashOnce) {
    wash->AllCompletedToolActions = "01,02,03,04,05,06,";
    wash->lastCompletedToolAction = 7;
    // Polish and fuel are both full here, yet the wash stays open until wax has given its code, so
    // the check for the end has to run on a wax star as well.
    Stars(&CarWashLevelManager::AddStarPolishCar, 5);
    Stars(&CarWashLevelManager::AddStarFuel, 5);
    EXPECT_FALSE(wash->Finished());
    wash->AddStarWaxCar();
    EXPECT_TRUE(wash->Finished());
    EXPECT_TRUE(wash->ButtonFinish->activeSelf());
    // The remaining wax stars arrive after the wash has ended and must not announce the end a
    // second time.
    Stars(&CarWashLevelManager::AddStarWaxCar, 4);
    EXPECT_EQ(LogCount("BUS WASH FINISHED"), 1u);
    EXPECT_EQ(wash->starsPolishCar, 0) << "each wax star still clears the polish row";
}

TEST_F(CarWashTest, WaxGivesItsCodeWithTheFirstStarAndPolishAndFuelFinish) {
    wash->AllCompletedToolActions = "01,02,03,04,05,06,";
    wash->lastCompletedToolAction = 7;
    wash->AddStarWaxCar();
    EXPECT_TRUE(CarWashLevelManager::HasCode(wash->AllCompletedToolActions, "07"));
    Stars(&CarWashLevelManager::AddStarPolishCar, 5);
    EXPECT_FALSE(wash->Finished());
    Stars(&CarWashLevelManager::AddStarFuel, 5);
    EXPECT_TRUE(wash->Finished());
    EXPECT_TRUE(engine::Debug::Contains("Game finished!"));
}

TEST_F(CarWashTest, WheelStarsFollowTheWheelCount) {
    struct Case {
        int wheels;
        std::vector<std::pair<int, int>> calls;  // wheel, status before the stroke
        int stars;
    };
    // Not every stroke earns a star: the six in the first row give 4. Status 7 on the last wheel
    // leaves the count at 6, one past a full row, with two wheels as with three. With no wheels
    // nothing is counted.
    const Case cases[] = {
        {2, {{1, 0}, {1, 1}, {1, 4}, {1, 7}, {2, 3}, {2, 4}}, 4},
        {2, {{1, 0}, {1, 4}, {1, 7}, {2, 4}, {2, 7}}, 6},
        {3, {{1, 0}, {1, 4}, {1, 7}, {2, 4}, {3, 4}}, 3},
        {3, {{1, 0}, {1, 4}, {1, 7}, {2, 7}, {3, 7}}, 6},
        {0, {{1, 0}, {1, 4}, {1, 7}}, 0},
    };
    for (const Case& c : cases) {
        MoveVehicle::wheelsCount = c.wheels;
        // One controller serves all the rows, so the count and the start flag are cleared by hand;
        // otherwise a row would begin with what the one before it left.
        wash->starsCleanWheelBrush = 0;
        wash->bStartWheelBrush = false;
        for (auto [wheel, status] : c.calls) wash->AddStarWheelBrush(wheel, status);
        EXPECT_EQ(wash->starsCleanWheelBrush, c.stars) << c.wheels << " wheels";
    }
}

TEST_F(CarWashTest, TyresRecordACodeNoCheckAsksFor) {
    MoveVehicle::wheelsCount = 2;
    for (auto [wheel, step] : std::vector<std::pair<int, int>>{{1, 1}, {1, 4}, {1, 8}, {2, 4}, {2, 8}})
        wash->AddStarInflateTires(wheel, step);
    // Five strokes fill the row and append "10,", but that code alone does not satisfy
    // TestSecondActions.
    EXPECT_EQ(wash->starsInflateTires, 5);
    EXPECT_EQ(wash->AllCompletedToolActions, "10,");
    EXPECT_FALSE(wash->TestSecondActions());
}

TEST_F(CarWashTest, TheEndOfTheWashPutsTheSpeedBackToNormal) {
    auto* vehicle = Make<MoveVehicle>("MoveVehicle");
    Frames(1);
    // Eighty calls are enough to reach the ceiling, and the equality shows that the speed does not
    // pass it.
    for (int i = 0; i < 80; ++i) vehicle->Accelerate();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), MoveVehicle::kMaxTimeScale);
    wash->CarWashFinished();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

}  // namespace

namespace {

class MoveVehicleTest : public ShellTest {
protected:
    // The object is inactive while the component is added, so SelectedVehicle is set before the
    // vehicle's start-up code reads it. Activating the object runs that code at once, and callers
    // can read the wheel count without waiting a frame.
    MoveVehicle* Vehicle(int selected) {
        engine::GameObject* object = engine::GameObject::Create("MoveVehicle");
        object->SetActive(false);
        auto* vehicle = object->AddComponent<MoveVehicle>();
        vehicle->SelectedVehicle = selected;
        object->SetActive(true);
        return vehicle;
    }
};

TEST_F(MoveVehicleTest, AVehicleOutsideTheTablesIsLoggedAndVehicleOneComesIn) {
    struct Case {
        int selected;
        int wheels;
        bool warned;
    };
    // Valid numbers run from 0 to 21, so 22 is the first one past the end and -7 lies below the
    // start; both fall back to a vehicle with two wheels. Vehicle 15 has no wheels but is valid,
    // so it must not be warned about.
    const Case cases[] = {{15, 0, false}, {8, 3, false}, {22, 2, true}, {-7, 2, true}};
    for (const Case& c : cases) {
        // Clearing the log for each row keeps one row's warning from being counted for the next.
        engine::Debug::ClearRecord();
        MoveVehicle* vehicle = Vehicle(c.selected);
        EXPECT_EQ(MoveVehicle::wheelsCount.get(), c.wheels) << c.selected;
        EXPECT_EQ(Logged("is not one of the 22"), c.warned) << c.selected;
        EXPECT_GE(vehicle->SelectedVehicle, 0);
    }
}

TEST_F(MoveVehicleTest, ThePedalsSpeedEndsWithTheScene) {
    MoveVehicle* vehicle = Vehicle(0);
    // The pedal is never released, so the raised speed is still in force when the vehicle is
    // destroyed. The time scale is global and would otherwise carry over into the next scene.
    vehicle->btnGasPedalPressed();
    Seconds(2);
    EXPECT_GT(engine::Time::timeScale(), 1.2f);
    engine::Object::Destroy(vehicle->gameObject());
    Frames(1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

}  // namespace
