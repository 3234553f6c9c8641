/*
 * Covers the drawing grid from its saved text to the picture taken of the board. The first tests
 * check the text form and the capture rectangle without a scene. The scene tests paint through the
 * brush, which changes both a cell's image and its record; saving writes the records, and opening
 * the scene again restores images and records from the text. The saved text and the screenshot are
 * static state that outlives a scene, so the fixture empties the text before it opens one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classroom/Gameplay.h"
#include "classroom/HomeScene.h"
#include "classroom/MiniGame_DrawShapes.h"
#include "classroom/RememberStateOfGrid.h"
#include "classroom/ShapeGridBrush.h"
#include "classroom/ShapeGridText.h"
#include "classroom/StateOfObject.h"
#include "engine/ui/Image.h"
#include "shell/GlobalVariables.h"
#include "tests/classroom/ClassroomMiniGameTestSupport.h"

namespace {

using classroom::MiniGame_DrawShapes;
using classroom::RememberStateOfGrid;
using classroom::ShapeGridText;
using shell::GlobalVariables;

// The saved text of a board whose first cells hold the given entries and whose other cells are empty.
std::string BoardText(const std::vector<std::string>& first) {
    std::string text;
    // The separator goes before each entry except the first, so 120 cells give 119 of them.
    // BoardText({"3!2"}) starts "3!2#0!0" and goes on with empty entries.
    for (int i = 0; i < RememberStateOfGrid::kCellCount; ++i) {
        if (i > 0) text += "#";
        text += i < static_cast<int>(first.size()) ? first[static_cast<size_t>(i)] : "0!0";
    }
    return text;
}

TEST(ShapeGridTextTest, AnEmptyBoardIs120EmptyEntriesJoinedBy119Separators) {
    const std::string text = ShapeGridText::Write(std::vector<std::pair<std::string, std::string>>(120));
    EXPECT_EQ(text, BoardText({}));
    EXPECT_EQ(std::count(text.begin(), text.end(), '#'), 119);
    // A cell with only one half set counts as empty: no colour with shape 5 is written as 0!0, not
    // as 0!5.
    EXPECT_EQ(ShapeGridText::Write({{"3", "2"}, {"", "5"}}), "3!2#0!0");
}

TEST(ShapeGridTextTest, ReadingSkipsEveryEntryItCannotTrust) {
    struct Case {
        std::string entry;
        bool restored;
    };
    // Colour and shape both run from 1 to 6, so 6!6 is the last valid pair and 7!1 or 1!7 are
    // refused. 99999999999 is too large for a 32-bit int and must be refused rather than wrapped.
    const Case cases[] = {{"3!2", true},           {"6!6", true},  {"0!0", false},  {"0!4", false},
                          {"7!1", false},          {"1!7", false}, {"-1!2", false}, {"3", false},
                          {"3!2!1", false},        {"a!b", false}, {"3 !2", false}, {"", false},
                          {"99999999999!1", false}};
    for (const Case& c : cases) {
        const auto reading = ShapeGridText::Read(BoardText({c.entry}), 120, 6, 6);
        EXPECT_EQ(reading.cells[0].has_value(), c.restored) << c.entry;
        // An entry that begins with "0!" has no colour and passes as an empty cell. So 0!4 is not
        // restored, but it does not count as bad either, unlike 7!1.
        const bool empty = c.entry.rfind("0!", 0) == 0;
        EXPECT_EQ(reading.badEntries, c.restored || empty ? 0 : 1) << c.entry;
        EXPECT_EQ(reading.entryCount, 120) << c.entry;
    }
}

TEST(ShapeGridTextTest, AShortOrLongTextRestoresTheCellsItNames) {
    // Two entries name two cells; the other 118 simply stay empty.
    const auto shortText = ShapeGridText::Read("2!3#1!1", 120, 6, 6);
    EXPECT_EQ(shortText.entryCount, 2);
    ASSERT_TRUE(shortText.cells[1].has_value());
    EXPECT_EQ(shortText.cells[1]->color, 1);
    EXPECT_FALSE(shortText.cells[2].has_value());
    const auto longText = ShapeGridText::Read(BoardText({}) + "#4!4", 120, 6, 6);
    // The surplus entry is counted, so the caller can notice it, but the result never holds more
    // than the 120 cells asked for.
    EXPECT_EQ(longText.entryCount, 121);
    EXPECT_EQ(longText.cells.size(), 120u);
}

TEST(ShapeGridCaptureTest, TheRectangleLiesOnTheScreenAndGrowsUpFromTheLowerCorner) {
    struct Case {
        engine::Vector3 a, b;
        engine::Rect expected;
    };
    // The corners are cut to whole pixels before they are subtracted. In the first case y runs
    // from 160 to 900, which gives 740, while 900.2 - 160.5 would give only 739. In the third case
    // the top is limited to the screen's 1080, so the height is 1080 - 500 = 580.
    const Case cases[] = {
        {{100.7f, 900.2f, 0}, {988.9f, 160.5f, 0}, {100, 160, 888, 740}},  // top left, bottom right
        {{988.9f, 160.5f, 0}, {100.7f, 900.2f, 0}, {100, 160, 888, 740}},  // markers swapped
        {{-50, 1200, 0}, {300, 500, 0}, {0, 500, 300, 580}},               // cut at the screen's edges
        {{-300, 500, 0}, {-100, 200, 0}, {0, 200, 0, 300}},                // all left of the screen: empty
        {{400, 300, 0}, {400.4f, 600, 0}, {400, 300, 0, 300}},             // no width
    };
    for (const Case& c : cases) EXPECT_EQ(MiniGame_DrawShapes::CaptureRect(c.a, c.b, 1920, 1080), c.expected);
}

class ShapeGridSceneTest : public ClassroomMiniGameTest {
protected:
    void SetUp() override {
        // Without this the scene would restore whatever board an earlier test had saved.
        GlobalVariables::SetMgDrawShaper_SavedProgres("");
        Open("ClassroomShapeGridScene");
    }
    static classroom::ShapeGridBrush* Brush() { return On<classroom::ShapeGridBrush>("Main Camera"); }
    static RememberStateOfGrid* Grid() { return On<RememberStateOfGrid>("Main Camera"); }
    static engine::GameObject* Cell(int number) {
        return engine::GameObject::Find("Grid/Cell" + std::to_string(number));
    }
    static engine::Image* Picture(int number) { return Cell(number)->GetComponent<engine::Image>(); }
    static classroom::StateOfObject* Record(int number) {
        return Cell(number)->GetComponent<classroom::StateOfObject>();
    }
    void Paint(int color, int shape, int cell) {
        // Colour, shape and cell are all counted from 1. The brush keeps the last choices, so both
        // are made before the cell is painted.
        Brush()->ChooseColor(color);
        Brush()->ChooseShape(shape);
        Brush()->PaintCell(Cell(cell));
    }
    void FinishAndReopen() {
        On<MiniGame_DrawShapes>("Main Camera")->ButtonFinishClicked();
        Seconds(3);
        // ASSERT_EQ leaves only this helper; the calling test goes on after a failure.
        ASSERT_EQ(ActiveScene(), "ClassroomCleanUpScene");
        Open("ClassroomShapeGridScene");
    }
};

TEST_F(ShapeGridSceneTest, FinishingSavesTheBoardAndTheNextVisitRestoresIt) {
    Paint(3, 2, 1);
    Paint(6, 5, 120);
    Paint(1, 1, 60);
    FinishAndReopen();
    EXPECT_TRUE(classroom::Gameplay::bReturnFromMiniGame);
    const std::string saved = GlobalVariables::mgDrawShaper_SavedProgres();
    EXPECT_EQ(saved.substr(0, 4), "3!2#");
    // Cell 120 is the last entry, so the text must end with it and without a trailing separator.
    EXPECT_EQ(saved.substr(saved.size() - 4), "#6!5");
    const struct { int cell, color, shape; } painted[] = {{1, 3, 2}, {120, 6, 5}, {60, 1, 1}};
    for (const auto& p : painted) {
        // The saved numbers count from 1 and the lists from 0, so colour 3 is colorsToChose[2].
        EXPECT_EQ(Picture(p.cell)->color(), Grid()->colorsToChose[p.color - 1]) << p.cell;
        EXPECT_EQ(Picture(p.cell)->sprite(), Grid()->shapeToChose[p.shape - 1]) << p.cell;
        EXPECT_EQ(Record(p.cell)->colorString, std::to_string(p.color)) << p.cell;
        EXPECT_EQ(Record(p.cell)->shapeString, std::to_string(p.shape)) << p.cell;
    }
    EXPECT_EQ(Picture(2)->sprite(), Grid()->emptySprite);
    EXPECT_TRUE(Record(2)->IsEmpty());
    // The next save writes the same text again.
    Grid()->SaveGrid();
    EXPECT_EQ(GlobalVariables::mgDrawShaper_SavedProgres(), saved);
}

TEST_F(ShapeGridSceneTest, ErasingClearsThePicturesButTheSaveKeepsWhatTheCellsHeld) {
    Paint(3, 2, 1);
    // EraseAll resets the images and leaves the records alone. As the save reads the records, the
    // 3!2 of the first cell is written and comes back on the next visit.
    Grid()->EraseAll();
    EXPECT_EQ(Picture(1)->sprite(), Grid()->emptySprite);
    EXPECT_EQ(Picture(1)->color(), engine::Color::white());
    FinishAndReopen();
    EXPECT_EQ(GlobalVariables::mgDrawShaper_SavedProgres(), BoardText({"3!2"}));
    EXPECT_EQ(Record(1)->colorString, "3");
}

TEST_F(ShapeGridSceneTest, ErasingAThumbnailGridWipesOnlyThatOne) {
    engine::GameObject* first = engine::GameObject::Find("ThumbGrid1");
    engine::GameObject* second = engine::GameObject::Find("ThumbGrid2");
    Grid()->EraseThumbGrid(first);
    for (int i = 0; i < RememberStateOfGrid::kCellCount; ++i)
        EXPECT_EQ(first->transform()->GetChild(i)->gameObject()->GetComponent<engine::Image>()->sprite(),
                  Grid()->emptySprite);
    // The second thumbnail has a shape in this cell from the start, so it shows whether the
    // erasing spread beyond the first one.
    EXPECT_NE(second->transform()->GetChild(14)->gameObject()->GetComponent<engine::Image>()->sprite(),
              Grid()->emptySprite);
}

TEST_F(ShapeGridSceneTest, ASavedTextWithBadEntriesRestoresTheGoodOnesAndSaysSo) {
    // 9!1 has a colour above 6 and x!y holds no numbers, which makes two unreadable entries. The
    // good entry after them must still land in the fourth cell.
    GlobalVariables::SetMgDrawShaper_SavedProgres(BoardText({"3!2", "9!1", "x!y", "2!4"}));
    Open("ClassroomShapeGridScene");
    EXPECT_EQ(Record(1)->colorString, "3");
    EXPECT_TRUE(Record(2)->IsEmpty());
    EXPECT_TRUE(Record(3)->IsEmpty());
    EXPECT_EQ(Picture(4)->sprite(), Grid()->shapeToChose[3]);
    EXPECT_TRUE(Logged("2 unreadable"));
    // Bad entries are reported in the log, but not as errors.
    EXPECT_TRUE(Errors().empty());
}

TEST_F(ShapeGridSceneTest, FinishingCapturesTheBoardAsDrawn) {
    Paint(3, 2, 1);
    On<MiniGame_DrawShapes>("Main Camera")->ButtonFinishClicked();
    Frames(1);
    const auto& picture = MiniGame_DrawShapes::screenshot.get();
    ASSERT_TRUE(picture);
    // The board is 12 by 10 cells of 74 reference pixels, one to one on this screen.
    EXPECT_NEAR(picture->width(), 888, 1);
    EXPECT_NEAR(picture->height(), 740, 1);
    // The first cell, top left, shows the third colour.
    const engine::Color corner = picture->GetPixel(37, picture->height() - 37);
    EXPECT_NEAR(corner.r, Grid()->colorsToChose[2].r, 0.02f);
    EXPECT_NEAR(corner.g, Grid()->colorsToChose[2].g, 0.02f);
}

TEST_F(ShapeGridSceneTest, ReplayingOrChoosingRoomTwoStartsTheGridAfresh) {
    Paint(3, 2, 1);
    FinishAndReopen();
    // Makes sure there is a picture to lose before the reset is checked.
    ASSERT_TRUE(MiniGame_DrawShapes::screenshot.get());
    classroom::Gameplay::ResetRoomMiniGame(2);
    EXPECT_EQ(GlobalVariables::mgDrawShaper_SavedProgres(), "");
    EXPECT_FALSE(MiniGame_DrawShapes::screenshot.get());
}

}  // namespace
