/*
 * Follows the puzzle from the level buttons to the finished grid. The stored key holds the index
 * of the last unlocked level, and together with the number of levels in the file it decides which
 * buttons are open. Choosing a button closes the pop-up and builds the grid half a second later;
 * solving it builds the next level and stores that one as reached. A level that cannot be read
 * leads back to the pop-up without a grid. The level file and the key must be in place before the
 * scene is opened, because the buttons are set up at that point.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "PuzzleTestSupport.h"
#include "engine/animation/Animator.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Settings.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "tests/support/CaseNames.h"
#include "tests/support/LogSupport.h"

namespace connectlines::testing {
namespace {

constexpr const char* kKey = MiniGameConnectLines::kUnlockedLevelKey;

class LevelsTest : public PuzzleTest {
protected:
    using PuzzleTest::PuzzleTest;

    // Level numbers start at 1 and children at 0. The scene tests move between the two all the
    // time: button 1 stands for level 0 in the file.
    engine::Transform* Button(int levelNo) const { return scene.levelButtons->transform()->GetChild(levelNo - 1); }
    bool IsOpen(int levelNo) const {
        const bool interactable = Button(levelNo)->gameObject()->GetComponent<engine::Button>()->interactable();
        const bool locked = Button(levelNo)->GetChild(1)->gameObject()->activeSelf();
        // A button shows its state twice, by being clickable and by its lock picture, the second
        // child. The two must be opposite; if they disagree, the test fails here and the button
        // counts as closed when it is locked or not clickable.
        EXPECT_NE(interactable, locked) << "button " << levelNo;
        return interactable && !locked;
    }
    void ExpectButtonsOpenUpTo(int lastOpen) const {
        // Checks the closed buttons as well as the open ones. It needs all 20, so it does not suit
        // a scene built with fewer.
        for (int levelNo = 1; levelNo <= 20; ++levelNo) EXPECT_EQ(IsOpen(levelNo), levelNo <= lastOpen) << levelNo;
    }
};

TEST_F(LevelsTest, TheStoredKeyOpensTheLevelsUpToIt) {
    const std::string twentyLevels = [] {
        std::string text = "<levels>";
        // Twenty small levels, one for each button, so that only the key limits what is open and
        // not the length of the file.
        for (int i = 0; i < 20; ++i)
            text += engine::Concat("<level", i, "><matrixSize>2</matrixSize><green>0,0</green><green>1,0</green>",
                                   "<purple>0,1</purple><purple>1,1</purple></level", i, ">");
        return text + "</levels>";
    }();
    assets_.Write("XML/Level Settings/ConnectLinesLevelSettings.xml", twentyLevels);
    engine::Settings::SetInt(kKey, 3);
    Open();
    EXPECT_TRUE(engine::Debug::Contains("UL 3"));
    // The key is an index from 0 and buttons count from 1, so a stored 3 opens buttons 1 to 4.
    ExpectButtonsOpenUpTo(4);
    EXPECT_FALSE(scene.matrixHolder->activeSelf());
    EXPECT_FALSE(scene.buttonNext->activeSelf());
}

TEST_F(LevelsTest, LevelsTheFileLacksStayLockedWhateverTheKeySays) {
    engine::Settings::SetInt(kKey, 7);  // the file has 3 levels
    OpenToLevelSelect();
    ExpectButtonsOpenUpTo(3);
    // The method is called directly, past the disabled button, so it has to refuse the level
    // itself.
    scene.puzzle->SelectLevelButtonClick(5);
    Seconds(1);
    EXPECT_EQ(CellCount(), 0);
    EXPECT_TRUE(engine::Debug::Contains("level 5 is not in the level file"));
    EXPECT_TRUE(scene.popUp->activeSelf());
}

TEST_F(LevelsTest, AHugeStoredLevelOpensTheFilesLevelsAndEachOfThemWorks) {
    // The button number is the index plus one, and adding one to INT_MAX overflows an int. The key
    // must therefore be limited to the levels of the file before it is used.
    engine::Settings::SetInt(kKey, INT_MAX);
    OpenToLevelSelect();
    ExpectButtonsOpenUpTo(3);
    ChooseLevel(3);
    EXPECT_EQ(CellCount(), 4);
    EXPECT_EQ(engine::Settings::GetInt(kKey), INT_MAX) << "the stored key is left as it was";
}

TEST_F(LevelsTest, ACorruptNegativeKeyLeavesTheFirstLevelOpen) {
    engine::Settings::SetInt(kKey, -4);
    Open();
    // Taken as it is, -4 would leave every button closed and the game could not be started.
    ExpectButtonsOpenUpTo(1);
}

class FewButtonsTest : public LevelsTest {
protected:
    // The second argument is the number of level buttons in the scene, here fewer than the three
    // levels.
    FewButtonsTest() : LevelsTest(kThreeLevels, 2) {}
};

TEST_F(FewButtonsTest, FewerButtonsThanLevelsAreSetUpWithoutTrouble) {
    engine::Settings::SetInt(kKey, 2);
    OpenToLevelSelect();
    EXPECT_TRUE(engine::Debug::Contains("2 level buttons instead of 20"));
    ChooseLevel(2);
    EXPECT_EQ(scene.puzzle->currentLevel, 1);
    EXPECT_EQ(CellCount(), 9);
}

TEST_F(LevelsTest, ALockedLevelCannotBeChosen) {
    OpenToLevelSelect();
    // With no key stored only level 1 is open, so the click must build nothing and leave the game
    // paused.
    scene.puzzle->SelectLevelButtonClick(2);
    Seconds(1);
    EXPECT_EQ(CellCount(), 0);
    EXPECT_TRUE(scene.puzzle->bPauseGame);
}

TEST_F(LevelsTest, TheTeacherIntroducesThePuzzleThenTheSelectPopUpOpens) {
    Open();
    auto* teacher = scene.teacher->GetComponent<engine::Animator>();
    EXPECT_TRUE(scene.teacher->activeSelf());
    EXPECT_TRUE(scene.puzzle->bPauseGame);
    // The steps add up to a timeline: the teacher appears between 0.95 and 1.05 s and leaves
    // between 5.95 and 6.05 s, and by 7.05 s the pop-up has taken her place. The game stays paused
    // throughout, since no level is chosen yet.
    Seconds(0.95);
    EXPECT_FALSE(teacher->HasPlayed("ShowStewardess"));
    Seconds(0.1);
    EXPECT_TRUE(teacher->HasPlayed("ShowStewardess"));
    EXPECT_TRUE(scene.puzzle->animStewardes1->HasPlayed("CharacterIdle_Pointing"));
    Seconds(4.9);
    EXPECT_FALSE(teacher->HasPlayed("HideStewardess"));
    Seconds(0.1);
    EXPECT_TRUE(teacher->HasPlayed("HideStewardess"));
    EXPECT_FALSE(scene.popUp->activeSelf());
    Seconds(1.0);
    EXPECT_FALSE(scene.teacher->activeSelf());
    EXPECT_TRUE(scene.popUp->activeSelf());
    EXPECT_TRUE(scene.puzzle->bPauseGame);
}

TEST_F(LevelsTest, AChosenLevelIsBuiltHalfASecondLater) {
    OpenToLevelSelect();
    scene.puzzle->SelectLevelButtonClick(1);
    // The pop-up is already gone at 0.45 s, but the cells come only at 0.5 s, so there is a moment
    // with neither.
    Seconds(0.45);
    EXPECT_FALSE(scene.popUp->activeSelf());
    EXPECT_EQ(CellCount(), 0);
    Seconds(0.05);
    EXPECT_EQ(CellCount(), 9);
    EXPECT_TRUE(scene.matrixHolder->activeSelf());
    EXPECT_FALSE(scene.puzzle->bPauseGame);
    // -1 means that no cell has been drawn yet; 0 would be a real row or column.
    EXPECT_EQ(scene.puzzle->lastDrawnX, -1);
    EXPECT_TRUE(engine::Debug::Contains("NEW LEVEL 0"));
    // Each colour is listed once although it has two nodes in the level.
    EXPECT_EQ(scene.puzzle->nodes, (std::vector<std::string>{"red", "blue"}));
    // Start nodes from the start templates, end nodes from the end ones; a node cell has three children.
    EXPECT_EQ(CellAt(0, 0)->transform()->childCount(), 3);
    // A plain cell has no node. The line sits at index 1 in both kinds of cell, and the node
    // follows at index 2 where there is one.
    EXPECT_EQ(CellAt(0, 1)->transform()->childCount(), 2);
    EXPECT_EQ(CellAt(0, 0)->transform()->GetChild(2)->gameObject()->name, "red_Node");
    EXPECT_EQ(CellAt(0, 0)->transform()->GetChild(1)->gameObject()->name, "ConnectLine");
}

TEST_F(LevelsTest, ChoosingTwiceBeforeTheBuildMakesOneGrid) {
    OpenToLevelSelect();
    scene.puzzle->SelectLevelButtonClick(1);
    Seconds(0.2);
    // The second choice falls within the half second before the first is built. Two builds would
    // leave 18 cells instead of 9.
    scene.puzzle->SelectLevelButtonClick(1);
    Seconds(1);
    EXPECT_EQ(CellCount(), 9);
}

TEST_F(LevelsTest, SolvingALevelBuildsTheNextAndStoresItAsReached) {
    OpenToLevelSelect();
    ChooseLevel(1);
    EXPECT_FALSE(engine::Settings::HasKey(kKey)) << "level 0 is open from the start";
    Solve(kLevel0Solution);
    // The sound plays once for each completed colour, and this level has two.
    EXPECT_EQ(Plays("flowCompleteLine"), 2);
    // The key is written when the next level is reached: solving level 0 stores 1.
    EXPECT_EQ(engine::Settings::GetInt(kKey, -1), 1);
    EXPECT_EQ(scene.puzzle->lastUnlockedLevel, 1);
    Frames(1);
    // Level 1 also has nine cells, so the count shows that the old ones are gone, and the colours
    // below show that the grid is really new.
    EXPECT_EQ(CellCount(), 9);
    EXPECT_EQ(scene.puzzle->nodes, (std::vector<std::string>{"green", "purple"}));
    Solve(kLevel1Solution);
    Frames(1);
    EXPECT_EQ(CellCount(), 4);
    EXPECT_EQ(engine::Settings::GetInt(kKey, -1), 2);
    EXPECT_FALSE(LoggedError("")) << "a whole play logs no error";
}

TEST_F(LevelsTest, AfterTheLastLevelTheNextButtonShowsInsteadOfANewGrid) {
    engine::Settings::SetInt(kKey, 2);
    OpenToLevelSelect();
    ChooseLevel(3);
    Solve(kLevel2Solution);
    Frames(1);
    EXPECT_TRUE(engine::Debug::Contains("KRAJ"));
    // The index returns to 0 after the last level, as there is no level 3 to go on to. The stored
    // key keeps its 2, so all three levels stay open.
    EXPECT_EQ(scene.puzzle->currentLevel, 0);
    EXPECT_TRUE(scene.puzzle->bPauseGame);
    EXPECT_TRUE(scene.buttonNext->activeSelf());
    EXPECT_TRUE(
        engine::GameObject::Find("Canvas/SuccessParticle")->GetComponent<engine::ParticleSystem>()->isPlaying());
    EXPECT_EQ(CellCount(), 4) << "the solved grid stays";
    EXPECT_EQ(engine::Settings::GetInt(kKey, -1), 2);
}

TEST_F(LevelsTest, TheGridGeometryFollowsTheSide) {
    std::string text = "<levels>";
    for (int n : {2, 5, 9})
        text += engine::Concat("<level",
                               n == 2   ? 0
                               : n == 5 ? 1
                                        : 2,
                               "><matrixSize>", n, "</matrixSize>", "<green>0,0</green><green>1,0</green></level",
                               n == 2   ? 0
                               : n == 5 ? 1
                                        : 2,
                               ">");
    assets_.Write("XML/Level Settings/ConnectLinesLevelSettings.xml", text + "</levels>");
    engine::Settings::SetInt(kKey, 2);
    OpenToLevelSelect();
    struct Expected {
        int levelNo, n;
    };
    for (const Expected e : {Expected{1, 2}, Expected{2, 5}, Expected{3, 9}}) {
        SCOPED_TRACE(e.n);
        // The second and third levels are chosen while the grid before them still stands, so each
        // choice also has to replace that grid.
        ChooseLevel(e.levelNo);
        const float n = static_cast<float>(e.n);
        const engine::Vector3 first = CellAt(0, 0)->transform()->localPosition();
        const engine::Vector3 last = CellAt(e.n - 1, e.n - 1)->transform()->localPosition();
        // The start depends on how far the side is from 5. For n = 5 the first term vanishes and
        // the cell lies at (-1.5, 1.4); for n = 2 it is 2.25 / 4 - 1.5 = -0.9375 across and -2.1 /
        // 4 + 1.4 = 0.875 up.
        EXPECT_FLOAT_EQ(first.x, (n - 5) * -0.75f / (2 * n) - 1.5f);
        EXPECT_FLOAT_EQ(first.y, (n - 5) * 0.7f / (2 * n) + 1.4f);
        EXPECT_FLOAT_EQ(first.z, -0.1f);
        // Neighbouring cells are 3.75 / n apart, with n - 1 steps from first to last: 3.0 for n =
        // 5. Rows run downwards, which is why y is subtracted the other way round.
        EXPECT_NEAR(last.x - first.x, 3.75f * (n - 1) / n, 1e-5);
        EXPECT_NEAR(first.y - last.y, 3.75f * (n - 1) / n, 1e-5);
        EXPECT_FLOAT_EQ(CellAt(0, 0)->transform()->localScale().x, 3 / n);
        EXPECT_EQ(CellAt(e.n - 1, e.n - 1)->name, engine::Concat("MatrixElement_", e.n - 1, "_", e.n - 1));
        const auto* line = scene.puzzle->lines[0][0]->GetComponent<engine::LineRenderer>();
        // The width shrinks with the cells: 1.3 for n = 2 and 0.52 for n = 5.
        EXPECT_FLOAT_EQ(line->startWidth, 0.52f * 3.75f / n * 4 / 3);
        EXPECT_EQ(scene.puzzle->lines[0][0]->transform()->localPosition(), engine::Vector3(0, 0, -0.2f));
        EXPECT_EQ(CellAt(0, 0)->transform()->GetChild(2)->localPosition(), engine::Vector3(0, 0, -0.3f));
        EXPECT_EQ(MiniGameConnectLines::matrixSize.get(), e.n);
    }
}

// A broken level file is named in the log and the select pop-up comes back instead of a grid.
struct BrokenCase {
    const char* name;
    const char* file;
    // Counted from 1 like the buttons, so 2 asks for level1. In the MissingLevel file the extra
    // element raises the count to two, which lets button 2 open although level1 does not exist.
    int levelNo;
    const char* logged;
};

// clang-format off
const BrokenCase kBrokenCases[] = {
    {"NotXml", "<levels><level0>", 1, "not XML"},
    {"MissingLevel", "<levels><level0><matrixSize>2</matrixSize><green>0,0</green><green>1,1</green></level0>"
                     "<other/></levels>", 2, "level1"},
    {"UnknownColour", "<levels><level0><matrixSize>2</matrixSize><yellow>0,0</yellow><yellow>1,1</yellow></level0></levels>",
     1, "yellow"},
    {"NodeOutsideTheGrid", "<levels><level0><matrixSize>2</matrixSize><red>0,0</red><red>2,1</red></level0></levels>", 1,
     "outside"},
    {"ColourNotTwice", "<levels><level0><matrixSize>2</matrixSize><red>0,0</red><red>1,1</red><red>0,1</red></level0></levels>",
     1, "3 nodes"},
};
// clang-format on

class BrokenFileTest : public LevelsTest, public ::testing::WithParamInterface<BrokenCase> {
protected:
    // gtest sets the parameter before it creates the fixture, so GetParam can already be used in
    // the constructor.
    BrokenFileTest() : LevelsTest(GetParam().file) {}
};

TEST_P(BrokenFileTest, IsReportedAndTheSelectPopUpComesBack) {
    // Opens button 2 as well, or the MissingLevel case would be refused as locked and never reach
    // the file.
    engine::Settings::SetInt(kKey, 1);
    OpenToLevelSelect();
    scene.puzzle->SelectLevelButtonClick(GetParam().levelNo);
    Seconds(1);
    EXPECT_TRUE(LoggedError("ConnectLinesLevelSettings", GetParam().logged));
    EXPECT_EQ(CellCount(), 0);
    // The matrix must be empty too, not only the scene, so that nothing goes on working with a
    // level that was refused.
    EXPECT_TRUE(scene.puzzle->playMatrix.empty());
    EXPECT_FALSE(scene.matrixHolder->activeSelf());
    EXPECT_TRUE(scene.puzzle->bPauseGame);
    EXPECT_TRUE(scene.popUp->activeSelf());
    // A failed build must not touch the progress already stored.
    EXPECT_EQ(engine::Settings::GetInt(kKey, -1), 1);
}

// gtest finds this overload through the namespace of BrokenCase, so it has to stay beside the
// type. Without it a failure would print the raw bytes of the struct.
void PrintTo(const BrokenCase& c, std::ostream* out) { *out << c.name; }

INSTANTIATE_TEST_SUITE_P(Faults, BrokenFileTest, ::testing::ValuesIn(kBrokenCases), CaseName());

TEST_F(LevelsTest, ABrokenLevelReachedBySolvingTheOneBeforeBringsBackTheSelectPopUp) {
    assets_.Write("XML/Level Settings/ConnectLinesLevelSettings.xml",
                  "<levels><level0><matrixSize>2</matrixSize><green>0,0</green><green>1,0</green>"
                  "<purple>0,1</purple><purple>1,1</purple></level0>"
                  "<level1><matrixSize>2</matrixSize><white>0,0</white><white>1,0</white></level1></levels>");
    OpenToLevelSelect();
    ChooseLevel(1);
    // Level 0 of this file is a 2x2 grid that the moves of kLevel2Solution solve.
    Solve(kLevel2Solution);
    Frames(1);
    EXPECT_TRUE(LoggedError("level1", "white"));
    EXPECT_EQ(CellCount(), 0);
    EXPECT_TRUE(scene.popUp->activeSelf());
    // The key is stored only once the next level has been built, so a broken one does not become
    // the level to continue from.
    EXPECT_FALSE(engine::Settings::HasKey(kKey)) << "a level that cannot be built is not reached";
    // The first level can be played again.
    ChooseLevel(1);
    EXPECT_EQ(CellCount(), 4);
}

}  // namespace
}  // namespace connectlines::testing
