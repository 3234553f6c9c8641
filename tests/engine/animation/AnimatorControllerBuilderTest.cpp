/*
 * Tests that a chain of builder calls becomes a controller whose names are resolved to indices,
 * and that faulty pieces are logged and left out while the build still succeeds. Calls such as
 * Event, Loop and If apply to the state or transition just before them, so their order matters,
 * yet a transition may name states declared later.
 */
#include "engine/animation/AnimatorControllerBuilder.h"

#include <gtest/gtest.h>

#include "engine/platform/Debug.h"

namespace engine {
namespace {

class AnimatorControllerBuilderTest : public ::testing::Test {
protected:
    void SetUp() override { Debug::ClearRecord(); }
};

TEST_F(AnimatorControllerBuilderTest, BuildsLayersStatesAndResolvedTransitions) {
    auto c = AnimatorControllerBuilder("PopUp")
                 .Bool("IsOpen")
                 .Layer("Base Layer")
                 .Transition("Closed", "Open")
                 .If("IsOpen")  // names a state declared below
                 .State("Open", 0.5f)
                 .Event(1.0f, "Done")
                 .Event(0.25f, "Half", true)
                 .State("Closed", 0.25f)
                 .Loop()
                 .DefaultState("Closed")
                 .Layer("Overlay", 0.5f)
                 .State("Empty")
                 .Build();
    ASSERT_EQ(c->layers.size(), 2u);
    const AnimatorLayer& base = c->layers[0];
    EXPECT_FLOAT_EQ(base.defaultWeight, 1.0f);
    // Indices follow the order of declaration: Open is 0 and Closed is 1, so the transition from
    // Closed to Open is stored as 1 to 0.
    EXPECT_EQ(base.defaultState, 1);
    ASSERT_EQ(base.transitions.size(), 1u);
    EXPECT_EQ(base.transitions[0].source, 1);
    EXPECT_EQ(base.transitions[0].destination, 0);
    EXPECT_EQ(base.transitions[0].conditions[0].parameter, 0);
    ASSERT_EQ(base.states[0].events.size(), 2u);
    EXPECT_EQ(base.states[0].events[0].methodName, "Half");  // kept in time order
    EXPECT_TRUE(std::get<bool>(base.states[0].events[0].argument));
    EXPECT_TRUE(base.states[1].loop);
    EXPECT_FLOAT_EQ(c->layers[1].defaultWeight, 0.5f);
    EXPECT_EQ(c->FindState(0, "Base Layer.Open"), 0);
    // The lookup is limited to one layer; Open exists on layer 0 only.
    EXPECT_EQ(c->FindState(1, "Open"), -1);
    EXPECT_TRUE(Debug::Record().empty());
}

TEST_F(AnimatorControllerBuilderTest, FaultyPiecesAreLoggedAndLeftOut) {
    auto c = AnimatorControllerBuilder("Broken")
                 .Bool("flag")
                 .Float("level")
                 .Bool("flag")
                 .State("A", 0.0f)
                 .State("A")
                 .State("B")
                 .Transition("A", "C")
                 .If("flag")
                 .Transition("A", "B")
                 .If("missing")
                 .Transition("A", "B")
                 .Greater("flag", 1)
                 .Transition("A", "B")
                 .If("level")
                 .Transition("A", "B")
                 .Loop()
                 .DefaultState("Z")
                 .Build();
    EXPECT_EQ(c->parameters.size(), 2u);
    EXPECT_EQ(c->layers[0].states.size(), 2u);
    // A length of zero is replaced by one second, so the state itself is kept.
    EXPECT_FLOAT_EQ(c->layers[0].states[0].length, 1.0f);
    // One faulty part removes the whole transition: an unknown target, an unknown parameter, or a
    // condition that does not suit the parameter's type. The last transition goes because it has
    // neither a condition nor an exit time.
    EXPECT_TRUE(c->layers[0].transitions.empty());
    EXPECT_EQ(c->layers[0].defaultState, 0);
    // The ten are the repeated flag, the zero length, the repeated A, the unknown C, the missing
    // parameter, Greater on a bool, If on a float, the bare transition, the misplaced Loop and the
    // unknown default Z.
    EXPECT_EQ(Debug::Count("AnimatorController \"Broken\""), 10u);
    EXPECT_TRUE(Debug::Contains("Loop must follow State"));
}

}  // namespace
}  // namespace engine
