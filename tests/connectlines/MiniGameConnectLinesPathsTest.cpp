/*
 * Drives the puzzle's drawing rules on a 3x3 level by passing over its cells, then checks the
 * stored paths, cell entries, line segments and sounds. Over leaves the finger down, so two calls
 * in a row form one drag, while Release or Stroke ends it; whether a cell extends a path or starts
 * one can depend on that. An entry such as "red,3" holds the colour and the cell's one-based place
 * in its path.
 */
#include <gtest/gtest.h>

#include "PuzzleTestSupport.h"
#include "engine/platform/Debug.h"
#include "engine/render/LineRenderer.h"

namespace connectlines::testing {
namespace {

using Strings = std::vector<std::string>;

// Level 0 of kThreeLevels on screen:
//   R . R
//   B . .
//   . . B
class PathsTest : public PuzzleTest {
protected:
    // The chosen level number is one-based, so 1 opens level 0. A failed assertion here makes
    // GoogleTest skip the test body, which would otherwise index rows that do not exist.
    void SetUp() override {
        OpenToLevelSelect();
        ChooseLevel(1);
        ASSERT_EQ(scene.puzzle->playMatrix.size(), 3u);
    }
    bool Drawing(const std::string& color) const { return scene.puzzle->currentDrawingLine == color; }
};

TEST_F(PathsTest, APressOnAnEmptyPlainCellDoesNothing) {
    Over({{1, 1}});
    EXPECT_TRUE(Drawing(""));
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) EXPECT_EQ(Entry(r, c), "") << r << "," << c;
    // The log line shows that the press reached the puzzle, so the empty entries are not the
    // result of a press that never arrived.
    EXPECT_TRUE(engine::Debug::Contains("KLIKO NA MatrixElement_1_1"));
}

TEST_F(PathsTest, AnotherColoursNodeStopsThePath) {
    // (1,0) is blue's node and stops red; (2,0) is free but does not touch red's last cell (0,0),
    // so it stays empty too.
    Over({{0, 0}, {1, 0}, {2, 0}});
    EXPECT_EQ(Path("red"), Strings{"0,0"});
    EXPECT_EQ(Entry(0, 0), "red,1");
    EXPECT_EQ(Entry(1, 0), "");
    EXPECT_EQ(Entry(2, 0), "");
    EXPECT_TRUE(Drawing("red"));
}

TEST_F(PathsTest, DrawingRunsThroughSideSharingCellsOnly) {
    Over({{0, 0}, {1, 1}});  // diagonal
    EXPECT_EQ(Path("red"), Strings{"0,0"});
    Over({{0, 1}, {1, 1}});
    EXPECT_EQ(Path("red"), (Strings{"0,0", "0,1", "1,1"}));
    EXPECT_EQ(Entry(1, 1), "red,3");
    // Each segment reaches the next cell's centre in its own units, in the path's colour.
    EXPECT_EQ(SegmentEnd(0, 0), engine::Vector3(1.489f, 0, 0));
    EXPECT_EQ(SegmentEnd(0, 1), engine::Vector3(0, -1.489f, 0));
    // The last cell of a path leads nowhere yet, so its segment's end stays at zero.
    EXPECT_EQ(SegmentEnd(1, 1), engine::Vector3::zero());
    const auto* line = scene.puzzle->lines[0][0]->GetComponent<engine::LineRenderer>();
    EXPECT_EQ(engine::Color32(line->startColor), engine::Color32(255, 64, 103, 255));
    EXPECT_EQ(engine::Color32(line->endColor), engine::Color32(255, 64, 103, 255));
}

TEST_F(PathsTest, PressingTheStartNodeCutsItsPathBackToTheNode) {
    Stroke({{0, 0}, {0, 1}, {1, 1}});
    Over({{0, 0}});
    EXPECT_EQ(Path("red"), Strings{"0,0"});
    EXPECT_EQ(Entry(0, 1), "");
    EXPECT_EQ(Entry(1, 1), "");
    EXPECT_EQ(SegmentEnd(0, 0), engine::Vector3::zero());
    EXPECT_EQ(Plays("flowBreakLine"), 0);
}

TEST_F(PathsTest, DraggingBackShortensThePathToTheCellUnderTheFinger) {
    Over({{0, 0}, {0, 1}, {1, 1}, {1, 2}, {1, 1}});
    EXPECT_EQ(Path("red"), (Strings{"0,0", "0,1", "1,1"}));
    EXPECT_EQ(Entry(1, 2), "");
    EXPECT_EQ(SegmentEnd(1, 1), engine::Vector3::zero());
    Over({{0, 1}});
    EXPECT_EQ(Path("red"), (Strings{"0,0", "0,1"}));
    // And on again from there.
    Over({{0, 2}});
    EXPECT_EQ(Path("red"), (Strings{"0,0", "0,1", "0,2"}));
    // Reaching red's second node at (0,2) completes the path while the finger is still down.
    EXPECT_TRUE(scene.puzzle->isLineCompleted[0]);
}

TEST_F(PathsTest, PressingACoveredCellResumesItsPathFromThere) {
    Stroke({{1, 0}, {2, 0}, {2, 1}, {1, 1}});
    Over({{2, 1}});
    EXPECT_TRUE(Drawing("blue"));
    EXPECT_EQ(Path("blue"), (Strings{"1,0", "2,0", "2,1"}));
    Over({{2, 2}});
    EXPECT_EQ(Path("blue"), (Strings{"1,0", "2,0", "2,1", "2,2"}));
}

TEST_F(PathsTest, DraggingIntoAnotherPathCutsItWithTheBreakSound) {
    Stroke({{1, 0}, {1, 1}, {1, 2}});
    Over({{0, 0}, {0, 1}, {1, 1}});
    EXPECT_EQ(Plays("flowBreakLine"), 1);
    // Red enters at blue's second cell, so blue loses that cell and the one after it, (1,2), and
    // keeps its node.
    EXPECT_EQ(Path("blue"), Strings{"1,0"});
    EXPECT_EQ(Entry(1, 0), "blue,1");
    EXPECT_EQ(Entry(1, 2), "");
    EXPECT_EQ(SegmentEnd(1, 0), engine::Vector3::zero());
    EXPECT_EQ(Path("red"), (Strings{"0,0", "0,1", "1,1"}));
    EXPECT_EQ(Entry(1, 1), "red,3");
}

TEST_F(PathsTest, ACompletePathIsNeitherExtendedNorCutsItsNeighbour) {
    Stroke({{0, 0}, {0, 1}, {0, 2}});
    ASSERT_TRUE(scene.puzzle->isLineCompleted[0]);
    Over({{0, 2}, {1, 2}});  // resumed at its end, dragged into a free cell
    Release();
    EXPECT_EQ(Entry(1, 2), "");
    // Blue stops short of its node at (2,2) and stays unfinished, so it is red's completeness that
    // keeps it from being cut below.
    Stroke({{1, 0}, {1, 1}, {1, 2}});
    Over({{0, 2}, {1, 2}});  // and into a cell of another path
    EXPECT_EQ(Path("blue"), (Strings{"1,0", "1,1", "1,2"}));
    EXPECT_EQ(Path("red"), (Strings{"0,0", "0,1", "0,2"}));
    EXPECT_EQ(Plays("flowBreakLine"), 0);
}

TEST_F(PathsTest, ReleasingACompletePathPlaysTheCompletionSound) {
    Over({{0, 0}, {0, 1}, {0, 2}});
    EXPECT_EQ(Plays("flowCompleteLine"), 0);
    Release();
    EXPECT_EQ(Plays("flowCompleteLine"), 1);
    EXPECT_TRUE(Drawing(""));
    // A press that only resumes the complete path plays it again on release.
    Stroke({{0, 2}});
    EXPECT_EQ(Plays("flowCompleteLine"), 2);
    Stroke({{1, 1}});  // nothing drawn, nothing played
    EXPECT_EQ(Plays("flowCompleteLine"), 2);
}

TEST_F(PathsTest, StartingAtTheOtherNodeDrawsTheColourAnew) {
    Stroke({{0, 0}, {0, 1}});
    // (0,2) touches red's end at (0,1), but the stroke was released, so this press starts from the
    // second node instead of completing the path.
    Over({{0, 2}});
    EXPECT_EQ(Path("red"), Strings{"0,2"});
    EXPECT_EQ(Entry(0, 0), "");
    EXPECT_EQ(Entry(0, 1), "");
    EXPECT_EQ(Entry(0, 2), "red,1");
    EXPECT_EQ(SegmentEnd(0, 0), engine::Vector3::zero());
}

TEST_F(PathsTest, TheLevelIsSolvedOnlyOnReleaseWithEveryCellCovered) {
    Stroke({{0, 0}, {0, 1}, {0, 2}});
    Stroke({{1, 0}, {2, 0}, {2, 1}, {1, 1}, {2, 2}});  // (2,2) does not touch (1,1)
    Frames(1);
    EXPECT_EQ(scene.puzzle->currentLevel, 0);
    Stroke({{1, 2}});  // a press on a free cell draws nothing
    EXPECT_EQ(scene.puzzle->currentLevel, 0);
    // Blue resumes at (1,1) and ends with six cells, which with red's three cover all nine.
    Over({{1, 1}, {1, 2}, {2, 2}});
    Frames(1);
    EXPECT_EQ(scene.puzzle->currentLevel, 0) << "solved before the release";
    Release();
    EXPECT_EQ(scene.puzzle->currentLevel, 1);
    EXPECT_TRUE(engine::Debug::Contains("NEW LEVEL 1"));
    Frames(1);
    // Nine cells rather than eighteen show that the old grid's cells are gone once the frame has
    // passed.
    EXPECT_EQ(CellCount(), 9);
    EXPECT_EQ(Entry(0, 0), "");
    EXPECT_FALSE(scene.puzzle->bPauseGame);
}

}  // namespace
}  // namespace connectlines::testing
