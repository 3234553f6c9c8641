// The runner's command line, played on the built program: option values that are not wholly valid are
// a bad invocation (exit 2), never a run with a guessed value.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/support/CaseNames.h"
#include "tests/support/ScratchFolder.h"

namespace {

// The runner's exit code for the arguments, its output thrown away; -1 when it did not exit normally.
int ExitCodeOf(std::vector<std::string> args) {
    // By convention the first argument is the program itself, so the path goes in front of the
    // options and argv[0] serves execv twice below.
    args.insert(args.begin(), SCHOOLDAY_RUNNER);
    const pid_t child = fork();
    if (child == 0) {
        // Redirected in the child only, after the fork, so the test's own output streams stay as
        // they are.
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        std::vector<char*> argv;
        // The pointers lead into the strings of `args`, which must not change before execv; the
        // list has to end in a null pointer.
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        // Reached only when execv fails. _exit skips the exit handlers and stream buffers
        // inherited from the test process, and 127 matches neither code expected below, 2 or 0.
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal has no exit code; -1 keeps a crash from passing for an expected
    // result.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct OptionCase {
    const char* name;
    std::vector<std::string> args;
};

void PrintTo(const OptionCase& c, std::ostream* out) { *out << c.name; }

class BadOptionTest : public ::testing::TestWithParam<OptionCase> {};

TEST_P(BadOptionTest, IsABadInvocation) {
    ScratchFolder folder;
    std::vector<std::string> args = GetParam().args;
    // The scratch folder's path is known only at run time, so the table writes "@folder" in its
    // place.
    for (std::string& a : args)
        if (a == "@folder") a = folder.path().string();
    // Keeps the run short should a bad value be accepted. In the cases about seconds the option
    // then appears twice, and the bad value must be refused although a valid one follows.
    args.insert(args.end(), {"--quiet", "--seconds", "0.1"});
    // A case about the data folder keeps its own value; the others get one inside the scratch
    // folder.
    if (std::find(args.begin(), args.end(), "--data-dir") == args.end())
        args.insert(args.end(), {"--data-dir", (folder / "data").string()});
    EXPECT_EQ(ExitCodeOf(args), 2);
}

// SCHOOLDAY_RUNNER is the path of the program file, so no folder can be made below it; both
// BelowAFile cases use this.
INSTANTIATE_TEST_SUITE_P(Options, BadOptionTest,
                         ::testing::Values(OptionCase{"SeedInExponentForm", {"--seed", "1e5"}},
                                           OptionCase{"SeedWithJunk", {"--seed", "12abc"}},
                                           OptionCase{"NegativeSeed", {"--seed", "-3"}},
                                           OptionCase{"SecondsOverflowingTheFrameCount", {"--seconds", "1e30"}},
                                           OptionCase{"SecondsNan", {"--seconds", "nan"}},
                                           OptionCase{"SecondsWithJunk", {"--seconds", "5x"}},
                                           OptionCase{"ShotEveryInfinite", {"--shot-every", "inf"}},
                                           OptionCase{"ScreenWithoutHeight", {"--screen", "2048x"}},
                                           OptionCase{"ScreenOfNoPixels", {"--screen", "0x600"}},
                                           OptionCase{"ScreenNotASize", {"--screen", "wide"}},
                                           OptionCase{"EmptyScript", {"--script", ""}},
                                           OptionCase{"EmptyDataFolder", {"--data-dir", ""}},
                                           OptionCase{"FolderAsScript", {"--script", "@folder"}},
                                           OptionCase{"DataFolderBelowAFile", {"--data-dir", SCHOOLDAY_RUNNER "/data"}},
                                           OptionCase{"ShotsFolderBelowAFile", {"--shots", SCHOOLDAY_RUNNER "/shots"}}),
                         CaseName());

// The counterpart of the refusals: a well-formed size is accepted and the run ends with 0.
TEST(CommandLine, RunsAtTheScreenSizeGiven) {
    ScratchFolder folder;
    EXPECT_EQ(ExitCodeOf({"--quiet", "--fresh", "--seconds", "0.2", "--screen", "2048x1536", "--data-dir",
                          (folder / "data").string()}),
              0);
}

}  // namespace
