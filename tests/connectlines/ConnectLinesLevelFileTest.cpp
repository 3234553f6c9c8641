/*
 * Feeds level texts straight to the level reader and checks both the reading and what it logs. A
 * level is found by its element name, level0, level1 and so on, and is judged on its own, so a
 * fault in one does not spoil another. A good reading logs nothing; a refused one carries a fault
 * code, no nodes, and exactly one error line. The debug record is shared by the whole program,
 * which is why it is cleared before anything is counted in it.
 */
#include <string>

#include <gtest/gtest.h>

#include "connectlines/ConnectLinesLevelFile.h"
#include "engine/platform/Debug.h"
#include "tests/support/LogSupport.h"

namespace connectlines {
namespace {

class LevelFileTest : public ::testing::Test {
protected:
    // The tests count log lines, so entries left by an earlier test would falsify them.
    void SetUp() override { engine::Debug::ClearRecord(); }
};

TEST_F(LevelFileTest, ReadsSizeAndNodesInDocumentOrder) {
    // level1 stands before level0, and one red node has spaces around its numbers. A reader that
    // went by position or took the cell text literally would fail here.
    const char* text = R"(<?xml version="1.0" encoding="utf-8"?>
<anything>
  <!-- levels are found by name, not by place -->
  <level1>
    <matrixSize>3</matrixSize>
    <red>0,0</red><blue>2,0</blue><red> 0 , 2 </red><blue>2,2</blue>
  </level1>
  <level0><matrixSize>2</matrixSize><green>0,0</green><green>1,0</green>
          <purple>0,1</purple><purple>1,1</purple></level0>
</anything>)";
    const LevelReading reading = ConnectLinesLevelFile::ReadLevel(text, 1);
    ASSERT_TRUE(reading.Ok());
    EXPECT_EQ(reading.maxLevel, 2);  // child elements of the root; the comment is not one
    EXPECT_EQ(reading.level.matrixSize, 3);
    // The nodes stay in document order, with the colours mixed as written; they are not grouped by
    // colour.
    const std::vector<std::tuple<std::string, int, int>> expected = {
        {"red", 0, 0}, {"blue", 2, 0}, {"red", 0, 2}, {"blue", 2, 2}};
    ASSERT_EQ(reading.level.nodes.size(), expected.size());
    for (size_t k = 0; k < expected.size(); ++k) {
        const ConnectLinesNode& node = reading.level.nodes[k];
        EXPECT_EQ(std::tuple(node.color, node.row, node.column), expected[k]) << k;
    }
    EXPECT_TRUE(ConnectLinesLevelFile::ReadLevel(text, 0).Ok());
    EXPECT_EQ(ConnectLinesLevelFile::CountLevels(text), 2);
    // Three successful calls came before this, and none of them may leave a line in the log.
    EXPECT_TRUE(engine::Debug::Record().empty());
}

struct FaultCase {
    const char* name;
    const char* text;
    // Counts from 0 and becomes part of the element name: 2 asks for level2, which a file with
    // only level0 and level1 does not have.
    int levelIndex;
    LevelFault fault;
    // A piece of the expected message, often the offending text in its quotes, so the log has to
    // show what was wrong and not only that something was.
    const char* logged;  // besides the level's name
};

// One good pair around the node under test keeps each case about a single fault.
// clang-format off
const FaultCase kFaultCases[] = {
    {"not xml", "level0: 3x3, blue 0,0", 0, LevelFault::NotXml, "not XML"},
    {"empty text", "", 0, LevelFault::NotXml, "not XML"},
    {"unclosed", "<l><level0><matrixSize>2</matrixSize>", 0, LevelFault::NotXml, "not XML"},
    {"missing level", "<l><level0/><level1/></l>", 2, LevelFault::MissingLevel,
     "no such level in a file of 2"},
    {"negative level", "<l><level0/></l>", -1, LevelFault::MissingLevel, "no such level"},
    {"no matrix size", "<l><level0><blue>0,0</blue><blue>0,1</blue></level0></l>", 0,
     LevelFault::BadMatrixSize, "matrixSize"},
    {"matrix size not a number", "<l><level0><matrixSize>five</matrixSize></level0></l>", 0,
     LevelFault::BadMatrixSize, "\"five\""},
    {"matrix size too large", "<l><level0><matrixSize>100000</matrixSize></level0></l>", 0,
     LevelFault::BadMatrixSize, "\"100000\""},
    {"matrix size zero", "<l><level0><matrixSize>0</matrixSize></level0></l>", 0, LevelFault::BadMatrixSize,
     "\"0\""},
    {"colour without node pictures",
     "<l><level0><matrixSize>2</matrixSize><yellow>0,0</yellow><yellow>0,1</yellow></level0></l>", 0,
     LevelFault::UnknownColor, "\"yellow\""},
    {"colour not known at all",
     "<l><level0><matrixSize>2</matrixSize><Blue>0,0</Blue><Blue>0,1</Blue></level0></l>", 0,
     LevelFault::UnknownColor, "\"Blue\""},
    {"cell without comma", "<l><level0><matrixSize>2</matrixSize><red>01</red><red>1,1</red></level0></l>", 0,
     LevelFault::MalformedCell, "\"01\""},
    {"cell with three numbers",
     "<l><level0><matrixSize>3</matrixSize><red>0,1,2</red><red>1,1</red></level0></l>", 0,
     LevelFault::MalformedCell, "\"0,1,2\""},
    {"empty cell", "<l><level0><matrixSize>3</matrixSize><red/><red>1,1</red></level0></l>", 0,
     LevelFault::MalformedCell, "red node"},
    {"row past the grid", "<l><level0><matrixSize>3</matrixSize><red>3,0</red><red>1,1</red></level0></l>", 0,
     LevelFault::NodeOutsideGrid, "red node 3,0 is outside the 3x3 grid"},
    {"negative column", "<l><level0><matrixSize>3</matrixSize><red>0,-1</red><red>1,1</red></level0></l>", 0,
     LevelFault::NodeOutsideGrid, "0,-1"},
    {"two nodes on one cell",
     "<l><level0><matrixSize>3</matrixSize><red>0,0</red><red>2,2</red><blue>2,2</blue><blue>1,1</blue></"
     "level0></l>",
     0, LevelFault::NodesOnOneCell, "share cell 2,2"},
    {"colour once",
     "<l><level0><matrixSize>3</matrixSize><red>0,0</red><red>2,2</red><blue>1,1</blue></level0></l>", 0,
     LevelFault::ColorNotTwice, "\"blue\" has 1 nodes"},
    {"colour three times",
     "<l><level0><matrixSize>3</matrixSize><red>0,0</red><red>2,2</red><red>1,1</red></level0></l>", 0,
     LevelFault::ColorNotTwice, "\"red\" has 3 nodes"},
    {"no nodes", "<l><level0><matrixSize>3</matrixSize></level0></l>", 0, LevelFault::NoNodes, "no nodes"},
};
// clang-format on

TEST_F(LevelFileTest, RefusesBrokenLevelsWithALogLineNamingLevelAndFault) {
    // Every case passes through the same checks, so a new fault needs only a new row in the table.
    // In the row past the grid, for example, node 3,0 lies in a 3x3 grid whose rows run from 0 to
    // 2, so the fault is NodeOutsideGrid and the line names both the node and the size.
    for (const FaultCase& c : kFaultCases) {
        // Adds the case's name to each failure message inside the loop; without it the failures of
        // all rows would look alike.
        SCOPED_TRACE(c.name);
        // Cleared for each case, or the check for a single line would fail from the second case
        // on.
        engine::Debug::ClearRecord();
        const LevelReading reading = ConnectLinesLevelFile::ReadLevel(c.text, c.levelIndex);
        EXPECT_EQ(reading.fault, c.fault);
        EXPECT_FALSE(reading.Ok());
        // A refused level hands out no nodes at all, even when some were valid. Of three red nodes
        // on free cells none remains, so a caller cannot build half a level.
        EXPECT_TRUE(reading.level.nodes.empty());
        // One fault gives one line: the reader stops at the first fault instead of reporting what
        // follows from it.
        EXPECT_EQ(engine::Debug::Record().size(), 1u);
        EXPECT_TRUE(LoggedError("level" + std::to_string(c.levelIndex), c.logged))
            << (engine::Debug::Record().empty() ? "" : engine::Debug::Record().front().text);
    }
}

TEST_F(LevelFileTest, BrokenLevelLeavesTheOthersReadable) {
    const char* text =
        "<l><level0><matrixSize>2</matrixSize><green>0,0</green></level0>"
        "<level1><matrixSize>2</matrixSize><green>0,0</green><green>1,0</green>"
        "<red>0,1</red><red>1,1</red></level1></l>";
    // Level 0 has a single green node and is refused, while level 1 in the same text is read
    // normally. This holds only because a reading checks the level asked for and no other.
    EXPECT_EQ(ConnectLinesLevelFile::ReadLevel(text, 0).fault, LevelFault::ColorNotTwice);
    EXPECT_TRUE(ConnectLinesLevelFile::ReadLevel(text, 1).Ok());
}

TEST_F(LevelFileTest, CountsNoLevelsInTextThatIsNotXml) {
    // The root is never closed, so the whole text is refused and the level0 inside it does not
    // count.
    EXPECT_EQ(ConnectLinesLevelFile::CountLevels("<levels><level0>"), 0);
    EXPECT_TRUE(LoggedError("ConnectLinesLevelSettings", "not XML"));
}

TEST_F(LevelFileTest, SaysSoWhenTheFileHasNoLevels) {
    EXPECT_EQ(ConnectLinesLevelFile::CountLevels("<levels/>"), 0);
    // An empty but well-formed file is also worth one line, because a count of 0 alone would not
    // tell it from text that is not XML.
    EXPECT_EQ(engine::Debug::Record().size(), 1u);
    EXPECT_TRUE(LoggedError("ConnectLinesLevelSettings", "the file has no levels"));
}

}  // namespace
}  // namespace connectlines
