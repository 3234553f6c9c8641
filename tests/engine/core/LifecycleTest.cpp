/*
 * Checks when behaviours get their callbacks and in what order, and what a new Engine resets. Most
 * tests make recorders that write each callback to journal_, run frames and compare the journal,
 * clearing it first to leave out the Awake and OnEnable entries of the setup. The last two tests
 * build engines of their own, one after the other, to see what carries over.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunStatic.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Random.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Time.h"
#include "tests/support/EngineTestSupport.h"

using namespace engine;
using ::testing::ElementsAre;

using LifecycleTest = EngineTest;

// Awake and OnEnable run inside the call that adds the behaviour, so they are in the journal
// before any frame. Start waits for the next frame.
TEST_F(LifecycleTest, AwakeAndEnableAtAddStartBeforeFirstUpdateOfNextFrame) {
    MakeRecorder("a");
    EXPECT_THAT(journal_, ElementsAre("a.Awake", "a.OnEnable"));
    journal_.clear();
    Frame();
    EXPECT_THAT(journal_, ElementsAre("a.Start", "a.Update", "a.LateUpdate"));
}

// Adding a behaviour under an inactive parent calls nothing, and a frame does not change that.
// Awake then runs once in the object's life, but OnEnable runs at each activation.
TEST_F(LifecycleTest, ObjectCreatedInactiveAwakesInsideTheActivatingSetActive) {
    GameObject* parent = GameObject::Create("parent");
    parent->SetActive(false);
    MakeRecorder("child", parent->transform());
    Frame();
    EXPECT_TRUE(journal_.empty());
    parent->SetActive(true);
    EXPECT_THAT(journal_, ElementsAre("child.Awake", "child.OnEnable"));
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_THAT(Calls("Awake"), ElementsAre("child.Awake"));
    EXPECT_THAT(Calls("OnEnable").size(), 2u);
}

TEST_F(LifecycleTest, PhasesRunByExecutionOrderThenCreationOrder) {
    MakeRecorder("late", nullptr, 10);
    MakeRecorder("first", nullptr, -5);
    MakeRecorder("second", nullptr, -5);
    MakeRecorder("plain");
    journal_.clear();
    Frame();
    // The leading dot keeps LateUpdate and FixedUpdate out of the match. Lower orders run first,
    // the two at -5 keep their creation order, and a recorder with no order given falls between -5
    // and 10.
    EXPECT_THAT(Calls(".Update"), ElementsAre("first.Update", "second.Update", "plain.Update", "late.Update"));
    EXPECT_THAT(Calls("Start"), ElementsAre("first.Start", "second.Start", "plain.Start", "late.Start"));
}

TEST_F(LifecycleTest, SwitchedOffBehaviourGetsNoUpdatesAndStartsWhenSwitchedOn) {
    Recorder* r = MakeRecorder("a");
    journal_.clear();
    // Switched off before its first frame, the behaviour has not had Start yet, so Start is still
    // owed and comes in the first frame after it is switched on.
    r->SetEnabled(false);
    Frame();
    EXPECT_THAT(journal_, ElementsAre("a.OnDisable"));
    r->SetEnabled(true);
    Frame();
    EXPECT_THAT(journal_,
                ElementsAre("a.OnDisable", "a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"));
}

TEST_F(LifecycleTest, FixedStepsFollowTheGameClock) {
    MakeRecorder("a");
    journal_.clear();
    for (int i = 0; i < 10; ++i) Frame(0.01f);  // 0.1 s: five fixed steps of 0.02 s
    EXPECT_EQ(Calls("FixedUpdate").size(), 5u);
    // With a scale of 0 the game clock stands still, so even half a second of real time gives no
    // fixed step.
    Time::SetTimeScale(0.0f);
    Frame(0.5f);
    EXPECT_EQ(Calls("FixedUpdate").size(), 5u);
}

// Destroy only marks the object: the reference still holds and the next frame runs all its phases.
// At the end of that frame the whole subtree gets OnDisable before the first OnDestroy, and the
// child goes with its parent. Using a reference to a destroyed object throws instead of reaching
// freed memory.
TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrame) {
    Recorder* parent = MakeRecorder("parent");
    Recorder* child = MakeRecorder("child", parent->transform());
    Ref<Recorder> parentRef(parent), childRef(child);
    Frame();
    journal_.clear();
    Object::Destroy(parent->gameObject());
    EXPECT_TRUE(parentRef);
    Frame();
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_THAT(journal_, ElementsAre("parent.FixedUpdate", "child.FixedUpdate", "parent.Update", "child.Update",
                                      "parent.LateUpdate", "child.LateUpdate", "parent.OnDisable", "child.OnDisable",
                                      "parent.OnDestroy", "child.OnDestroy"));
    EXPECT_THROW(parentRef->Ping(), MissingReference);
}

// The orders are child -5, sibling default and parent 5, so the parent comes last although it is
// the root of what is switched off. DestroyImmediate keeps the same order within each of its two
// passes.
TEST_F(LifecycleTest, DisableAndDestroyFollowExecutionOrderNotTheHierarchy) {
    Recorder* parent = MakeRecorder("parent", nullptr, 5);
    MakeRecorder("child", parent->transform(), -5);
    MakeRecorder("sibling", parent->transform());
    journal_.clear();
    parent->gameObject()->SetActive(false);
    EXPECT_THAT(journal_, ElementsAre("child.OnDisable", "sibling.OnDisable", "parent.OnDisable"));
    parent->gameObject()->SetActive(true);
    journal_.clear();
    Object::DestroyImmediate(parent->gameObject());
    EXPECT_THAT(journal_, ElementsAre("child.OnDisable", "sibling.OnDisable", "parent.OnDisable", "child.OnDestroy",
                                      "sibling.OnDestroy", "parent.OnDestroy"));
}

TEST_F(LifecycleTest, OneLongFrameCatchesUpAtMostAThirdOfASecondOfFixedSteps) {
    MakeRecorder("a");
    journal_.clear();
    // Two seconds would be 100 steps. The cap of a third of a second holds 16 whole steps, since
    // 17 would need 0.34 s.
    Frame(2.0f);
    EXPECT_EQ(Calls("FixedUpdate").size(), 16u);  // 0.32 s of steps of 0.02 s
    journal_.clear();
    Frame(0.02f);
    EXPECT_EQ(Calls("FixedUpdate").size(), 1u) << "the rest of the stall is not caught up later";
}

TEST_F(LifecycleTest, DelayedDestroyWaitsItsTime) {
    Recorder* r = MakeRecorder("a");
    Ref<Recorder> ref(r);
    Object::Destroy(r->gameObject(), 0.05f);
    // Four frames make 0.04 s, short of the delay; the fifth reaches 0.05 s and the object goes in
    // that same frame.
    for (int i = 0; i < 4; ++i) Frame(0.01f);
    EXPECT_TRUE(ref);
    Frame(0.01f);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DestroyingOneComponentKeepsTheObject) {
    Recorder* r = MakeRecorder("a");
    GameObject* go = r->gameObject();
    Object::Destroy(r);
    Frame();
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    EXPECT_TRUE(Ref<GameObject>(go));
}

// Counts before it throws, so the counter shows how often Update was entered.
class Thrower : public BehaviourOf<Thrower> {
public:
    int updates = 0;
    void Update() override {
        ++updates;
        throw std::runtime_error("boom");
    }
};

// Two updates in two frames show that a behaviour is not switched off for throwing, and the other
// recorder still gets its own Update in both frames. The log names the class and the callback.
TEST_F(LifecycleTest, AnExceptionEndsOnlyThatCallback) {
    auto* t = GameObject::Create("t")->AddComponent<Thrower>();
    MakeRecorder("after");
    Frame();
    Frame();
    EXPECT_EQ(t->updates, 2);
    EXPECT_EQ(Calls("after.Update").size(), 2u);
    EXPECT_TRUE(Debug::Contains("Exception in Thrower.Update: boom"));
}

// Static members outlive an Engine. RunStatic gives them back their initial values, 7 and an empty
// reference, for each new one.
struct Counters {
    static inline RunStatic<int> runs{7};
    static inline RunStatic<Ref<GameObject>> instance;
};

// The inner scope ends the first engine before the second is made, so the values seen afterwards
// are those a fresh engine starts with.
TEST(RunStaticTest, EachNewEngineStartsFromTheInitialValues) {
    {
        Engine e;
        Counters::runs = 42;
        Counters::instance = GameObject::Create("x");
        EXPECT_EQ(Counters::runs, 42);
        EXPECT_TRUE(Counters::instance.get());
    }
    Engine e;
    EXPECT_EQ(Counters::runs, 7);
    EXPECT_FALSE(Counters::instance.get());
}

TEST(RunStaticTest, EachNewEngineStartsWithThePlatformAsAtProgramStart) {
    {
        Engine e;
        Screen::SetOrientation(ScreenOrientation::Portrait);
        Application::SetIdentifier("another.game");
        // Setting the clock to the present moment changes no time but takes it off the system
        // clock, which is what the check on UsingSystem looks for. The one scripted random number
        // is left unused, so that a leftover could show.
        Clock::Set(Clock::Now());
        Random::Script({0.25f});
        Debug::SetEnabled(false);
    }
    Engine e;
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(Application::identifier(), Application::kDefaultIdentifier);
    EXPECT_TRUE(Clock::UsingSystem());
    EXPECT_EQ(Random::ScriptedLeft(), 0u);
    EXPECT_TRUE(Debug::Enabled());
}
