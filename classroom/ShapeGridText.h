#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace classroom {

// One filled cell of a saved shape grid: 1-based indexes into the colour and shape sets.
struct ShapeGridEntry {
    int color = 0;
    int shape = 0;
};

struct ShapeGridReading {
    // One per cell of the board; none leaves the cell as the scene defines it.
    std::vector<std::optional<ShapeGridEntry>> cells;
    int entryCount = 0;
    // Entries that could not be read, or name a colour or shape the grid does not have.
    int badEntries = 0;
};

// The saved form of the shape grid, kept for the run in `GlobalVariables.mgDrawShaper_SavedProgres`:
//
//   3!2#0!0#0!0#...   one entry per cell of the board in child order, joined by "#"
//   c!s               the cell's colour and shape, 1-based decimal; a colour "0" is an empty cell ("0!0")
//
// The text only ever comes from the grid's own save, but it is read defensively: an entry that is not two
// decimal numbers joined by "!", or whose colour or shape lies outside the sets, is skipped (its cell keeps
// the scene's picture), and a text with fewer or more entries than the board has cells restores the cells
// it names. The caller logs what was skipped.
class ShapeGridText {
public:
    static ShapeGridReading Read(std::string_view text, int cellCount, int colorCount, int shapeCount);
    // Each record is (colour text, shape text) as the cell stores them; an empty colour text is written "0!0".
    static std::string Write(const std::vector<std::pair<std::string, std::string>>& cells);
};

}  // namespace classroom
