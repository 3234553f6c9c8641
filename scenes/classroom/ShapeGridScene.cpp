/*
 * Builds the shape-grid scene: a board of cell buttons, a choice of colours and shapes, two
 * patterned thumbnail grids, and the erase and finish buttons. Three components on the camera
 * receive the clicks: choosing and painting go to the brush, erasing to the grid's state,
 * finishing to the game. They are added first, because the builders take them by reference, fill
 * in their fields and bind listeners to them. Colours and shapes are numbered from 1 in list
 * order, so buttons, marks and patterns must keep to that one order.
 */
#include <string>

#include "classroom/MiniGame_DrawShapes.h"
#include "classroom/RememberStateOfGrid.h"
#include "classroom/ShapeGridBrush.h"
#include "classroom/StateOfObject.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "scenes/classroom/ClassroomArt.h"
#include "scenes/classroom/ClassroomKit.h"
#include "scenes/classroom/ClassroomScenes.h"
#include "scenes/classroom/MiniGameArt.h"
#include "scenes/kit/ClickBlocker.h"
#include "scenes/kit/SceneBuilder.h"
#include "scenes/kit/SceneFrame.h"
#include "scenes/kit/art/Outline.h"
#include "scenes/kit/art/Palette.h"
#include "shell/MenuManager.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Vector2;
namespace cart = ::scenes::art::classroom;
namespace mart = ::scenes::art::classroom_minigames;
namespace palette = ::scenes::art::palette;

// The board: 12 columns of 10 cells, left of the middle; everything stays within 1660 x 960 reference pixels,
// which every screen from 4:3 to 20:9 shows.
constexpr int kColumns = 12;
// The cell loops run to RememberStateOfGrid::kCellCount, so that count must equal kColumns * kRows
// = 120; a larger one would read past the pattern rows.
constexpr int kRows = 10;
constexpr float kCell = 74;
// With its frame of 940 by 790 the board spans x from -550 to 390, which leaves the colour buttons
// room on the left and the shapes on the right.
constexpr Vector2 kBoardCentre{-80, -20};
// 12 * 11 by 10 * 11 makes a thumbnail of 132 by 110, inside its frame of 160 by 135.
constexpr float kThumbCell = 11;

// What the thumbnail grids show until they are erased: a colour number per cell ('.' for none), top row first.
struct ThumbPattern {
    int shape;  // 1-based
    // Each row needs kColumns characters and each pattern kRows rows; the lookup in
    // BuildThumbGrids checks neither.
    const char* rows[kRows];
};
const ThumbPattern kThumbPatterns[] = {
    {1,
     {"111111111111", "222222222222", "333333333333", "444444444444", "555555555555", "666666666666", "............",
      "..1..3..5...", "............", "............"}},
    {5,
     {"............", "..11....11..", ".1111..1111.", ".1111111111.", ".1111111111.", "..11111111..", "...111111...",
      "....1111....", ".....11.....", "............"}},
};

// Turns a cell index, counted row by row from the top left, into an offset from the grid's centre.
// For the board, index 0 gives (-5.5 * 74, 4.5 * 74) = (-407, 333) and index 13, column 1 of row
// 1, gives (-333, 259). The gap of 4 scales with the cell: board cells are 70 wide, thumbnail
// cells about 10.4.
Place CellPlace(int index, float cell) {
    const int column = index % kColumns;
    const int row = index / kColumns;
    return Place::At({0.5f, 0.5f}, {(column - (kColumns - 1) / 2.0f) * cell, ((kRows - 1) / 2.0f - row) * cell},
                     {cell - 4 * cell / kCell, cell - 4 * cell / kCell});
}

// Creates the cells in index order, so that a cell's place among the board's children matches its
// place in the grid and in the thumbnails, which use the same numbering.
GameObject* BuildBoard(GameObject* canvas, ::classroom::RememberStateOfGrid& grid, ::classroom::ShapeGridBrush& brush,
                       ::classroom::MiniGame_DrawShapes& game) {
    GameObject* frame = UiImage("BoardFrame", canvas->transform(), cart::Block({940, 790}, palette::Wood),
                                Place::At({0.5f, 0.5f}, kBoardCentre, {kColumns * kCell + 52, kRows * kCell + 50}))
                            ->gameObject();
    GameObject* board =
        UiObject("Grid", frame->transform(), Place::At({0.5f, 0.5f}, {}, {kColumns * kCell, kRows * kCell}));
    for (int i = 0; i < ::classroom::RememberStateOfGrid::kCellCount; ++i) {
        engine::Button* cell =
            UiButton("Cell" + std::to_string(i + 1), board->transform(), mart::EmptyCell(), CellPlace(i, kCell));
        cell->gameObject()->AddComponent<::classroom::StateOfObject>();
        // The cell's own object travels with the click, so one brush method serves the whole
        // board. The method is named as text: renaming it in the brush means changing it here too.
        cell->onClick.AddPersistentListener(&brush, "PaintCell", engine::Ref<engine::Object>(cell->gameObject()));
    }
    // The two markers sit on the outer corners of the grid, at (-444, 370) and (444, -370) from
    // the frame's centre, which is also the board's centre.
    const float halfWidth = kColumns * kCell / 2;
    const float halfHeight = kRows * kCell / 2;
    // Beside the cells, not among them: every child of the board is a cell.
    game.TopLeft = UiObject("TopLeft", frame->transform(), Place::At({0.5f, 0.5f}, {-halfWidth, halfHeight}, {1, 1}));
    game.BottomRight =
        UiObject("BottomRight", frame->transform(), Place::At({0.5f, 0.5f}, {halfWidth, -halfHeight}, {1, 1}));
    grid.Grid = board;
    return board;
}

// The mark of a chosen button, over it and a little larger, hidden until the brush shows it.
GameObject* ChosenMark(engine::Button* button, float side, bool round) {
    engine::Image* mark = UiImage("Chosen", button->transform(), mart::ChosenRing(round),
                                  Place::At({0.5f, 0.5f}, {}, Vector2{side, side} * mart::kChosenRingScale));
    // The mark covers the button, so it must let clicks through to it.
    mark->raycastTarget = false;
    return mark->gameObject();
}

// Lays the colours out in two columns, filled row by row through integer division: i = 3 lands at
// (-735 + 120, 260 - 135) = (-615, 125).
void BuildColourButtons(GameObject* canvas, ::classroom::ShapeGridBrush& brush) {
    constexpr float kSide = 100;
    const auto& colors = mart::ShapeColors();
    for (int i = 0; i < static_cast<int>(colors.size()); ++i) {
        engine::Button* button =
            UiButton("Colour" + std::to_string(i + 1), canvas->transform(),
                     ::scenes::art::Outlined(cart::Block({kSide, kSide}, colors[i], 0.5f)),
                     Place::At({0.5f, 0.5f}, {-735.0f + (i % 2) * 120, 260.0f - (i / 2) * 135}, {kSide, kSide}));
        // The brush is told the 1-based number. The marks are appended in the same order, so mark
        // i belongs to colour i + 1.
        button->onClick.AddPersistentListener(&brush, "ChooseColor", i + 1);
        brush.colorMarks.emplace_back(ChosenMark(button, kSide, true));
    }
}

// Lays the shapes out in rows of three: i = 4 lands at (470 + 120, 390 - 120) = (590, 270). Shape
// numbers and marks pair up as they do for the colours.
void BuildShapeButtons(GameObject* canvas, ::classroom::ShapeGridBrush& brush) {
    constexpr float kSide = 105;
    const auto& shapes = mart::Shapes();
    for (int i = 0; i < static_cast<int>(shapes.size()); ++i) {
        const Place place = Place::At({0.5f, 0.5f}, {470.0f + (i % 3) * 120, 390.0f - (i / 3) * 120}, {kSide, kSide});
        // The backing is made before the button and at the same place, so that the shape lies over
        // it.
        UiImage("ShapeBack" + std::to_string(i + 1), canvas->transform(), cart::Block({kSide, kSide}, palette::White),
                place);
        engine::Button* button = UiButton("Shape" + std::to_string(i + 1), canvas->transform(), shapes[i], place);
        // The shape sprites are white and would vanish on the white backing, so the button's image
        // is tinted dark.
        button->gameObject()->GetComponent<engine::Image>()->SetColor(palette::Ink);
        button->onClick.AddPersistentListener(&brush, "ChooseShape", i + 1);
        brush.shapeMarks.emplace_back(ChosenMark(button, kSide, false));
    }
    UiImage("PreviewBack", canvas->transform(), cart::Block({150, 150}, palette::White),
            Place::At({0.5f, 0.5f}, {-697, -170}, {150, 150}));
    // The preview starts without a sprite; the brush holds the image so that it can fill it in.
    brush.preview = UiImage("Preview", canvas->transform(), nullptr, Place::At({0.5f, 0.5f}, {-697, -170}, {120, 120}));
}

// Fills each thumbnail from its pattern, with the same cell order as the board. Cell index 14 of
// the second pattern is row 1, column 2, a '1': shape 5 and colour 1 give a red heart.
void BuildThumbGrids(GameObject* canvas, ::classroom::RememberStateOfGrid& grid) {
    const auto& shapes = mart::Shapes();
    const auto& colors = mart::ShapeColors();
    int number = 0;
    for (const ThumbPattern& pattern : kThumbPatterns) {
        ++number;
        const Vector2 centre{470.0f + (number - 1) * 200, 60};
        GameObject* frame = UiImage("ThumbFrame" + std::to_string(number), canvas->transform(),
                                    cart::Block({150, 125}, palette::Wood), Place::At({0.5f, 0.5f}, centre, {160, 135}))
                                ->gameObject();
        // The cells get a parent of their own inside the frame, and this object, not the frame, is
        // what the grid and the erase button refer to.
        GameObject* thumb = UiObject("ThumbGrid" + std::to_string(number), frame->transform(), Place::Fill());
        for (int i = 0; i < ::classroom::RememberStateOfGrid::kCellCount; ++i) {
            const char mark = pattern.rows[i / kColumns][i % kColumns];
            // The upper limit is the number of entries in ShapeColors. A pattern that uses a
            // seventh colour needs both extended; other characters give an empty cell in white.
            const bool filled = mark >= '1' && mark <= '6';
            engine::Image* cell = UiImage("ThumbCell" + std::to_string(i + 1), thumb->transform(),
                                          filled ? shapes[pattern.shape - 1] : mart::EmptyCell(),
                                          CellPlace(i, kThumbCell), filled ? colors[mark - '1'] : palette::White);
            cell->raycastTarget = false;
        }
        grid.ThumbGrids.push_back(thumb);
        engine::Button* erase = classroom_kit::LabelledButton("ButtonEraseThumb" + std::to_string(number), canvas,
                                                              Place::At({0.5f, 0.5f}, {centre.x, -70}, {160, 96}),
                                                              "ERASE", palette::Orange);
        erase->onClick.AddPersistentListener(&grid, "EraseThumbGrid", engine::Ref<engine::Object>(thumb));
    }
}

}  // namespace

void BuildClassroomShapeGridScene() {
    const SceneFrame frame = MenuSceneFrame(palette::Sky);
    GameObject* camera = frame.camera->gameObject();
    auto* grid = camera->AddComponent<::classroom::RememberStateOfGrid>();
    auto* game = camera->AddComponent<::classroom::MiniGame_DrawShapes>();
    auto* brush = camera->AddComponent<::classroom::ShapeGridBrush>();
    // The grid gets the very lists that the buttons and thumbnails are built from, so a number
    // means the same thing in all of them.
    grid->colorsToChose = mart::ShapeColors();
    grid->shapeToChose = mart::Shapes();
    grid->emptySprite = mart::EmptyCell();
    brush->grid = grid;
    game->menuManager = frame.menuManager;
    classroom_kit::SoundManager();

    GameObject* canvas = frame.canvas;
    BuildBoard(canvas, *grid, *brush, *game);
    BuildColourButtons(canvas, *brush);
    BuildShapeButtons(canvas, *brush);
    BuildThumbGrids(canvas, *grid);
    engine::Button* eraseAll = classroom_kit::LabelledButton(
        "ButtonEraseAll", canvas, Place::At({0.5f, 0.5f}, {560, -280}, {280, 100}), "ERASE ALL", palette::Red);
    eraseAll->onClick.AddPersistentListener(grid, "EraseAll");
    // The finish leads back to the room; the back key presses it.
    engine::Button* finish = classroom_kit::LabelledButton(
        "ButtonHome", canvas, Place::At({0.5f, 0.5f}, {685, -395}, {220, 100}), "FINISH", palette::Green);
    finish->onClick.AddPersistentListener(game, "ButtonFinishClicked");
    // Called last, when the canvas already has its controls.
    BlockAll(canvas->transform());
}

}  // namespace scenes
