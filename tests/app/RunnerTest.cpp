#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

#include "app/Runner.h"
#include "engine/platform/Debug.h"

namespace {

struct Case {
    const char* name;
    const char* script;
    app::RunResult result;
    const char* failureMentions;
};

class RunnerTest : public ::testing::TestWithParam<Case> {};

TEST_P(RunnerTest, ExitsWithTheScriptsVerdict) {
    const Case& c = GetParam();
    auto dir = std::filesystem::temp_directory_path() /
               (std::string("runner-test-") + c.name + "-" + std::to_string(::getpid()));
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
    ::testing::Values(
        Case{"QuitEndsAFinishedScript", "# a comment\nwait 0.5\nexpect-scene SplashScene\nquit\nexpect-scene Never\n",
             app::RunResult::Finished, ""},
        Case{"FailedExpectationNamesTheLine", "wait 0.1\n\nexpect-scene Elsewhere\n", app::RunResult::ExpectationFailed,
             "line 3: expect-scene Elsewhere: the open scene is"},
        Case{"GesturesPlayToTheirEnd",
             "press 100 100\nmove 200 200 0.2\nmove \"No Such Object\"\nrelease\ntap 5 5\n"
             "drag 10 10 300 300 0.5\nexpect-scene SplashScene\n",
             app::RunResult::Finished, ""},
        Case{"PinchesPlayToTheirEnd",
             "pinch 500 500 100 300 0.3\npinch \"No Such Object\" 300 100 0.2\nexpect-scene SplashScene\n",
             app::RunResult::Finished, ""},
        Case{"PinchWithoutItsDistances", "pinch 500 500 100\n", app::RunResult::BadScript,
             ":1: wrong arguments for 'pinch'"},
        Case{"HashNeedsHexadecimal", "expect-hash Canvas 12xy\n", app::RunResult::BadScript,
             ":1: wrong arguments for 'expect-hash'"},
        Case{"HashOfAMissingObject", "expect-hash Nobody/Here 0123abcd\n", app::RunResult::ExpectationFailed,
             "no such object"},
        Case{"AbsentSetting", "expect-setting Missing 1\n", app::RunResult::ExpectationFailed, "(absent)"},
        Case{"MissingObject", "expect-active Nobody/Here\n", app::RunResult::ExpectationFailed, "no such object"},
        Case{"MalformedArgument", "wait soon\n", app::RunResult::BadScript, ":1: wrong arguments for 'wait'"},
        Case{"UnknownCommand", "wait 1\nfly away\n", app::RunResult::BadScript, ":2: unknown command 'fly'"}));

}  // namespace
