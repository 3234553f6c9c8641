/*
 * Checks the static random source, which serves a draw from scripted values while they last and
 * from a seeded generator otherwise. Integer draws use up scripted ints before scripted floats.
 * The fixture resets Random around each test, so every test starts from the default seed with an
 * empty script and its results are repeatable.
 */
#include "engine/platform/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "engine/platform/Debug.h"

namespace engine {
namespace {

class RandomTest : public ::testing::Test {
protected:
    void SetUp() override {
        Random::Reset();
        Debug::ClearRecord();
    }
    void TearDown() override { Random::Reset(); }
};

// A mix of every kind of draw, as a game frame makes them.
std::vector<float> Draws(uint64_t seed) {
    Random::InitState(seed);
    std::vector<float> out;
    for (int i = 0; i < 20; ++i) {
        out.push_back(Random::value());
        out.push_back(static_cast<float>(Random::Range(0, 1000)));
        out.push_back(Random::Range(-3.0f, 3.0f));
        Vector2 p = Random::insideUnitCircle();
        out.push_back(p.x);
        out.push_back(p.y);
    }
    return out;
}

TEST_F(RandomTest, SameSeedSameNumbers) {
    // Draws seeds the generator itself, so the two calls do not affect each other, whichever the
    // compiler evaluates first.
    EXPECT_EQ(Draws(7), Draws(7));
    EXPECT_NE(Draws(7), Draws(8));
    // Pinned, so a change of generator (which would change every recorded play-through) is noticed.
    Random::InitState(42);
    EXPECT_EQ(Random::Range(0, 1000000), 867926);
    EXPECT_EQ(Random::Range(0, 1000000), 671209);
}

TEST_F(RandomTest, IntRangeExcludesTheMaximum) {
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) seen.insert(Random::Range(0, 3));
    // A thousand draws over three values make a missing one practically impossible, and the
    // default seed makes the outcome the same on each run.
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
    for (int i = 0; i < 1000; ++i) {
        int v = Random::Range(-5, -2);
        ASSERT_TRUE(v >= -5 && v < -2) << v;
    }
    // An empty or reversed integer range gives back its first argument.
    EXPECT_EQ(Random::Range(4, 4), 4);
    EXPECT_EQ(Random::Range(4, 1), 4);
    // The span from INT_MIN to INT_MAX is 4294967295, too wide for int, so this range exposes
    // overflow in the arithmetic.
    for (int i = 0; i < 100; ++i) ASSERT_LT(Random::Range(INT_MIN, INT_MAX), INT_MAX);
}

TEST_F(RandomTest, FloatRangeAndValueStayWithinBothEnds) {
    for (int i = 0; i < 10000; ++i) {
        float v = Random::value();
        ASSERT_TRUE(v >= 0.0f && v <= 1.0f) << v;
        float r = Random::Range(0.1f, 0.7f);
        ASSERT_TRUE(r >= 0.1f && r <= 0.7f) << r;
        // Reversed float ends still bound the result, unlike the integer form.
        float swapped = Random::Range(2.0f, -2.0f);
        ASSERT_TRUE(swapped >= -2.0f && swapped <= 2.0f) << swapped;
        ASSERT_LE(Random::insideUnitCircle().magnitude(), 1.0f + 1e-6f);
    }
}

TEST_F(RandomTest, ScriptedValuesDriveEveryKindOfDraw) {
    // Each draw takes one value from the front, except insideUnitCircle, which takes two: 0.25 as
    // the turn and 1 as the distance. For ints, 0.999 * 10 = 9.99 is cut to 9; for floats, 0.25
    // between 2 and 4 gives 2 + 0.25 * 2 = 2.5. Nine draws therefore use up all ten values.
    Random::Script({0.5f, 0.0f, 1.0f, 0.999f, 1.0f, 0.25f, 0.25f, 1.0f, 7.0f, -1.0f});
    EXPECT_EQ(Random::value(), 0.5f);
    EXPECT_EQ(Random::Range(0, 10), 0);
    EXPECT_EQ(Random::Range(0, 10), 9) << "1 maps to the last value below the maximum";
    EXPECT_EQ(Random::Range(0, 10), 9);
    EXPECT_EQ(Random::Range(0.1f, 0.7f), 0.7f) << "1 maps to the float maximum itself";
    EXPECT_EQ(Random::Range(2.0f, 4.0f), 2.5f);
    Vector2 up = Random::insideUnitCircle();  // a quarter turn, full distance
    EXPECT_NEAR(up.x, 0.0f, 1e-6f);
    EXPECT_NEAR(up.y, 1.0f, 1e-6f);
    EXPECT_EQ(Random::value(), 1.0f) << "clamped into [0, 1]";
    EXPECT_EQ(Random::value(), 0.0f);
    EXPECT_EQ(Random::ScriptedLeft(), 0u);
}

TEST_F(RandomTest, ScriptedIntsComeFirstAndAreClampedIntoTheRange) {
    Random::Script({0.5f});
    // 7 fits the range 0 to 9. 42 is pulled down to 9 and -3 up to 0, and each of these two leaves
    // a log entry, hence the count of 2 below.
    Random::ScriptInts({7, 42, -3});
    EXPECT_EQ(Random::Range(0, 10), 7);
    EXPECT_EQ(Random::Range(0, 10), 9);
    EXPECT_EQ(Random::Range(0, 10), 0);
    EXPECT_EQ(Debug::Count("Random: scripted"), 2u);
    EXPECT_EQ(Random::Range(0, 10), 5) << "then the scripted floats";
    EXPECT_EQ(Random::Range(3, 3), 3);
    EXPECT_EQ(Random::ScriptedLeft(), 0u);
}

TEST_F(RandomTest, AfterTheScriptTheGeneratorGoesOnWhereItLeftOff) {
    Random::InitState(99);
    float first = Random::value();
    float second = Random::value();

    Random::InitState(99);
    EXPECT_EQ(Random::value(), first);
    Random::Script({0.3f});
    Random::ScriptInts({1});
    EXPECT_EQ(Random::value(), 0.3f);
    EXPECT_EQ(Random::Range(0, 5), 1);
    // The scripted draws must not advance the generator, so this is still the second number of
    // seed 99.
    EXPECT_EQ(Random::value(), second);
}

TEST_F(RandomTest, ResetDropsTheScriptAndRestoresTheDefaultSeed) {
    // Taken right after the Reset in SetUp, so it is the first number of the default seed. Getting
    // it again at the end shows that seed 1234 is gone.
    float fresh = Random::value();
    Random::Script({0.9f, 0.9f});
    Random::ScriptInts({3});
    Random::InitState(1234);
    Random::Reset();
    EXPECT_EQ(Random::ScriptedLeft(), 0u);
    EXPECT_EQ(Random::value(), fresh);
}

}  // namespace
}  // namespace engine
