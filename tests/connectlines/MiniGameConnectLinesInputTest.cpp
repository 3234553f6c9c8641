#include <gtest/gtest.h>

#include "PuzzleTestSupport.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"

namespace connectlines::testing {
namespace {

using Strings = std::vector<std::string>;

// The input step: a finger held over the grid is found by a ray from the main camera through the 3D
// colliders of the cells. Level 0 of kThreeLevels:
//   R . R
//   B . .
//   . . B
class InputTest : public PuzzleTest {
protected:
    void SetUp() override {
        OpenToLevelSelect();
        ChooseLevel(1);
    }
    static engine::Vector2 ScreenPointOf(const engine::GameObject* object) {
        return engine::Camera::main()->WorldToScreenPoint(object->transform()->position());
    }
    engine::Vector2 CellPoint(int row, int column) const { return ScreenPointOf(CellAt(row, column)); }
    // Puts the finger down on the first cell, moves it over the others one frame each, and keeps it down.
    void Drag(const std::vector<Cell>& cells) {
        engine::Input::TouchBegin(0, CellPoint(cells.front().first, cells.front().second));
        Frames(1);
        for (size_t k = 1; k < cells.size(); ++k) {
            engine::Input::TouchMove(0, CellPoint(cells[k].first, cells[k].second));
            Frames(1);
        }
    }
    void Lift() {
        engine::Input::TouchEnd(0);
        Frames(1);
    }
};

TEST_F(InputTest, AFingerDraggedOverTheCellsDrawsThePathAndTheReleaseEndsIt) {
    Drag({{0, 0}, {0, 1}, {0, 2}});
    EXPECT_EQ(Path("red"), (Strings{"0,0", "0,1", "0,2"}));
    EXPECT_EQ(scene.puzzle->clickedOn.get(), CellAt(0, 2));
    EXPECT_EQ(Plays("flowCompleteLine"), 0);
    Lift();
    EXPECT_EQ(Plays("flowCompleteLine"), 1);
    EXPECT_EQ(scene.puzzle->currentDrawingLine, "");
}

TEST_F(InputTest, AFingerBetweenTheCellsAndTheGridEdgeHitsNothing) {
    engine::Input::TouchBegin(0, CellPoint(0, 0) + engine::Vector2(-400, 0));
    Frames(1);
    EXPECT_FALSE(scene.puzzle->clickedOn);
    Lift();
    EXPECT_EQ(Entry(0, 0), "");
}

TEST_F(InputTest, ReleasingOverAButtonTaggedObjectLeavesThePathBeingDrawn) {
    engine::GameObject* button = engine::GameObject::Create("Button3D");
    button->tag = "Button";
    button->transform()->SetPosition({2.9f, 0, 0});
    button->AddComponent<engine::BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
    Drag({{0, 0}, {0, 1}});
    engine::Input::TouchMove(0, ScreenPointOf(button));
    Frames(1);
    EXPECT_EQ(scene.puzzle->clickedOn.get(), button);
    Lift();
    EXPECT_EQ(scene.puzzle->currentDrawingLine, "red");
    // The next press goes on with red.
    Drag({{0, 2}});
    EXPECT_EQ(Path("red"), (Strings{"0,0", "0,1", "0,2"}));
    Lift();
    EXPECT_EQ(scene.puzzle->currentDrawingLine, "");
    EXPECT_EQ(Plays("flowCompleteLine"), 1);
}

TEST_F(InputTest, InputIsIgnoredWhileTheGameIsPaused) {
    scene.puzzle->bPauseGame = true;
    Drag({{0, 0}, {0, 1}});
    Lift();
    EXPECT_EQ(Entry(0, 0), "");
    EXPECT_FALSE(scene.puzzle->clickedOn);
}

}  // namespace
}  // namespace connectlines::testing
