// The daily reward played through the runner as a child meets it, on a calendar held at one morning: the
// last visit was the evening before, so the map counts one reward day, and a return from a mini-game later
// that morning counts none, however the panel was left.
#include <gtest/gtest.h>

#include <string>

#include "app/Runner.h"
#include "engine/platform/Clock.h"
#include "tests/support/CaseNames.h"
#include "tests/support/ScratchFolder.h"

namespace {

constexpr const char* kPanelButtons = "Canvas/DailyReward/AnimationHolder/Body/";

std::string Script(const std::string& button) {
    return std::string(R"(set-setting VremeQuit "2025-03-09 19:00:00"
set-setting LevelReward 3
wait 2.6
expect-scene MapScene
wait 1
expect-setting LevelReward 4
expect-setting VremeQuit 2025-03-10 08:00:00
tap )") + kPanelButtons +
           button + R"(
wait 2
wait-for-state Canvas/DailyReward Hidden 0.1
tap Canvas/Buttons/ButtonDoctor
wait 2.2
expect-scene MainScene
wait 1
tap Canvas/ButtonHome
wait 2.5
expect-scene MapScene
wait 1.5
expect-setting LevelReward 4
expect-setting VremeQuit 2025-03-10 08:00:00
wait-for-state Canvas/DailyReward Hidden 0.1
)";
}

struct LeaveCase {
    const char* name;
    const char* button;
};
void PrintTo(const LeaveCase& c, std::ostream* out) { *out << c.name; }

class DailyRewardPlayTest : public ::testing::TestWithParam<LeaveCase> {};

TEST_P(DailyRewardPlayTest, AReturnFromAMiniGameTheSameDayCountsNoSecondDay) {
    ScratchFolder folder;
    app::RunnerOptions options;
    options.dataDir = folder / "data";
    options.assetsDir = SCHOOLDAY_SOURCE_DIR "/assets";
    options.script = folder.Write("play.script", Script(GetParam().button));
    options.quiet = true;
    app::Runner runner(options);
    // After the runner's engine exists: a new run starts on the system's calendar.
    engine::Clock::Set({2025, 3, 10, 8});
    EXPECT_EQ(runner.Run(), app::RunResult::Finished) << runner.failure();
}

INSTANTIATE_TEST_SUITE_P(Panel, DailyRewardPlayTest,
                         ::testing::Values(LeaveCase{"Closed", "ButtonClose"}, LeaveCase{"Collected", "ButtonCollect"}),
                         CaseName());

}  // namespace
