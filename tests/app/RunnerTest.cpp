/*
 * Drives app::Runner inside the test process with small play scripts and checks the result it
 * returns, the text of failure() and, in some tests, the files, output, settings or engine state
 * it leaves behind. RunnerTest works through a table of scripts, while RunnerFolderTest supplies
 * ready options in a scratch folder for its tests to adjust. Options are completed first, then a
 * runner is built from them and run, and results are read after Run. Tests that query the engine's
 * static functions keep the runner in a local variable, so it is still alive when they look.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

#include "app/Runner.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Text.h"
#include "tests/support/CaseNames.h"
#include "tests/support/ScratchFolder.h"

namespace {

struct Case {
    const char* name;
    const char* script;
    // ExpectationFailed means that the script could be read but a check or gesture did not hold
    // while it ran; BadScript means that one of its lines could not be accepted.
    app::RunResult result;
    // A part of the failure text and not the whole, so a case can leave out what it does not pin
    // down: "the open scene is" stops before the scene's name.
    const char* failureMentions;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name instead
// of the bytes of the struct.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class RunnerTest : public ::testing::TestWithParam<Case> {};

TEST_P(RunnerTest, ExitsWithTheScriptsVerdict) {
    const Case& c = GetParam();
    // The case name and the process id keep the folders apart when several test processes run at
    // once.
    auto dir = std::filesystem::temp_directory_path() /
               (std::string("runner-test-") + c.name + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The temporary stream is closed at the end of this statement, so the script is complete on
    // disk before the runner reads it.
    std::ofstream(dir / "play.script") << c.script;
    app::RunnerOptions options;
    options.dataDir = dir / "data";
    options.assetsDir = SCHOOLDAY_SOURCE_DIR "/assets";
    options.script = dir / "play.script";
    options.quiet = true;
    app::Runner runner(options);
    EXPECT_EQ(runner.Run(), c.result);
    // Looks for the fragment anywhere in the text and prints the whole text when it is not there.
    EXPECT_NE(runner.failure().find(c.failureMentions), std::string::npos) << runner.failure();
    // Also reached after a failed EXPECT, which does not leave the test; an ASSERT above would
    // return early and leave the folder behind.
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
             "press 100 100\nmove 200 200 0.2\nmove? \"No Such Object\"\nrelease\ntap 5 5\n"
             "drag 10 10 300 300 0.5\nexpect-scene SplashScene\n",
             app::RunResult::Finished, ""},
        Case{"PinchesPlayToTheirEnd",
             "pinch 500 500 100 300 0.3\npinch? \"No Such Object\" 300 100 0.2\nexpect-scene SplashScene\n",
             app::RunResult::Finished, ""},
        Case{"ObjectFractionsAimWhereverAPathDoes",
             "tap Canvas@0.5,0.5\npress Canvas@0,1\nmove Canvas@1,0\nmove? \"No Such Object@0.5,0.5\" 0.1\nrelease\n"
             "drag Canvas@0,0 Canvas@1,1 0.2\npinch Canvas@0.25,0.75 100 300 0.2\nexpect-scene SplashScene\n",
             app::RunResult::Finished, ""},
        // A gesture on an object that is not there fails the run, unless its question mark allows that.
        Case{"TapOnAMissingObject", "wait 0.1\ntap Nobody/Here\nexpect-scene SplashScene\n",
             app::RunResult::ExpectationFailed, "line 2: tap Nobody/Here: no active object \"Nobody/Here\""},
        Case{"PressOnAMissingObject", "press Nobody@0.5,0.5\n", app::RunResult::ExpectationFailed,
             "line 1: press Nobody@0.5,0.5: no active object \"Nobody\""},
        Case{"MoveToAMissingObject", "press Canvas\nmove Nobody 0.2\n", app::RunResult::ExpectationFailed,
             "line 2: move Nobody 0.2: no active object"},
        Case{"DragFromAMissingObject", "drag Nobody Canvas 0.2\n", app::RunResult::ExpectationFailed,
             "no active object \"Nobody\""},
        Case{"DragOntoAMissingObject", "drag Canvas Nobody 0.2\n", app::RunResult::ExpectationFailed,
             "no active object \"Nobody\""},
        Case{"PinchOnAMissingObject", "pinch Nobody 100 300 0.2\n", app::RunResult::ExpectationFailed,
             "line 1: pinch Nobody 100 300 0.2: no active object"},
        // So does a gesture aimed off the screen, where no finger lands; its edges are on it.
        Case{"TapOffTheScreen", "tap 1930 500\n", app::RunResult::ExpectationFailed,
             "line 1: tap 1930 500: (1930, 500) is off the 1920 x 1080 screen"},
        Case{"DragOffTheScreen", "drag 960 540 960 1100 0.2\n", app::RunResult::ExpectationFailed,
             "(960, 1100) is off the 1920 x 1080 screen"},
        Case{"PressOnTheScreensEdges", "press 0 0\nmove 1920 1080\nrelease\nexpect-scene SplashScene\n",
             app::RunResult::Finished, ""},
        Case{"GesturesIfTheObjectIsThere",
             "tap? Nobody\npress? Nobody\nmove? Nobody 0.1\nrelease\ndrag? Canvas Nobody 0.2\n"
             "pinch? Nobody 100 300 0.1\ntap? Canvas\ntap? 5 5\nexpect-scene SplashScene\n",
             app::RunResult::Finished, ""},
        Case{"QuestionMarkOnlyOnAimingGestures", "release?\n", app::RunResult::BadScript,
             ":1: unknown command 'release?'"},
        // Waiting for an animation state: the map's curtain lifts after the splash.
        Case{"WaitForTheCurtainToLift", "wait 2.6\nwait-for-state Transition Open 3\nexpect-scene MapScene\n",
             app::RunResult::Finished, ""},
        Case{"WaitForAStateThatNeverComes", "wait 2.6\nwait-for-state Transition Nowhere 0.5\n",
             app::RunResult::ExpectationFailed,
             "line 2: wait-for-state Transition Nowhere 0.5: after 0.5 s the state is"},
        Case{"WaitForTheStateOfAMissingObject", "wait-for-state Nobody Open 0.1\n", app::RunResult::ExpectationFailed,
             "after 0.1 s no such active object"},
        Case{"WaitForStateWithoutAState", "wait-for-state Transition\n", app::RunResult::BadScript,
             ":1: wrong arguments for 'wait-for-state'"},
        Case{"WaitForStateWithoutANumber", "wait-for-state Transition Open soon\n", app::RunResult::BadScript,
             ":1: wrong arguments"},
        Case{"KeysPlayToTheirEnd", "key escape\nkey n\nkey Q\nexpect-scene SplashScene\n", app::RunResult::Finished,
             ""},
        Case{"SetSettingWithoutAValue", "set-setting Stars\n", app::RunResult::BadScript,
             ":1: wrong arguments for 'set-setting'"},
        Case{"KeyWithAnUnknownName", "key nn\n", app::RunResult::BadScript, ":1: wrong arguments for 'key'"},
        Case{"PinchWithoutItsDistances", "pinch 500 500 100\n", app::RunResult::BadScript,
             ":1: wrong arguments for 'pinch'"},
        Case{"HashNeedsHexadecimal", "expect-hash Canvas 12xy\n", app::RunResult::BadScript,
             ":1: wrong arguments for 'expect-hash'"},
        Case{"HashOfAMissingObject", "expect-hash Nobody/Here 0123abcd\n", app::RunResult::ExpectationFailed,
             "no such object"},
        Case{"AbsentSetting", "expect-setting Missing 1\n", app::RunResult::ExpectationFailed, "(absent)"},
        Case{"StoredSettingsReadBack",
             "set-setting Count 12\nset-setting Name two words\nset-setting Quoted \"a b\"\n"
             "expect-setting Count 12\nexpect-setting Name two words\nexpect-setting Quoted \"a b\"\n",
             app::RunResult::Finished, ""},
        Case{"MissingObject", "expect-active Nobody/Here\n", app::RunResult::ExpectationFailed, "no such object"},
        Case{"MalformedArgument", "wait soon\n", app::RunResult::BadScript, ":1: wrong arguments for 'wait'"},
        Case{"UnknownCommand", "wait 1\nfly away\n", app::RunResult::BadScript, ":2: unknown command 'fly'"},
        // Numbers that would overflow the frame count or the pixel arithmetic, or are not wholly numbers.
        Case{"WaitTooLong", "wait 1e9\n", app::RunResult::BadScript, ":1: wrong arguments for 'wait'"},
        Case{"WaitNan", "wait nan\n", app::RunResult::BadScript, ":1: wrong arguments"},
        Case{"WaitInfinite", "wait inf\n", app::RunResult::BadScript, ":1: wrong arguments"},
        Case{"WaitBackwards", "wait -1\n", app::RunResult::BadScript, ":1: wrong arguments"},
        Case{"WaitTrailingJunk", "wait 2s\n", app::RunResult::BadScript, ":1: wrong arguments"},
        Case{"DragToNan", "drag 10 10 nan 20 0.5\n", app::RunResult::BadScript, ":1: wrong arguments for 'drag'"},
        Case{"DragFarAway", "drag 10 10 1e30 20 0.5\n", app::RunResult::BadScript, ":1: wrong arguments"},
        Case{"DragForever", "drag A B 1e30\n", app::RunResult::BadScript, ":1: wrong arguments"},
        Case{"MoveFarAway", "press 1 1\nmove 1e30 5\n", app::RunResult::BadScript, ":2: wrong arguments for 'move'"},
        Case{"TapInfinity", "tap inf 5\n", app::RunResult::BadScript, ":1: wrong arguments for 'tap'"},
        // An empty path would match the first object there is.
        Case{"EmptyActivePath", "expect-active \"\"\n", app::RunResult::BadScript, ":1: wrong arguments"},
        Case{"EmptyTapPath", "tap \"\"\n", app::RunResult::BadScript, ":1: wrong arguments"},
        Case{"EmptyShotFile", "shot \"\"\n", app::RunResult::BadScript, ":1: wrong arguments"},
        // A run writes only into its own folders.
        Case{"ShotAtAnAbsolutePath", "shot /tmp/a.png\n", app::RunResult::BadScript, ":1: wrong arguments for 'shot'"},
        Case{"ShotClimbingOut", "shot pictures/../../a.png\n", app::RunResult::BadScript, ":1: wrong arguments"},
        // An object's fraction is two numbers from 0 to 1 after an '@', and nothing else.
        Case{"FractionWithoutNumbers", "tap Canvas@\n", app::RunResult::BadScript, ":1: wrong arguments for 'tap'"},
        Case{"FractionWithOneNumber", "press Canvas@0.5\n", app::RunResult::BadScript, ":1: wrong arguments"},
        Case{"FractionMissingItsHeight", "tap Canvas@0.5,\n", app::RunResult::BadScript, ":1: wrong arguments"},
        Case{"FractionOfNoPath", "move @0.5,0.5 0.2\n", app::RunResult::BadScript, ":1: wrong arguments for 'move'"},
        Case{"FractionNan", "tap Canvas@nan,0.5\n", app::RunResult::BadScript, ":1: wrong arguments"},
        Case{"FractionInfinite", "drag Canvas@0,0 Canvas@0.5,inf 0.2\n", app::RunResult::BadScript,
             ":1: wrong arguments for 'drag'"},
        Case{"FractionTrailingJunk", "tap Canvas@0.5,0.5x\n", app::RunResult::BadScript, ":1: wrong arguments"},
        Case{"FractionWithThreeNumbers", "tap Canvas@0.5,0.5,0.5\n", app::RunResult::BadScript, ":1: wrong arguments"},
        Case{"FractionBeyondTheObject", "pinch Canvas@1.5,0.5 100 300 0.2\n", app::RunResult::BadScript,
             ":1: wrong arguments for 'pinch'"},
        Case{"FractionBelowTheObject", "press Canvas@0.5,-0.1\n", app::RunResult::BadScript, ":1: wrong arguments"}),
    CaseName());

// A run that cannot make a folder it needs says so and ends as a bad invocation.
class RunnerFolderTest : public ::testing::Test {
protected:
    // Describes a run that finishes as it stands. Each test gets its own copy and changes only
    // what it examines.
    app::RunnerOptions Options() {
        app::RunnerOptions options;
        options.dataDir = folder / "data";
        options.assetsDir = SCHOOLDAY_SOURCE_DIR "/assets";
        // Call Options() before a test writes its own play.script: the name is the same, so a
        // later call would put this short script in its place.
        options.script = folder.Write("play.script", "wait 0.1\n");
        options.quiet = true;
        return options;
    }
    // Has to stay declared before `blocker`, whose initializer writes into this folder: members
    // are initialized in the order of their declaration.
    ScratchFolder folder;
    // A plain file: nothing can be made below it.
    std::filesystem::path blocker = folder.Write("blocker", "a file");
};

// Each case changes the options of a run in the scratch folder, whose "blocker" is a plain file.
struct FolderCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything; the folder
    // and the blocker, which exist only while a fixture is alive, are handed in as arguments.
    void (*change)(app::RunnerOptions& options, const ScratchFolder& folder, const std::filesystem::path& blocker);
    const char* failureMentions;
};

void PrintTo(const FolderCase& c, std::ostream* out) { *out << c.name; }

// Takes the parameter through WithParamInterface because RunnerFolderTest already derives from
// ::testing::Test; TestWithParam would bring in a second Test base.
class RunnerFolderCaseTest : public RunnerFolderTest, public ::testing::WithParamInterface<FolderCase> {};

TEST_P(RunnerFolderCaseTest, IsABadInvocationThatSaysWhy) {
    app::RunnerOptions options = Options();
    // Applied before the runner is constructed, since the runner is built from these options.
    GetParam().change(options, folder, blocker);
    app::Runner runner(options);
    // The result is the same for a folder that cannot be made and a script that cannot be read, so
    // only the failure text checked next tells the cases apart.
    EXPECT_EQ(runner.Run(), app::RunResult::BadScript);
    EXPECT_NE(runner.failure().find(GetParam().failureMentions), std::string::npos) << runner.failure();
}

// Two cases place a needed folder below the plain file, one lets the script itself ask for such a
// folder, and one names a folder where a script file is expected.
INSTANTIATE_TEST_SUITE_P(
    Folders, RunnerFolderCaseTest,
    ::testing::Values(FolderCase{"DataFolderBelowAFile",
                                 [](auto& o, auto&, auto& blocker) { o.dataDir = blocker / "data"; },
                                 "cannot create the data folder"},
                      FolderCase{"ScreenshotFolderBelowAFile",
                                 [](auto& o, auto&, auto& blocker) { o.shotsDir = blocker / "shots"; },
                                 "cannot create the screenshot folder"},
                      FolderCase{"ShotBelowAFile",
                                 [](auto& o, auto& folder, auto&) {
                                     o.shotsDir = folder.path();
                                     o.script = folder.Write("play.script", "wait 0.1\nshot blocker/in/a.png\n");
                                 },
                                 "line 2: shot"},
                      FolderCase{"FolderAsTheScript", [](auto& o, auto& folder, auto&) { o.script = folder.path(); },
                                 "cannot read script"}),
    CaseName());

// Plays one script twice, first without a shots folder and then with one. The test never creates
// the "later" part of the second shot's path, so the run has to make that folder itself.
TEST_F(RunnerFolderTest, ShotsGoBelowTheShotsFolderElseIntoTheDataFolder) {
    app::RunnerOptions options = Options();
    options.script = folder.Write("play.script", "wait 0.1\nshot start.png\nshot later/map.png\n");
    // The runner is a temporary that is destroyed at the end of the statement, so the second run
    // below does not begin while the first runner still exists.
    EXPECT_EQ(app::Runner(options).Run(), app::RunResult::Finished);
    EXPECT_TRUE(std::filesystem::is_regular_file(options.dataDir / "start.png"));
    EXPECT_TRUE(std::filesystem::is_regular_file(options.dataDir / "later/map.png"));

    // The files of the first run are still in the data folder, so the second run is judged only by
    // what appears below "shots".
    options.shotsDir = folder / "shots";
    EXPECT_EQ(app::Runner(options).Run(), app::RunResult::Finished);
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / "shots/start.png"));
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / "shots/later/map.png"));
}

TEST_F(RunnerFolderTest, DumpPrintsTheObjectPathsAScriptNames) {
    app::RunnerOptions options = Options();
    // 2.8 s is past the 2.5 s of the splash, so the dumped tree is that of the map.
    options.script = folder.Write("play.script", "wait 2.8\nexpect-scene MapScene\ndump\n");
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(app::Runner(options).Run(), app::RunResult::Finished);
    // This call also ends the capture, so anything printed by the checks below reaches the real
    // output again.
    const std::string tree = ::testing::internal::GetCapturedStdout();
    // The newline in front and the two spaces behind tie the match to a whole path at the start of
    // a line; a longer path that merely contains this one does not pass. A failure prints only the
    // first 2000 characters of the tree.
    EXPECT_NE(tree.find("\nCanvas/Buttons/ButtonDoctor  at "), std::string::npos) << tree.substr(0, 2000);
    // Inactive objects are listed too, with the mark between path and position. This fragment has
    // no newline in front, so it fits whatever parents come before ButtonSound.
    EXPECT_NE(tree.find("ButtonSound/SoundOffIcon  (inactive)  at "), std::string::npos);
}

// The script is built for countable results: the scene check holds, one shot is taken, and the
// wait for a missing object gives up after 0.1 s and fails the run. Both counts being 1, the
// singular wording is tested as well.
TEST_F(RunnerFolderTest, TheSummarySaysHowTheRunEndedWhatHeldAndWhereTheShotsWent) {
    app::RunnerOptions options = Options();
    options.script =
        folder.Write("play.script", "expect-scene SplashScene\nshot a.png\nwait-for-state Nobody Open 0.1\n");
    app::Runner runner(options);
    const app::RunResult result = runner.Run();
    // No shots folder was set, so the summary has to name the data folder as the place of the
    // screenshot.
    EXPECT_EQ(runner.Summary(result),
              "exit 1 (a check failed); 1 check held; 1 screenshot in " + options.dataDir.string());
}

TEST_F(RunnerFolderTest, ScreenSizeIsTheDevicesScreen) {
    app::RunnerOptions options = Options();
    // Differs in width and height from the 1920 x 1080 of the table's runs, so a screen left at
    // that size would fail both checks below.
    options.screen = {2048, 1536};
    options.script = folder.Write("play.script", "wait 0.1\nexpect-active Canvas\n");
    app::Runner runner(options);
    EXPECT_EQ(runner.Run(), app::RunResult::Finished) << runner.failure();
    EXPECT_EQ(engine::Screen::width(), 2048);
    EXPECT_EQ(engine::Screen::height(), 1536);
}

// The text of the value decides the stored type: 100 becomes an int, 0.5 a float, and a quoted
// "12" or a word that is no number a string. The values are read straight from engine::Settings,
// with defaults that differ from every value expected of a stored type.
TEST_F(RunnerFolderTest, SetSettingWritesTheTypeTheValueReadsAs) {
    app::RunnerOptions options = Options();
    // Stars is set twice, so the second value has to replace the first one.
    options.script = folder.Write("play.script",
                                  "set-setting Stars 100\nset-setting Volume 0.5\nset-setting Name \"12\"\n"
                                  "set-setting Data1 zRNjMTup\nset-setting Stars 101\nexpect-setting Stars 101\n");
    app::Runner runner(options);
    EXPECT_EQ(runner.Run(), app::RunResult::Finished) << runner.failure();
    EXPECT_EQ(engine::Settings::GetInt("Stars", -1), 101);
    EXPECT_EQ(engine::Settings::GetFloat("Volume", -1), 0.5f);
    EXPECT_EQ(engine::Settings::GetString("Name", ""), "12");
    // No int is stored under "Name", so GetInt returns its default of -1; a result of 12 would
    // mean that the quotes had been ignored.
    EXPECT_EQ(engine::Settings::GetInt("Name", -1), -1);
    EXPECT_EQ(engine::Settings::GetString("Data1", ""), "zRNjMTup");
}

// The read-out counts the runner's frames, 60 a second, and stays over the map that the splash loads.
TEST_F(RunnerFolderTest, TheFpsOptionShowsTheFrameRateOverEveryScene) {
    app::RunnerOptions options = Options();
    options.fps = true;
    // After 3 s the map has been open for about half a second, so finding the read-out active
    // shows that it outlived the change of scene.
    options.script = folder.Write("play.script", "wait 3\nexpect-scene MapScene\nexpect-active FrameRate/Text\n");
    app::Runner runner(options);
    EXPECT_EQ(runner.Run(), app::RunResult::Finished) << runner.failure();
    EXPECT_EQ(engine::GameObject::Find("FrameRate/Text")->GetComponent<engine::Text>()->text(), "60.00 FPS");
}

TEST_F(RunnerFolderTest, WithoutTheFpsOptionThereIsNoReadOut) {
    // Options() leaves `fps` untouched, so this also pins down that the read-out is off by
    // default.
    app::Runner runner(Options());
    EXPECT_EQ(runner.Run(), app::RunResult::Finished) << runner.failure();
    // Asks for the parent object and not for its Text, so a holder left without its text would be
    // noticed too.
    EXPECT_EQ(engine::GameObject::Find("FrameRate"), nullptr);
}

}  // namespace
