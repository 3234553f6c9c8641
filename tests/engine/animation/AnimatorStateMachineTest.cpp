/*
 * Steps a state machine by hand and checks how plays, transitions, triggers, exit times and events
 * work together. Use hands a freshly built controller to the machine, and Step advances it while
 * counting frames, so that each fired event can be checked against an exact frame number. Play
 * only records a request, which the next Advance applies before it moves time. A transition is
 * taken after time has moved, so the state it enters stands at zero until the following step.
 */
#include "engine/animation/AnimatorStateMachine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/AnimatorControllerBuilder.h"
#include "engine/platform/Debug.h"

namespace engine {
namespace {

// With this step a state of 1 s takes 100 advances and one of 0.5 s takes 50; the frame numbers in
// the tests rest on that.
constexpr float kFrame = 0.01f;

// One call of the event handler, with the number of the step in which it came.
struct Fired {
    int frame;
    std::string method;
    AnimationEventArgument argument;
};

class AnimatorStateMachineTest : public ::testing::Test {
protected:
    void SetUp() override { Debug::ClearRecord(); }

    // Replaces the controller and the handler, which starts the machine afresh, but leaves fired
    // and frame as they are. A test that wants its own handler must set it after this call.
    void Use(const AnimatorControllerBuilder& builder) {
        machine.SetController(builder.Build());
        machine.SetEventHandler([this](const std::string& method, const AnimationEventArgument& argument) {
            fired.push_back({frame, method, argument});
        });
    }
    void Step(int frames, float dt = kFrame) {
        for (int i = 0; i < frames; ++i) {
            // Counted before the advance, so that events fired during the first step carry frame
            // 1.
            ++frame;
            machine.Advance(dt);
        }
    }
    std::string Current(int layer = 0) const { return machine.GetCurrentAnimatorStateInfo(layer).name; }
    // Keeps repeats and their order, so an event that fires twice in one step gives the same frame
    // number twice.
    std::vector<int> FramesOf(const std::string& method) const {
        std::vector<int> frames;
        for (const Fired& f : fired)
            if (f.method == method) frames.push_back(f.frame);
        return frames;
    }

    AnimatorStateMachine machine;
    std::vector<Fired> fired;
    int frame = 0;
};

TEST_F(AnimatorStateMachineTest, PlayIsSeenOnlyAfterTheNextAdvance) {
    Use(AnimatorControllerBuilder("Panel").State("Idle", 1.0f).Loop().State("Open", 0.5f));
    Step(30);
    machine.Play("Open", 0, 0.0f);
    // Between Play and the next Advance, queries still describe Idle, its length of 1 s included.
    // Code that needs the length of the new state has to wait for one advance.
    EXPECT_EQ(Current(), "Idle");
    EXPECT_FLOAT_EQ(machine.GetCurrentAnimatorStateInfo(0).length, 1.0f);  // a query right after Play
    EXPECT_FALSE(machine.HasPlayed("Open"));

    Step(1);
    const AnimatorStateInfo info = machine.GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Open"));
    EXPECT_TRUE(info.IsName("Base Layer.Open"));
    EXPECT_FALSE(info.IsName("Idle"));
    // One step of 0.01 s in a state of 0.5 s gives 0.02.
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.02f);  // the play starts the advance that applies it
    EXPECT_FLOAT_EQ(info.length, 0.5f);
    EXPECT_EQ(machine.PlayedStates(), (std::deque<std::string>{"Idle", "Open"}));
}

TEST_F(AnimatorStateMachineTest, PlayWithoutTimeContinuesTheCurrentStateAndRestartsOthers) {
    Use(AnimatorControllerBuilder("Hand").State("Tap", 1.0f).Loop().State("Drag", 1.0f).Loop());
    Step(40);
    // Names the state already playing and gives no time, so nothing restarts: 40 steps and one
    // more reach 0.41, and no second entry joins the played states.
    machine.Play("Tap");
    Step(1);
    EXPECT_FLOAT_EQ(machine.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.41f);
    EXPECT_EQ(machine.PlayedStates().size(), 1u);

    // An explicit time restarts even the current state, so only the one step after it counts.
    machine.Play("Tap", 0, 0.0f);
    Step(1);
    EXPECT_FLOAT_EQ(machine.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.01f);

    // A layer of -1 leaves the layer to be found by the state's name. The start at 0.5 plus one
    // step gives 0.51.
    machine.Play("Drag", -1, 0.5f);
    Step(1);
    EXPECT_EQ(Current(), "Drag");
    EXPECT_FLOAT_EQ(machine.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.51f);
}

TEST_F(AnimatorStateMachineTest, PlayOfAnUnknownStateOrLayerIsLoggedAndIgnored) {
    Use(AnimatorControllerBuilder("Panel").State("Idle").State("Open"));
    machine.Play("Open");
    // Neither the misspelt state nor the missing layer may replace the valid request for Open that
    // is already waiting.
    machine.Play("Opne");
    machine.Play("Open", 3);
    Step(1);
    EXPECT_EQ(Current(), "Open");
    EXPECT_TRUE(Debug::Contains("\"Opne\""));
    EXPECT_TRUE(Debug::Contains("on layer 3"));
}

TEST_F(AnimatorStateMachineTest, PlayFindsTheStateOnALaterLayer) {
    Use(AnimatorControllerBuilder("Eyes").State("Idle").Layer("Wrong", 0.0f).State("Empty").State("WrongItem", 0.5f));
    // No layer is named, so the state is looked for beyond layer 0 and found on layer 1, while
    // layer 0 carries on with Idle. The weight of 0 does not stop layer 1 from playing.
    machine.Play("WrongItem");
    Step(1);
    EXPECT_EQ(Current(0), "Idle");
    EXPECT_EQ(Current(1), "WrongItem");
    EXPECT_TRUE(machine.GetCurrentAnimatorStateInfo(1).IsName("Wrong.WrongItem"));
    EXPECT_FLOAT_EQ(machine.GetLayerWeight(0), 1.0f);
    EXPECT_FLOAT_EQ(machine.GetLayerWeight(1), 0.0f);
    machine.SetLayerWeight(1, 1.0f);
    EXPECT_FLOAT_EQ(machine.GetLayerWeight(1), 1.0f);
}

TEST_F(AnimatorStateMachineTest, ATriggerIsConsumedByOneTransitionOnly) {
    Use(AnimatorControllerBuilder("Curtain")
            .Trigger("arrive")
            .State("Waiting")
            .Loop()
            .State("Arriving")
            .Loop()
            .State("Gone")
            .Transition("Waiting", "Arriving")
            .If("arrive")
            .Transition("Arriving", "Gone")
            .If("arrive"));
    machine.SetTrigger("arrive");
    // A trigger is a flag, not a count: setting it twice still pays for one transition. Arriving
    // waits for the same trigger and would otherwise go on to Gone.
    machine.SetTrigger("arrive");
    EXPECT_TRUE(machine.GetBool("arrive"));
    Step(5);
    EXPECT_EQ(Current(), "Arriving");
    EXPECT_FALSE(machine.GetBool("arrive"));

    machine.SetTrigger("arrive");
    // Takes the trigger back before an advance can see it, so Arriving is not left.
    machine.ResetTrigger("arrive");
    Step(5);
    EXPECT_EQ(Current(), "Arriving");
}

TEST_F(AnimatorStateMachineTest, AnUnusedTriggerStaysSetUntilAStateUsesIt) {
    Use(AnimatorControllerBuilder("Star")
            .Trigger("tShow")
            .State("Hidden", 1.0f)
            .State("Ready")
            .Loop()
            .State("Shown")
            .Transition("Hidden", "Ready")
            .ExitTime(1.0f)
            .Transition("Ready", "Shown")
            .If("tShow"));
    // Hidden leaves by exit time alone, so nothing consumes the trigger during its 100 steps.
    machine.SetTrigger("tShow");
    Step(99);
    EXPECT_EQ(Current(), "Hidden");
    EXPECT_TRUE(machine.GetBool("tShow"));
    // The 100th step ends Hidden. Ready could leave at once, as the trigger is set, but one
    // advance takes one transition at most, so Shown comes a step later.
    Step(1);
    EXPECT_EQ(Current(), "Ready");
    Step(1);
    EXPECT_EQ(Current(), "Shown");
    EXPECT_FALSE(machine.GetBool("tShow"));
}

TEST_F(AnimatorStateMachineTest, AnEventFiresOncePerPassAtItsTime) {
    // In a looping state the end of one pass is the start of the next. An event at 0 therefore
    // fires on frame 1 and again at the wraps, 100 and 200, while an event at 1 fires at the wraps
    // only. Without looping, the state stays at its end and the event is not repeated.
    struct Case {
        bool loop;
        float at;
        std::vector<int> frames;  // over 250 frames of 0.01 s on a 1 s state
    };
    // clang-format off
    const Case cases[] = {
        {false, 0.0f, {1}},
        {false, 0.5f, {50}},
        {false, 1.0f, {100}},
        {true, 0.0f, {1, 100, 200}},
        {true, 0.5f, {50, 150, 250}},
        {true, 1.0f, {100, 200}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "loop " << c.loop << " at " << c.at);
        // Use does not clear these, so each case would otherwise see the frames of the one before.
        fired.clear();
        frame = 0;
        Use(AnimatorControllerBuilder("Relay").State("Clean", 1.0f).Loop(c.loop).Event(c.at, "Cleaned"));
        Step(250);
        EXPECT_EQ(FramesOf("Cleaned"), c.frames);
    }
}

TEST_F(AnimatorStateMachineTest, OneLongAdvanceFiresEveryPassInOrderWithItsArgument) {
    // The events are declared late one first, to show that they fire by time and not by
    // declaration. On a state of 0.5 s, 0.2 falls at 0.1 s and 0.8 at 0.4 s.
    Use(AnimatorControllerBuilder("Kitchen")
            .State("Mix", 0.5f)
            .Loop()
            .Event(0.8f, "PlaySound", "Mixer")
            .Event(0.2f, "Counter", 2));
    // A single step that covers more than one pass must still visit the events of both, wrapping
    // between them.
    Step(1, 1.0f);  // two passes: 0.1 s, 0.4 s, 0.6 s, 0.9 s
    ASSERT_EQ(fired.size(), 4u);
    EXPECT_EQ(fired[0].method, "Counter");
    EXPECT_EQ(std::get<int>(fired[0].argument), 2);
    EXPECT_EQ(fired[1].method, "PlaySound");
    EXPECT_EQ(std::get<std::string>(fired[1].argument), "Mixer");
    EXPECT_EQ(fired[2].method, "Counter");
    EXPECT_EQ(fired[3].method, "PlaySound");
}

TEST_F(AnimatorStateMachineTest, AnEventOfAStateEnteredByPlayPartWayFiresOnlyAhead) {
    Use(AnimatorControllerBuilder("Panel").State("Idle").State("Show", 1.0f).Event(0.3f, "Early").Event(0.7f, "Late"));
    // Entering at 0.5 leaves 0.3 behind for good, and being entered part way must not make up for
    // it. The event at 0.7 lies 0.2 s ahead, which is step 20.
    machine.Play("Show", 0, 0.5f);
    Step(100);
    EXPECT_TRUE(FramesOf("Early").empty());
    EXPECT_EQ(FramesOf("Late"), std::vector<int>{20});
}

TEST_F(AnimatorStateMachineTest, AHandlerMayPlayAnotherStateWhichStartsAtTheNextAdvance) {
    Use(AnimatorControllerBuilder("Menu").State("Open", 0.5f).Event(1.0f, "Opened").State("Idle").Loop());
    // Takes the place of the recording handler set by Use, so it has to record for itself.
    machine.SetEventHandler([this](const std::string& method, const AnimationEventArgument&) {
        fired.push_back({frame, method, {}});
        // The machine is still inside Advance here. The request waits for the next one instead of
        // changing the state under the events being fired, as the check below and the one after
        // Step(50) show.
        machine.Play("Idle");
        EXPECT_EQ(Current(), "Open");
    });
    Step(50);
    EXPECT_EQ(FramesOf("Opened"), std::vector<int>{50});
    EXPECT_EQ(Current(), "Open");
    Step(1);
    EXPECT_EQ(Current(), "Idle");
}

TEST_F(AnimatorStateMachineTest, ExitTimeTransitionsWaitForTheirTime) {
    Use(AnimatorControllerBuilder("Loading")
            .State("Arriving", 1.0f)
            .Event(1.0f, "Arrived")
            .State("Shown", 0.5f)
            .Loop()
            .State("Departing", 1.0f)
            .Bool("leave")
            .Transition("Arriving", "Shown")
            .ExitTime(1.0f)
            .Transition("Shown", "Departing")
            .ExitTime(0.5f)
            .If("leave"));
    // An exit time of 1 on a state of 1 s is reached on step 100, one step after these.
    Step(99);
    EXPECT_EQ(Current(), "Arriving");
    Step(1);
    EXPECT_EQ(Current(), "Shown");
    EXPECT_EQ(FramesOf("Arrived"), std::vector<int>{100});  // the old state's last event still fires

    Step(30);  // Shown at 0.6 of its first pass: its exit point went by without "leave"
    machine.SetBool("leave", true);
    // An exit time below one comes round in each pass of a looping state. The next is at 1.5
    // passes, 0.75 s or 75 steps after Shown was entered; 30 + 44 is 74, so one more step is
    // needed.
    Step(44);
    EXPECT_EQ(Current(), "Shown");
    Step(1);  // 0.5 of the second pass
    EXPECT_EQ(Current(), "Departing");
}

TEST_F(AnimatorStateMachineTest, AnExitTimeAboveOneIsTakenOnceAfterThatManyPasses) {
    Use(AnimatorControllerBuilder("Blink")
            .Bool("go")
            .State("Blinking", 1.0f)
            .Loop()
            .State("Still")
            .Transition("Blinking", "Still")
            .ExitTime(2.5f)
            .If("go"));
    // 2.5 passes of 1 s are 250 steps, so "go" is set just in time for the only step that looks at
    // it.
    Step(249);
    EXPECT_EQ(Current(), "Blinking");
    machine.SetBool("go", true);
    Step(1);
    EXPECT_EQ(Current(), "Still");

    // Missed once, never again.
    Use(AnimatorControllerBuilder("Blink")
            .Bool("go")
            .State("Blinking", 1.0f)
            .Loop()
            .State("Still")
            .Transition("Blinking", "Still")
            .ExitTime(2.5f)
            .If("go"));
    // Passes the exit point at step 250 with "go" still false. Unlike an exit time below one, this
    // one does not come round again, so the 500 steps with "go" set change nothing.
    Step(260);
    machine.SetBool("go", true);
    Step(500);
    EXPECT_EQ(Current(), "Blinking");
}

TEST_F(AnimatorStateMachineTest, AnyStateTransitionsComeFirst) {
    Use(AnimatorControllerBuilder("Patient")
            .Trigger("hurt")
            .Bool("sad")
            .State("Idle")
            .Loop()
            .State("Sad")
            .Loop()
            .State("Hurt", 0.5f)
            .Transition("Idle", "Sad")
            .If("sad")
            .FromAnyState("Hurt")
            .If("hurt")
            .Transition("Hurt", "Idle")
            .ExitTime(1.0f));
    // Both conditions hold in the same step, although Idle's own transition was declared first.
    // Taking the any-state transition leaves "sad" set for later.
    machine.SetBool("sad", true);
    machine.SetTrigger("hurt");
    Step(1);
    EXPECT_EQ(Current(), "Hurt");

    // A trigger restarts the state from any state, including itself.
    Step(20);
    machine.SetTrigger("hurt");
    Step(1);
    EXPECT_EQ(Current(), "Hurt");
    EXPECT_FLOAT_EQ(machine.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    // Hurt lasts 0.5 s, so 50 steps after its restart bring the exit to Idle. "sad" is still set
    // and takes Idle on to Sad in the next step.
    Step(50);
    EXPECT_EQ(Current(), "Idle");
    Step(1);
    EXPECT_EQ(Current(), "Sad");
    // A restart through a transition counts as a new entry, which is why Hurt appears twice.
    EXPECT_EQ(machine.PlayedStates(), (std::deque<std::string>{"Idle", "Hurt", "Hurt", "Idle", "Sad"}));
}

TEST_F(AnimatorStateMachineTest, AnAnyStateTransitionWithoutSelfTransitionDoesNotRestartItsState) {
    Use(AnimatorControllerBuilder("Button")
            .Bool("bPointerIn")
            .State("Normal")
            .Loop()
            .State("Pressed", 1.0f)
            .Loop()
            .FromAnyState("Pressed")
            .If("bPointerIn")
            .NoSelfTransition());
    machine.SetBool("bPointerIn", true);
    Step(50);
    EXPECT_EQ(Current(), "Pressed");
    // The first step enters Pressed at time zero and the other 49 add 0.49. If the condition,
    // which stays true, restarted the state each step, the time would never leave zero.
    EXPECT_FLOAT_EQ(machine.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.49f);
}

TEST_F(AnimatorStateMachineTest, NumberConditionsCompareWithTheirThreshold) {
    // Each row is run twice, once on the int parameter and once on the float one, against the same
    // float threshold. The rows whose value equals the threshold show that Greater and Less are
    // strict.
    struct Case {
        AnimatorConditionMode mode;
        float threshold;
        int intValue;
        float floatValue;
        bool taken;
    };
    // clang-format off
    const Case cases[] = {
        {AnimatorConditionMode::Greater, 2, 3, 2.5f, true},   {AnimatorConditionMode::Greater, 3, 3, 3.0f, false},
        {AnimatorConditionMode::Less, 3, 2, 2.9f, true},      {AnimatorConditionMode::Less, 2, 2, 2.0f, false},
        {AnimatorConditionMode::Equals, 4, 4, 4.0f, true},    {AnimatorConditionMode::Equals, 4, 5, 4.5f, false},
        {AnimatorConditionMode::NotEqual, 4, 5, 4.5f, true},  {AnimatorConditionMode::NotEqual, 4, 4, 4.0f, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        for (const bool useInt : {true, false}) {
            SCOPED_TRACE(::testing::Message() << "mode " << static_cast<int>(c.mode) << " int " << useInt);
            AnimatorControllerBuilder b("Phases");
            b.Int("Counter").Float("Level").State("A").Loop().State("B").Loop().Transition("A", "B");
            const std::string parameter = useInt ? "Counter" : "Level";
            switch (c.mode) {
                case AnimatorConditionMode::Greater: b.Greater(parameter, c.threshold); break;
                case AnimatorConditionMode::Less: b.Less(parameter, c.threshold); break;
                case AnimatorConditionMode::Equals: b.Equals(parameter, c.threshold); break;
                // NotEqual is the one mode in the table without a case of its own.
                default: b.NotEqual(parameter, c.threshold); break;
            }
            Use(b);
            // Both parameters get a value, but the transition reads only the one chosen by useInt.
            machine.SetInteger("Counter", c.intValue);
            machine.SetFloat("Level", c.floatValue);
            Step(1);
            EXPECT_EQ(Current() == "B", c.taken);
        }
    }
}

TEST_F(AnimatorStateMachineTest, ParametersOfTheWrongNameOrTypeAreLoggedAndReadAsDefaults) {
    Use(AnimatorControllerBuilder("Door").Bool("IsOpen", true).Int("Counter", 7).Trigger("tHide").State("Idle"));
    EXPECT_TRUE(machine.GetBool("IsOpen"));
    EXPECT_EQ(machine.GetInteger("Counter"), 7);
    // A setter has to match the parameter's type. These three calls change nothing and, with the
    // read of "Missing" below, make up the four logged lines.
    machine.SetInteger("IsOpen", 3);
    machine.SetFloat("Counter", 1.5f);
    machine.SetTrigger("IsOpen");
    EXPECT_EQ(machine.GetInteger("Counter"), 7);
    EXPECT_TRUE(machine.GetBool("IsOpen"));
    EXPECT_EQ(machine.GetFloat("Missing"), 0.0f);
    EXPECT_EQ(Debug::Count("finds no"), 4u);

    machine.SetInteger("Counter", 1);
    machine.SetTrigger("tHide");
    // Puts the parameters back to the values the controller declares: Counter returns from 1 to 7,
    // and the waiting trigger is cleared.
    machine.Rebind();
    EXPECT_EQ(machine.GetInteger("Counter"), 7);
    EXPECT_FALSE(machine.GetBool("tHide"));
}

TEST_F(AnimatorStateMachineTest, ClipInfoDescribesTheCurrentState) {
    Use(AnimatorControllerBuilder("Tool")
            .State("Idle", 2.0f)
            .State("Work", 1.0f)
            .Clips({{"WorkA", 1.0f}, {"WorkB", 0.5f}})
            .State("Empty")
            .Clips({}));
    // A state with no Clips call reports one clip as long as the state itself. An empty list, as
    // on Empty, means no clips at all, and a layer that does not exist also counts none.
    EXPECT_EQ(machine.GetCurrentAnimatorClipInfoCount(0), 1);
    EXPECT_FLOAT_EQ(machine.GetCurrentAnimatorClipInfo(0).at(0).length, 2.0f);
    machine.Play("Work");
    Step(1);
    const auto clips = machine.GetCurrentAnimatorClipInfo(0);
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips[1].name, "WorkB");
    EXPECT_FLOAT_EQ(clips[1].length, 0.5f);
    machine.Play("Empty");
    Step(1);
    EXPECT_EQ(machine.GetCurrentAnimatorClipInfoCount(0), 0);
    EXPECT_EQ(machine.GetCurrentAnimatorClipInfoCount(4), 0);
}

TEST_F(AnimatorStateMachineTest, SpeedScalesTimeAndReportedLength) {
    Use(AnimatorControllerBuilder("Gas").State("Run", 1.0f).Speed(2.0f).Event(1.0f, "Lap").Loop());
    // At speed 2 the state of 1 s is over in 0.5 s, which is 50 steps, and the reported length is
    // the shortened one.
    Step(50);
    EXPECT_EQ(FramesOf("Lap"), std::vector<int>{50});
    EXPECT_FLOAT_EQ(machine.GetCurrentAnimatorStateInfo(0).length, 0.5f);
    // At the end of a pass the time of a looping state reads 1 rather than falling back to 0.
    EXPECT_FLOAT_EQ(machine.GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
}

TEST_F(AnimatorStateMachineTest, AMachineWithoutControllerDoesNothing) {
    // Without SetController there are no layers or parameters: Advance and Play have no effect,
    // and queries return empty values.
    AnimatorStateMachine empty;
    empty.Advance(1.0f);
    empty.Play("Idle");
    EXPECT_EQ(empty.GetCurrentAnimatorStateInfo(0).name, "");
    EXPECT_EQ(empty.LayerCount(), 0);
    EXPECT_FALSE(empty.GetBool("IsOpen"));
}

}  // namespace
}  // namespace engine
