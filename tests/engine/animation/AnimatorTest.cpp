/*
 * Runs Animator components inside the engine's frame loop and checks what the bare state machine
 * cannot show. Animators step between Update and LateUpdate, follow the time scale, stand still
 * while inactive or switched off, and send events by name to the behaviours on their own object.
 * The Relay controller supplies the states and events, and a Recorder beside each Animator writes
 * the calls it receives to the journal that the tests read.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimatorControllerBuilder.h"
#include "engine/core/Instantiate.h"
#include "engine/platform/Time.h"
#include "tests/support/EngineTestSupport.h"

using namespace engine;
using ::testing::ElementsAre;

namespace {

// Fires the trigger in Update and notes the state LateUpdate sees.
class TriggerInUpdate : public BehaviourOf<TriggerInUpdate> {
public:
    Ref<Animator> animator;
    std::string seenInLateUpdate;
    void Update() override { animator->SetTrigger("go"); }
    void LateUpdate() override { seenInLateUpdate = animator->GetCurrentAnimatorStateInfo(0).name; }
};

// Destroys its own object from an animation event.
class SelfDestroyer : public BehaviourOf<SelfDestroyer> {
public:
    // Destroys at once and not at the end of the frame, so the Animator disappears while it is
    // still sending its events.
    void Vanish() { Object::DestroyImmediate(gameObject()); }
    // Animation events carry only a method's name, so the method has to be registered under that
    // text to be found.
    static void RegisterMethods(MethodRegistrar<SelfDestroyer>& m) { m.Add("Vanish", &SelfDestroyer::Vanish); }
};

// In frames of 0.01 s, Idle sends Ping on frame 50 and Count with the argument 3 on frame 100.
// Gone has no events, so an object that has taken "go" falls silent.
std::shared_ptr<const AnimatorController> Relay() {
    return AnimatorControllerBuilder("Relay")
        .Trigger("go")
        .State("Idle", 1.0f)
        .Loop()
        .Event(0.5f, "Ping")
        .Event(1.0f, "Count", 3)
        .State("Gone", 1.0f)
        .Loop()
        .FromAnyState("Gone")
        .If("go")
        .Build();
}

class AnimatorTest : public EngineTest {
protected:
    // The Recorder has to sit on the same object as the Animator, because it is the behaviour that
    // answers Ping and Count.
    Animator* MakeAnimated(const std::string& label) {
        Recorder* r = MakeRecorder(label);
        return r->gameObject()->AddComponent<Animator>(Relay());
    }
};

TEST_F(AnimatorTest, PlayIsAppliedAtTheNextAnimatorUpdate) {
    Animator* a = MakeAnimated("a");
    Frame();
    a->Play("Gone", 0, 0.0f);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    Frame();
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Gone"));
    EXPECT_THAT(a->PlayedStates(), ElementsAre("Idle", "Gone"));
}

TEST_F(AnimatorTest, EventsCallTheNamedMethodsOfTheObjectsBehaviours) {
    MakeAnimated("a");
    journal_.clear();
    for (int i = 0; i < 49; ++i) Frame();
    EXPECT_TRUE(Calls("Ping").empty());
    Frame();
    EXPECT_THAT(Calls("Ping"), ElementsAre("a.Ping"));
    // Brings the total to 100 frames, where Count falls due. Ping would next come on frame 150, so
    // it is still heard once.
    for (int i = 0; i < 50; ++i) Frame();
    EXPECT_THAT(Calls("Count"), ElementsAre("a.Count3"));
    EXPECT_EQ(Calls("Ping").size(), 1u);
}

TEST_F(AnimatorTest, AnEventNobodyAnswersIsAnError) {
    GameObject* go = GameObject::Create("Bare");
    go->AddComponent<Animator>(Relay());
    for (int i = 0; i < 50; ++i) Frame();
    EXPECT_TRUE(Debug::Contains("SendMessage Ping has no receiver"));
}

TEST_F(AnimatorTest, TheAnimatorStepsAfterUpdateAndBeforeLateUpdate) {
    Animator* a = MakeAnimated("a");
    auto* driver = a->gameObject()->AddComponent<TriggerInUpdate>();
    driver->animator = a;
    Frame();
    // The trigger set in Update is already acted on when LateUpdate of the same frame reads the
    // state.
    EXPECT_EQ(driver->seenInLateUpdate, "Gone");
}

TEST_F(AnimatorTest, AnimatorsOnInactiveObjectsOrSwitchedOffDoNothing) {
    Animator* a = MakeAnimated("a");
    GameObject* go = a->gameObject();
    Frame();
    go->SetActive(false);
    // Twice the frames Ping would need, so the silence is not a matter of stopping too early.
    for (int i = 0; i < 100; ++i) Frame();
    EXPECT_TRUE(Calls("Ping").empty());

    go->SetActive(true);
    // The object is active again and only the component is off, which must stop the animation just
    // as well.
    a->SetEnabled(false);
    for (int i = 0; i < 100; ++i) Frame();
    EXPECT_TRUE(Calls("Ping").empty());
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);  // restarted on reactivation
}

TEST_F(AnimatorTest, SwitchingBackOnStartsAfreshUnlessTheStateIsKept) {
    for (const bool keep : {false, true}) {
        SCOPED_TRACE(keep);
        Animator* a = MakeAnimated(keep ? "kept" : "fresh");
        a->keepStateOnDisable = keep;
        a->SetTrigger("go");
        Frame();
        ASSERT_EQ(a->GetCurrentAnimatorStateInfo(0).name, "Gone");
        // No frame runs between the two calls, so the return to Idle comes from the switching
        // itself and not from a later step.
        a->gameObject()->SetActive(false);
        a->gameObject()->SetActive(true);
        EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).name, keep ? "Gone" : "Idle");
    }
}

TEST_F(AnimatorTest, AnimatorsFollowScaledGameTime) {
    Animator* a = MakeAnimated("a");
    Time::SetTimeScale(2.0f);
    // At double speed each frame adds 0.02 s, so 25 frames reach the half second at which Ping is
    // sent.
    for (int i = 0; i < 25; ++i) Frame();
    EXPECT_THAT(Calls("Ping"), ElementsAre("a.Ping"));
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
}

TEST_F(AnimatorTest, AnEventThatDestroysItsObjectEndsThatAnimator) {
    GameObject* go = GameObject::Create("Puff");
    go->AddComponent<SelfDestroyer>();
    // Both events fall at 0.05 s, within one step. The first destroys the object, so the second
    // must not be sent to it.
    go->AddComponent<Animator>(
        AnimatorControllerBuilder("Puff").State("Burst", 0.1f).Event(0.5f, "Vanish").Event(0.5f, "Vanish").Build());
    MakeAnimated("other");
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(GameObject::Find("Puff"), nullptr);
    EXPECT_FALSE(Debug::Contains("Exception"));
    // Fifty frames in all: the other Animator must have kept its steps, undisturbed by the removal
    // of its neighbour.
    for (int i = 0; i < 40; ++i) Frame();
    EXPECT_THAT(Calls("Ping"), ElementsAre("other.Ping"));
}

TEST_F(AnimatorTest, ACopyStartsFromTheDefaultStateAndCallsItsOwnObject) {
    Animator* a = MakeAnimated("a");
    a->SetTrigger("go");
    Frame();
    // Passing a component copies the whole object, its Recorder included. The controller is shared
    // and not copied, while the playing state is left behind.
    Animator* copy = Instantiate(a);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetCurrentAnimatorStateInfo(0).name, "Idle");
    EXPECT_EQ(copy->controller(), a->controller());
    // A label of its own lets the journal tell the copy's calls from those of the original.
    copy->GetComponent<Recorder>()->label = "copy";
    for (int i = 0; i < 50; ++i) Frame();
    // The original is in Gone, which has no events, so a call from it would mean the copy was
    // driving the wrong object.
    EXPECT_THAT(Calls("Ping"), ElementsAre("copy.Ping"));
}

}  // namespace
