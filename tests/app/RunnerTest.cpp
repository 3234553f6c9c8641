#include <gtest/gtest.h>

#include <fstream>

#include "app/Runner.h"
#include "engine/Debug.h"

namespace {

struct Case {
    const char* script;
    app::RunResult result;
    const char* failureMentions;
};

class RunnerTest : public ::testing::TestWithParam<Case> {};

TEST_P(RunnerTest, ExitsWithTheScriptsVerdict) {
    const Case& c = GetParam();
    auto dir = std::filesystem::temp_directory_path() /
               ("runner-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                std::to_string(reinterpret_cast<uintptr_t>(&c)));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "play.script") << c.script;
    app::RunnerOptions options;
    options.dataDir = dir / "data";
    options.assetsDir = SCHOOLDAY_SOURCE_DIR "/assets";
    options.script = dir / "play.script";
    options.quiet = true;
    app::Runner runner(options);
    EXPECT_EQ(runner.Run(), c.result);
    EXPECT_NE(runner.failure().find(c.failureMentions), std::string::npos) << runner.failure();
    std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, RunnerTest,
    ::testing::Values(Case{"# a comment\nwait 0.5\nexpect-log Scene list opened\nquit\nexpect-scene Never\n",
                           app::RunResult::Finished, ""},
                      Case{"wait 0.1\n\nexpect-scene Elsewhere\n", app::RunResult::ExpectationFailed,
                           "line 3: expect-scene Elsewhere: the open scene is"},
                      Case{"expect-setting Missing 1\n", app::RunResult::ExpectationFailed, "(absent)"},
                      Case{"expect-active Nobody/Here\n", app::RunResult::ExpectationFailed, "no such object"},
                      Case{"wait soon\n", app::RunResult::BadScript, ":1: wrong arguments for 'wait'"},
                      Case{"wait 1\nfly away\n", app::RunResult::BadScript, ":2: unknown command 'fly'"}));

}  // namespace
