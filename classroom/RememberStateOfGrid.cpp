/*
 * Turns the shape board into saved text and back. SaveGrid reads the StateOfObject of each cell,
 * not its picture, and stores the text in GlobalVariables, where SetGrid finds it when the scene
 * opens again. SetGrid fills both the picture and the StateOfObject, so a restored cell the player
 * never touches is saved again unchanged. Colours and shapes are stored as numbers counted from 1,
 * with "0" for an empty cell.
 */
#include "classroom/RememberStateOfGrid.h"

#include "classroom/ShapeGridText.h"
#include "classroom/StateOfObject.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Debug.h"
#include "engine/ui/Image.h"
#include "shell/GlobalVariables.h"

namespace classroom {

namespace {
// Null when the grid has fewer children than the index asks for.
engine::GameObject* CellAt(engine::Transform& grid, int index) {
    return index < grid.childCount() ? grid.GetChild(index)->gameObject() : nullptr;
}
}  // namespace

// SetGrid writes into colors and shapes by index without resizing them, so this has to run first.
void RememberStateOfGrid::Awake() {
    colors.assign(kCellCount, "");
    shapes.assign(kCellCount, "");
    listOfCells.assign(kCellCount, {});
}

void RememberStateOfGrid::SaveGrid() {
    if (!Grid) {
        engine::Debug::LogWarning("RememberStateOfGrid: no grid to save");
        return;
    }
    std::vector<std::pair<std::string, std::string>> records;
    listOfCells.clear();
    engine::Transform* grid = Grid->transform();
    for (int i = 0; i < grid->childCount(); ++i) {
        const auto* state = grid->GetChild(i)->gameObject()->GetComponent<StateOfObject>();
        // An empty cell, or one without a StateOfObject, still gets a "0" record; leaving it out
        // would shift every later cell by one place.
        Cell cell{"0", "0"};
        if (state && !state->IsEmpty()) cell = {state->colorString, state->shapeString};
        listOfCells.push_back(cell);
        records.emplace_back(cell.cellColor, cell.cellSprite);
    }
    shell::GlobalVariables::SetMgDrawShaper_SavedProgres(ShapeGridText::Write(records));
}

void RememberStateOfGrid::SetGrid() {
    const std::string& text = shell::GlobalVariables::mgDrawShaper_SavedProgres();
    // With nothing saved, the board stays as the scene built it.
    if (text.empty()) return;
    if (!Grid) {
        engine::Debug::LogWarning("RememberStateOfGrid: no grid to restore");
        return;
    }
    // The lookups below do not check their index; they rely on the reader returning only numbers
    // from 1 up to the list sizes passed here.
    const ShapeGridReading reading = ShapeGridText::Read(text, kCellCount, static_cast<int>(colorsToChose.size()),
                                                         static_cast<int>(shapeToChose.size()));
    if (reading.entryCount != kCellCount || reading.badEntries > 0)
        engine::Debug::LogWarning(engine::Concat("RememberStateOfGrid: the saved grid has ", reading.entryCount,
                                                 " entries for ", kCellCount, " cells and ", reading.badEntries,
                                                 " unreadable; those cells keep their pictures"));
    engine::Transform& grid = *Grid->transform();
    for (int i = 0; i < kCellCount; ++i) {
        const std::optional<ShapeGridEntry>& entry = reading.cells[static_cast<size_t>(i)];
        engine::GameObject* cell = CellAt(grid, i);
        colors[static_cast<size_t>(i)] = entry ? std::to_string(entry->color) : "0";
        shapes[static_cast<size_t>(i)] = entry ? std::to_string(entry->shape) : "0";
        if (!entry || !cell) continue;
        // Saved numbers count from 1 and the lists from 0, so colour 3 is colorsToChose[2].
        const engine::Color color = colorsToChose[static_cast<size_t>(entry->color - 1)];
        const std::shared_ptr<engine::Sprite>& shape = shapeToChose[static_cast<size_t>(entry->shape - 1)];
        if (auto* image = cell->GetComponent<engine::Image>()) {
            image->SetColor(color);
            image->SetSprite(shape);
        }
        // Without this the cell would look restored but be saved as it was before the restore.
        if (auto* state = cell->GetComponent<StateOfObject>()) {
            state->chosenColor = color;
            state->chosenShape = shape;
            state->colorString = colors[static_cast<size_t>(i)];
            state->shapeString = shapes[static_cast<size_t>(i)];
        }
    }
}

// Serves the board and the thumbnail grids alike. A missing holder, missing cells and cells
// without an image are skipped.
void RememberStateOfGrid::EraseChildren(engine::GameObject* holder, const std::shared_ptr<engine::Sprite>& sprite) {
    if (!holder) return;
    engine::Transform& grid = *holder->transform();
    for (int i = 0; i < kCellCount; ++i) {
        engine::GameObject* cell = CellAt(grid, i);
        auto* image = cell ? cell->GetComponent<engine::Image>() : nullptr;
        if (!image) continue;
        image->SetColor(engine::Color::white());
        image->SetSprite(sprite);
    }
}

// Only the pictures: the cells' records still hold what was put into them, so a save after erasing keeps it.
void RememberStateOfGrid::EraseAll() { EraseChildren(Grid.get(), emptySprite); }

void RememberStateOfGrid::EraseThumbGrid(engine::GameObject* grid) { EraseChildren(grid, emptySprite); }

void RememberStateOfGrid::RegisterMethods(engine::MethodRegistrar<RememberStateOfGrid>& m) {
    m.Add("SaveGrid", &RememberStateOfGrid::SaveGrid)
        .Add("SetGrid", &RememberStateOfGrid::SetGrid)
        .Add("EraseAll", &RememberStateOfGrid::EraseAll)
        .Add("EraseThumbGrid", &RememberStateOfGrid::EraseThumbGrid);
}

}  // namespace classroom
