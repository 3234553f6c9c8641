/*
 * Turns the picked colour and shape into a painted cell. Both choices go through ShowChoice, which
 * moves the marks and refreshes the preview, and PaintCell later reads the same two numbers. They
 * count from 1, and Chosen must hold before they index the grid's sets.
 */
#include "classroom/ShapeGridBrush.h"

#include <string>

#include "classroom/RememberStateOfGrid.h"
#include "classroom/StateOfObject.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Debug.h"
#include "engine/ui/Image.h"

namespace classroom {

namespace {
// Entry i stands for choice i + 1, so with 3 marks and choice 2 the middle one shows; a choice of
// 0 or 4 hides them all.
void MarkOnly(const std::vector<engine::Ref<engine::GameObject>>& marks, int chosen) {
    for (size_t i = 0; i < marks.size(); ++i)
        if (marks[i]) marks[i]->SetActive(static_cast<int>(i) + 1 == chosen);
}
}  // namespace

void ShapeGridBrush::Start() { ShowChoice(); }

bool ShapeGridBrush::Chosen() const {
    return grid && chosenColor >= 1 && chosenColor <= static_cast<int>(grid->colorsToChose.size()) &&
           chosenShape >= 1 && chosenShape <= static_cast<int>(grid->shapeToChose.size());
}

void ShapeGridBrush::ChooseColor(int color) {
    chosenColor = color;
    ShowChoice();
}

void ShapeGridBrush::ChooseShape(int shape) {
    chosenShape = shape;
    ShowChoice();
}

void ShapeGridBrush::ShowChoice() {
    MarkOnly(colorMarks, chosenColor);
    MarkOnly(shapeMarks, chosenShape);
    // An unusable choice leaves the preview on its last picture, although the marks have already
    // followed it.
    if (!preview || !Chosen()) return;
    preview->SetColor(grid->colorsToChose[static_cast<size_t>(chosenColor - 1)]);
    preview->SetSprite(grid->shapeToChose[static_cast<size_t>(chosenShape - 1)]);
}

void ShapeGridBrush::PaintCell(engine::GameObject* cell) {
    auto* state = cell ? cell->GetComponent<StateOfObject>() : nullptr;
    if (!state || !Chosen()) {
        engine::Debug::LogWarning(engine::Concat("ShapeGridBrush: nothing painted (colour ", chosenColor, ", shape ",
                                                 chosenShape, ", cell ", cell ? cell->name : "none", ")"));
        return;
    }
    // The record gets the colour and sprite themselves and their 1-based numbers as text; it is
    // filled even when the cell has no Image.
    state->chosenColor = grid->colorsToChose[static_cast<size_t>(chosenColor - 1)];
    state->chosenShape = grid->shapeToChose[static_cast<size_t>(chosenShape - 1)];
    state->colorString = std::to_string(chosenColor);
    state->shapeString = std::to_string(chosenShape);
    if (auto* image = cell->GetComponent<engine::Image>()) {
        image->SetColor(state->chosenColor);
        image->SetSprite(state->chosenShape);
    }
}

void ShapeGridBrush::RegisterMethods(engine::MethodRegistrar<ShapeGridBrush>& m) {
    m.Add("ChooseColor", &ShapeGridBrush::ChooseColor)
        .Add("ChooseShape", &ShapeGridBrush::ChooseShape)
        .Add("PaintCell", &ShapeGridBrush::PaintCell);
}

}  // namespace classroom
