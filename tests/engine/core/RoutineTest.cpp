/*
 * Checks coroutine routines and delayed calls: when in a frame they resume, how they measure time
 * and what ends them. The tests start routines on a Waiter, advance frames and read its log, where
 * the entry written by each Update shows whether a resume came before or after it. Where a routine
 * should have ended, the scheduler's running count is checked as well.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Time.h"
#include "tests/support/EngineTestSupport.h"

using namespace engine;
using ::testing::ElementsAre;

namespace {

// Its routines cover the kinds of wait, nesting, endless running and failure. The log grows in
// call order, so comparing it whole checks the order too.
class Waiter : public BehaviourOf<Waiter> {
public:
    std::vector<std::string> log;
    std::vector<float> stamps;

    Routine Tick(int times, float seconds) {
        for (int i = 0; i < times; ++i) {
            co_await Wait(seconds);
            stamps.push_back(Time::time());
        }
    }
    Routine Phases() {
        log.push_back("start");
        co_await NextFrame();
        log.push_back("next-frame");
        co_await FixedStep();
        log.push_back("fixed");
        co_await EndOfFrame();
        log.push_back("end-of-frame");
    }
    Routine Child() {
        log.push_back("child-begin");
        co_await Wait(0.02);
        log.push_back("child-end");
    }
    Routine Parent() {
        log.push_back("parent-begin");
        co_await Child();
        log.push_back("parent-end");
    }
    Routine Forever() {
        for (;;) {
            co_await NextFrame();
            log.push_back("tick");
        }
    }
    Routine UntilFlag() {
        // The condition reads the member through this at each check, so a test can change flag
        // after the routine has started.
        co_await WaitUntil([this] { return flag; });
        log.push_back("flag");
    }
    Routine Fails() {
        co_await NextFrame();
        throw std::runtime_error("routine broke");
    }
    // The inner routine never ends, so this one can only finish by being stopped.
    Routine AwaitsForever() { co_await Forever(); }
    void Update() override { log.push_back("update"); }
    // Asks for a delayed call in the middle of deactivation, when the test has set
    // invokeOnDisable.
    void OnDisable() override {
        if (invokeOnDisable) Invoke("Later", 0.01f);
    }
    void Later() { log.push_back("later"); }
    static void RegisterMethods(MethodRegistrar<Waiter>& m) {
        m.Add("Later", &Waiter::Later).Add("Forever", &Waiter::Forever);
    }
    bool flag = false;
    bool invokeOnDisable = false;
};

class RoutineTest : public EngineTest {
protected:
    // The fixture's base part is built first, so the engine exists by the time this object is
    // created.
    Waiter* w = GameObject::Create("w")->AddComponent<Waiter>();
};

// Even a wait of zero suspends the routine; it does not run on inside StartRoutine.
TEST_F(RoutineTest, ZeroWaitResumesInTheNextFrame) {
    w->StartRoutine(w->Tick(1, 0.0f));
    EXPECT_TRUE(w->stamps.empty());
    Frame(0.01f);
    EXPECT_EQ(w->stamps.size(), 1u);
}

// Ten waits of 0.05 s make 0.5 s, or 50 frames. If each wait lost a frame to rounding, the total
// would be 60. The limit of 1000 frames ends the loop should the routine never finish.
TEST_F(RoutineTest, ChainedWaitsAreExactOnTheMicrosecondClock) {
    w->StartRoutine(w->Tick(10, 0.05f));
    int frames = 0;
    while (w->stamps.size() < 10 && frames < 1000) {
        Frame(0.01f);
        ++frames;
    }
    EXPECT_EQ(frames, 50);
    EXPECT_FLOAT_EQ(w->stamps.back(), 0.5f);
}

TEST_F(RoutineTest, WaitsCountScaledTime) {
    // At half speed 0.05 s of game time takes 0.1 s of real time, so nine frames (0.045 s) are not
    // enough and the tenth is.
    Time::SetTimeScale(0.5f);
    w->StartRoutine(w->Tick(1, 0.05f));
    for (int i = 0; i < 9; ++i) Frame(0.01f);
    EXPECT_TRUE(w->stamps.empty());
    Frame(0.01f);
    EXPECT_EQ(w->stamps.size(), 1u);
}

TEST_F(RoutineTest, RoutinesResumeInTheirFramePhases) {
    w->StartRoutine(w->Phases());
    // StartRoutine runs the body up to its first wait before it returns.
    EXPECT_THAT(w->log, ElementsAre("start"));
    Frame(0.01f);  // update, then the one-frame wait resumes after it
    EXPECT_THAT(w->log, ElementsAre("start", "update", "next-frame"));
    Frame(0.01f);  // the clock reaches the first fixed step (0.02 s) before Update
    EXPECT_THAT(w->log, ElementsAre("start", "update", "next-frame", "fixed", "update", "end-of-frame"));
}

// The awaited routine also starts at once, so both begin entries come before any frame. The parent
// resumes in the same frame in which the child ends, after that frame's Update.
TEST_F(RoutineTest, AwaitingAnotherRoutineResumesWhenItEnds) {
    w->StartRoutine(w->Parent());
    EXPECT_THAT(w->log, ElementsAre("parent-begin", "child-begin"));
    w->log.clear();
    Frame(0.01f);
    Frame(0.01f);
    EXPECT_THAT(w->log, ElementsAre("update", "update", "child-end", "parent-end"));
}

// A switched-off behaviour gets no Update, yet its routine ticks on. Deactivating the object ends
// the routine, and switching the object on again does not bring it back.
TEST_F(RoutineTest, DeactivationAndDestructionEndRoutinesButSwitchingOffDoesNot) {
    w->StartRoutine(w->Forever());
    w->SetEnabled(false);
    Frame();
    EXPECT_THAT(w->log, ElementsAre("tick"));
    w->SetEnabled(true);
    w->gameObject()->SetActive(false);
    w->gameObject()->SetActive(true);
    w->log.clear();
    Frame();
    EXPECT_THAT(w->log, ElementsAre("update"));

    w->StartRoutine(w->Forever());
    Object::Destroy(w->gameObject());
    Frame();
    EXPECT_EQ(engine_.scheduler().RunningCount(), 0u);
}

// Of the four routines, the handle stops one and the shared name stops two, leaving the one named
// other.
TEST_F(RoutineTest, StopByHandleByNameAndAll) {
    RoutineHandle h = w->StartRoutine(w->Forever());
    w->StartRoutine("named", w->Forever());
    w->StartRoutine("named", w->Forever());
    w->StartRoutine("other", w->Forever());
    w->StopRoutine(h);
    w->StopRoutine("named");
    Frame();
    EXPECT_EQ(engine_.scheduler().RunningCount(), 1u);
    w->StopAllRoutines();
    Frame();
    EXPECT_EQ(engine_.scheduler().RunningCount(), 0u);
}

// Stopping the outer routine must also end the one it waits for, otherwise Forever would go on
// adding ticks. This holds for a stop by handle and by name.
TEST_F(RoutineTest, AStoppedRoutineStopsTheRoutineItAwaits) {
    RoutineHandle h = w->StartRoutine(w->AwaitsForever());
    w->StartRoutine("outer", w->AwaitsForever());
    Frame();
    w->StopRoutine(h);
    w->StopRoutine("outer");
    w->log.clear();
    Frame();
    EXPECT_THAT(w->log, ElementsAre("update"));
    EXPECT_EQ(engine_.scheduler().RunningCount(), 0u);
}

// Calling a registered method that returns a Routine starts it under the method's name, so
// StopRoutine finds it by that name.
TEST_F(RoutineTest, StartingByNameThroughTheMethodTable) {
    EXPECT_TRUE(w->CallMethod("Forever"));
    Frame();
    EXPECT_EQ(engine_.scheduler().RunningCount(), 1u);
    w->StopRoutine("Forever");
    Frame();
    EXPECT_EQ(engine_.scheduler().RunningCount(), 0u);
}

TEST_F(RoutineTest, WaitUntilChecksEachFrame) {
    w->StartRoutine(w->UntilFlag());
    Frame();
    EXPECT_TRUE(std::find(w->log.begin(), w->log.end(), "flag") == w->log.end());
    w->flag = true;
    Frame();
    // The condition is checked after Update in the frame, so flag is the last entry.
    EXPECT_EQ(w->log.back(), "flag");
}

TEST_F(RoutineTest, AnExceptionEndsTheRoutineAndIsLogged) {
    w->StartRoutine("Fails", w->Fails());
    Frame();
    EXPECT_TRUE(Debug::Contains("routine broke"));
    EXPECT_EQ(engine_.scheduler().RunningCount(), 0u);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefused) {
    w->gameObject()->SetActive(false);
    // The returned handle tests false, which is how a caller learns that nothing was started.
    EXPECT_FALSE(w->StartRoutine(w->Forever()));
    EXPECT_TRUE(Debug::Contains("inactive"));
}

TEST_F(RoutineTest, DelayedCallsRunWhenDueAndCanBeCancelled) {
    w->Invoke("Later", 0.03f);
    EXPECT_TRUE(w->IsInvoking("Later"));
    Frame(0.01f);
    Frame(0.01f);
    EXPECT_EQ(std::count(w->log.begin(), w->log.end(), "later"), 0);
    Frame(0.01f);
    EXPECT_EQ(std::count(w->log.begin(), w->log.end(), "later"), 1);
    EXPECT_FALSE(w->IsInvoking("Later"));

    // The first call comes after 0.01 s and then one every 0.01 s, so three frames add three to
    // the one already logged. The repetition goes on until it is cancelled.
    w->InvokeRepeating("Later", 0.01f, 0.01f);
    for (int i = 0; i < 3; ++i) Frame(0.01f);
    EXPECT_EQ(std::count(w->log.begin(), w->log.end(), "later"), 4);
    w->CancelInvoke("Later");
    Frame(0.01f);
    EXPECT_EQ(std::count(w->log.begin(), w->log.end(), "later"), 4);
}

// Deactivation drops the pending call, and switching the object on again before it was due does
// not restore it.
TEST_F(RoutineTest, DelayedCallsEndWithDeactivation) {
    w->Invoke("Later", 0.01f);
    w->gameObject()->SetActive(false);
    w->gameObject()->SetActive(true);
    Frame(0.02f);
    EXPECT_EQ(std::count(w->log.begin(), w->log.end(), "later"), 0);
}

TEST_F(RoutineTest, DelayedCallsOnAnInactiveObjectAreRefusedAlsoFromOnDisable) {
    w->invokeOnDisable = true;
    w->gameObject()->SetActive(false);
    w->Invoke("Later", 0.01f);
    w->InvokeRepeating("Later", 0.01f, 0.01f);
    EXPECT_FALSE(w->IsInvoking());
    // The three refusals are the call from OnDisable during SetActive(false), the Invoke and the
    // InvokeRepeating. None is held back for later.
    EXPECT_EQ(Debug::Count("Invoke Later couldn't be called because the game object 'w' is inactive!"), 3u);
    Frame(0.05f);
    EXPECT_EQ(std::count(w->log.begin(), w->log.end(), "later"), 0);
}

// The method name is looked up at the request and not when the call is due, so the message is
// there without running a frame.
TEST_F(RoutineTest, AMisspeltDelayedCallFailsLoudly) {
    w->Invoke("Latter", 0.0f);
    EXPECT_TRUE(Debug::Contains("Trying to Invoke method: "));
    EXPECT_FALSE(w->IsInvoking());
}

}  // namespace
