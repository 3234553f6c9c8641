#include <set>
#include <string>

#include <gtest/gtest.h>

#include "PathSolver.h"
#include "connectlines/ConnectLinesLevelFile.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Resources.h"

namespace connectlines {
namespace {

using testing::Cell;
using testing::Paths;

constexpr int kLevelButtons = 20;

// Read as the game reads it: by its resource path below the assets folder.
std::string ShippedLevelText() {
    engine::Resources::SetRoot(SCHOOLDAY_SOURCE_DIR "/assets");
    return engine::Resources::LoadText(ConnectLinesLevelFile::kResourcePath).value_or("");
}

// Checks the solver's answer on its own: each path runs from its colour's first node to its second
// through side-sharing cells, and the paths share no cell and cover the grid.
void ExpectCoveringPaths(const ConnectLinesLevel& level, const Paths& paths) {
    std::vector<std::string> colors;
    for (const ConnectLinesNode& node : level.nodes)
        if (std::find(colors.begin(), colors.end(), node.color) == colors.end()) colors.push_back(node.color);
    ASSERT_EQ(paths.size(), colors.size());

    std::set<Cell> covered;
    for (size_t p = 0; p < paths.size(); ++p) {
        std::vector<Cell> ends;
        for (const ConnectLinesNode& node : level.nodes)
            if (node.color == colors[p]) ends.push_back({node.row, node.column});
        ASSERT_GE(paths[p].size(), 2u);
        EXPECT_EQ(paths[p].front(), ends[0]) << colors[p];
        EXPECT_EQ(paths[p].back(), ends[1]) << colors[p];
        for (size_t k = 0; k < paths[p].size(); ++k) {
            const Cell cell = paths[p][k];
            EXPECT_TRUE(cell.first >= 0 && cell.first < level.matrixSize && cell.second >= 0 &&
                        cell.second < level.matrixSize);
            EXPECT_TRUE(covered.insert(cell).second) << colors[p] << " crosses at " << cell.first << "," << cell.second;
            if (k > 0) {
                const Cell before = paths[p][k - 1];
                EXPECT_EQ(std::abs(cell.first - before.first) + std::abs(cell.second - before.second), 1)
                    << colors[p] << " jumps to " << cell.first << "," << cell.second;
            }
        }
    }
    EXPECT_EQ(covered.size(), static_cast<size_t>(level.matrixSize * level.matrixSize));
}

class ShippedLevels : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::ClearRecord();
        text_ = ShippedLevelText();
        ASSERT_FALSE(text_.empty()) << "level file missing";
    }
    std::string text_;
};

TEST_F(ShippedLevels, OneLevelPerButtonAllReadable) {
    EXPECT_EQ(ConnectLinesLevelFile::CountLevels(text_), kLevelButtons);
    for (int i = 0; i < kLevelButtons; ++i) {
        const LevelReading reading = ConnectLinesLevelFile::ReadLevel(text_, i);
        EXPECT_TRUE(reading.Ok()) << "level" << i;
        EXPECT_EQ(reading.maxLevel, kLevelButtons);
    }
    EXPECT_TRUE(engine::Debug::Record().empty());
}

TEST_F(ShippedLevels, EveryLevelIsSolvableCoveringEveryCell) {
    for (int i = 0; i < kLevelButtons; ++i) {
        SCOPED_TRACE("level" + std::to_string(i));
        const LevelReading reading = ConnectLinesLevelFile::ReadLevel(text_, i);
        ASSERT_TRUE(reading.Ok());
        const std::optional<Paths> paths = testing::SolveCoveringAllCells(reading.level);
        ASSERT_TRUE(paths.has_value()) << "no covering solution";
        ExpectCoveringPaths(reading.level, *paths);
    }
}

TEST_F(ShippedLevels, GridsGrowFromSmallToTheLargest) {
    int previous = 0;
    for (int i = 0; i < kLevelButtons; ++i) {
        const int size = ConnectLinesLevelFile::ReadLevel(text_, i).level.matrixSize;
        EXPECT_GE(size, previous) << "level" << i << " is smaller than the one before";
        previous = size;
    }
    EXPECT_LE(ConnectLinesLevelFile::ReadLevel(text_, 0).level.matrixSize, 3);
    EXPECT_EQ(previous, ConnectLinesLevelFile::kLargestMatrixSize);
}

// The solver must also say no, or the proof above proves nothing.
TEST(PathSolver, RefusesLevelsThatCannotBeCovered) {
    // clang-format off
    const std::vector<ConnectLinesLevel> unsolvable = {
        // The two pairs must cross.
        {2, {{"blue", 0, 0}, {"blue", 1, 1}, {"red", 0, 1}, {"red", 1, 0}}},
        // The top right and bottom left corners each lie between a blue and a red node and fit neither path.
        {3, {{"blue", 0, 1}, {"blue", 1, 0}, {"red", 1, 2}, {"red", 2, 1}}},
        // A path through all nine cells starts and ends on the chessboard colour of the corners; 0,1 is not.
        {3, {{"green", 0, 0}, {"green", 0, 1}}},
    };
    // clang-format on
    for (const ConnectLinesLevel& level : unsolvable)
        EXPECT_FALSE(testing::SolveCoveringAllCells(level).has_value()) << level.nodes.front().color;

    const ConnectLinesLevel snake{3, {{"green", 0, 0}, {"green", 2, 2}}};
    const std::optional<Paths> paths = testing::SolveCoveringAllCells(snake);
    ASSERT_TRUE(paths.has_value());
    ExpectCoveringPaths(snake, *paths);
}

}  // namespace
}  // namespace connectlines
