#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "connectlines/MiniGameConnectLines.h"
#include "connectlines/SoundManagerConnectLines.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "tests/support/ScratchFolder.h"

namespace connectlines::testing {

using Cell = std::pair<int, int>;  // row, column

// Level files for the tests. Two 3x3 levels and a 2x2 one:
//
//   level0      level1      level2
//   R . R       G . P       G P
//   B . .       . . .       G P
//   . . B       G P .
inline constexpr const char* kThreeLevels = R"(<levels>
  <level0><matrixSize>3</matrixSize><red>0,0</red><red>0,2</red><blue>1,0</blue><blue>2,2</blue></level0>
  <level1><matrixSize>3</matrixSize><green>0,0</green><green>2,0</green><purple>0,2</purple><purple>2,1</purple></level1>
  <level2><matrixSize>2</matrixSize><green>0,0</green><green>1,0</green><purple>0,1</purple><purple>1,1</purple></level2>
</levels>)";

// Paths that cover each level of kThreeLevels.
inline const std::vector<std::vector<Cell>> kLevel0Solution = {{{0, 0}, {0, 1}, {0, 2}},
                                                               {{1, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {2, 2}}};
inline const std::vector<std::vector<Cell>> kLevel1Solution = {{{0, 0}, {1, 0}, {2, 0}},
                                                               {{0, 2}, {0, 1}, {1, 1}, {1, 2}, {2, 2}, {2, 1}}};
inline const std::vector<std::vector<Cell>> kLevel2Solution = {{{0, 0}, {1, 0}}, {{0, 1}, {1, 1}}};

// What the test scene holds besides the puzzle.
struct PuzzleScene {
    MiniGameConnectLines* puzzle = nullptr;
    SoundManagerConnectLines* sounds = nullptr;
    engine::GameObject* teacher = nullptr;
    engine::GameObject* popUp = nullptr;
    engine::GameObject* buttonNext = nullptr;
    engine::GameObject* matrixHolder = nullptr;
    engine::GameObject* levelButtons = nullptr;
};

// Builds the objects the puzzle needs as plain scene data: templates under an inactive holder, `buttonCount`
// level buttons each with a number and a lock child, the teacher, the top buttons, the success effect and
// the sound manager with its two sounds.
PuzzleScene BuildPuzzleScene(int buttonCount);

// A run whose only scene is the test puzzle, with the level file of the test's choosing below a scratch
// assets folder. Frames are 10 ms.
class PuzzleTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.01f;
    static constexpr const char* kSceneName = "ConnectLinesScene";

    explicit PuzzleTest(std::string levelFile = kThreeLevels, int buttonCount = 20);

    // Opens the scene (after the test has had its chance to write settings) and runs its first frame.
    void Open();
    // Open, then wait out the teacher's introduction: the select pop-up is up.
    void OpenToLevelSelect();
    // Clicks the level's button (1-based) and waits until the level is built.
    void ChooseLevel(int levelNo);

    void Frames(int count);
    void Seconds(double seconds);

    engine::GameObject* CellAt(int row, int column) const;
    const std::string& Entry(int row, int column) const { return scene.puzzle->drawnLines[row][column]; }
    // Presses or drags over each cell in turn, as the input step does for the cell under the finger.
    void Over(const std::vector<Cell>& cells);
    void Release() { scene.puzzle->FinishDrawing(); }
    void Stroke(const std::vector<Cell>& cells) {
        Over(cells);
        Release();
    }
    void Solve(const std::vector<std::vector<Cell>>& paths);
    std::vector<std::string> Path(const std::string& color) const;
    engine::Vector3 SegmentEnd(int row, int column) const;
    int CellCount() const;

    static int Plays(const std::string& clip);

    ScratchFolder assets_;
    engine::Engine engine_;
    PuzzleScene scene;
    int buttonCount_;
};

}  // namespace connectlines::testing
