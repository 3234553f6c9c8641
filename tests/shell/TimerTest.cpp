/*
 * Checks when shell::Timer runs a task tied to a host behaviour and when it drops it. The tests
 * schedule callbacks, mostly one that bumps a shared counter, then step frames of 0.01 s and look
 * just before and at the due time. Destroying or deactivating the host loses its tasks.
 */
#include "shell/Timer.h"

#include "tests/shell/ShellTestSupport.h"

namespace {

class Host : public engine::BehaviourOf<Host> {};

class TimerTest : public ShellTest {
protected:
    Host* host = Make<Host>("host");
    int runs = 0;
    shell::Timer::delegat Count() {
        return [this] { ++runs; };
    }
};

TEST_F(TimerTest, RunsOnceAfterTheDelayOfGameTime) {
    shell::Timer::Schedule(host, 0.5f, Count());
    Seconds(0.49);
    EXPECT_EQ(runs, 0);
    Frames(1);
    EXPECT_EQ(runs, 1);
    Seconds(1.0);
    EXPECT_EQ(runs, 1);
}

TEST_F(TimerTest, ZeroDelayRunsInTheNextFrameNotDuringTheCall) {
    shell::Timer::Schedule(host, 0.0f, Count());
    EXPECT_EQ(runs, 0);
    Frames(1);
    EXPECT_EQ(runs, 1);
}

TEST_F(TimerTest, FollowsTheScaledClock) {
    // At half speed 0.99 s of frames give 0.495 s of game time, so the task falls due one frame
    // later.
    engine::Time::SetTimeScale(0.5f);
    shell::Timer::Schedule(host, 0.5f, Count());
    Seconds(0.99);
    EXPECT_EQ(runs, 0);
    Frames(1);
    EXPECT_EQ(runs, 1);
}

TEST_F(TimerTest, TasksOfOneHostRunIndependently) {
    // The longer delay goes first, so the second call must neither replace it nor wait behind it.
    shell::Timer::Schedule(host, 0.2f, Count());
    shell::Timer::Schedule(host, 0.1f, Count());
    Seconds(0.1);
    EXPECT_EQ(runs, 1);
    Seconds(0.1);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(shell::Timer::behaviour.get(), host);
}

TEST_F(TimerTest, TaskIsDroppedWithItsHost) {
    shell::Timer::Schedule(host, 0.2f, Count());
    engine::Object::Destroy(host->gameObject());
    Seconds(0.5);
    EXPECT_EQ(runs, 0);
}

TEST_F(TimerTest, TaskIsDroppedWhenTheHostIsSwitchedOffAndDoesNotComeBack) {
    shell::Timer::Schedule(host, 0.2f, Count());
    host->gameObject()->SetActive(false);
    // Back on before a frame passes: the task is lost at the switch-off itself.
    host->gameObject()->SetActive(true);
    Seconds(0.5);
    EXPECT_EQ(runs, 0);
}

TEST_F(TimerTest, SchedulingOnAGoneOrInactiveHostIsAQuietNoOp) {
    engine::Ref<Host> gone(Make<Host>("gone"));
    engine::Object::Destroy(gone->gameObject());
    Frames(1);
    host->gameObject()->SetActive(false);
    engine::Debug::ClearRecord();
    shell::Timer::Schedule(gone, 0.0f, Count());
    shell::Timer::Schedule(host, 0.0f, Count());
    shell::Timer::Schedule(nullptr, 0.0f, Count());
    // With the host active again, a task kept by mistake would run and show in the count.
    host->gameObject()->SetActive(true);
    Frames(2);
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(engine::Debug::Record().empty());
}

TEST_F(TimerTest, TheArgumentFormPassesItsArgument) {
    std::string got;
    shell::Timer::Schedule<std::string>(
        host, 0.1f, [&](std::string s) { got = s; }, "Kitchen");
    Seconds(0.1);
    EXPECT_EQ(got, "Kitchen");
}

}  // namespace
