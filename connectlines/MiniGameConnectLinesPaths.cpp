// The path steps of the connect-lines puzzle: pressing and dragging over cells, cutting and drawing paths.
#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "connectlines/MiniGameConnectLines.h"
#include "connectlines/SoundManagerConnectLines.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Debug.h"
#include "engine/render/LineRenderer.h"

namespace connectlines {

namespace {

// The whole text must be one int: "12" gives 12, while "", "3x", " 3" or a number too large for
// int gives nullopt. A minus sign is accepted, so a negative row or column has to be turned away
// later by InGrid.
std::optional<int> ParseNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// "MatrixElement_3_4" -> row 3, column 4.
bool ParseCellName(std::string_view name, int& row, int& column) {
    // For "MatrixElement_3_4" the underscores are at 13 and 15, so the row text is the one
    // character at 14 and the column text is everything after 15. A third underscore would end up
    // in the column text and make it fail to parse. The outputs are written only once both numbers
    // are known.
    const size_t first = name.find('_');
    const size_t second = first == std::string_view::npos ? first : name.find('_', first + 1);
    if (second == std::string_view::npos) return false;
    const std::optional<int> r = ParseNumber(name.substr(first + 1, second - first - 1));
    const std::optional<int> c = ParseNumber(name.substr(second + 1));
    if (!r || !c) return false;
    row = *r;
    column = *c;
    return true;
}

// lineCoords holds cells in this form and ShouldRestartLine searches it by string equality, so
// every stored coordinate has to be built here.
std::string CoordText(int row, int column) { return engine::Concat(row, ",", column); }

bool ParseCoord(std::string_view text, int& row, int& column) {
    const size_t comma = text.find(',');
    if (comma == std::string_view::npos) return false;
    const std::optional<int> r = ParseNumber(text.substr(0, comma));
    const std::optional<int> c = ParseNumber(text.substr(comma + 1));
    if (!r || !c) return false;
    row = *r;
    column = *c;
    return true;
}

// A drawnLines entry "red,3": the colour and the 1-based place on its path; empty and 0 for none.
std::string EntryColor(std::string_view entry) { return std::string(entry.substr(0, entry.find(','))); }
int EntryPosition(std::string_view entry) {
    const size_t comma = entry.find(',');
    if (comma == std::string_view::npos) return 0;
    return ParseNumber(entry.substr(comma + 1)).value_or(0);
}

// Diagonal cells and the cell itself do not count: (2,3) touches (2,4) and (3,3), but not (3,4) or
// (2,3).
bool SharesSide(int row, int column, int otherRow, int otherColumn) {
    return (std::abs(row - otherRow) == 1 && column == otherColumn) ||
           (std::abs(column - otherColumn) == 1 && row == otherRow);
}

}  // namespace

// The row is tested before playMatrix[row] is read, so the order of these conditions matters.
bool MiniGameConnectLines::InGrid(int row, int column) const {
    return row >= 0 && column >= 0 && row < static_cast<int>(playMatrix.size()) &&
           column < static_cast<int>(playMatrix[row].size());
}

// The result also indexes lineCoords and isLineCompleted, so these must stay parallel to nodes. An
// empty or unknown colour gives -1, which callers test before indexing.
int MiniGameConnectLines::PathIndex(const std::string& color) const {
    const auto found = std::find(nodes.begin(), nodes.end(), color);
    return found == nodes.end() ? -1 : static_cast<int>(found - nodes.begin());
}

// A node cell has three children: the cell's own child, the segment and the node, named "<colour>_Node".
bool MiniGameConnectLines::IsNodeCell(int row, int column, std::string* nodeColor) const {
    // There is no range check here; callers pass the position through InGrid first. nodeColor may
    // be null and is written only when the result is true.
    const engine::GameObject* cell = playMatrix[row][column].get();
    if (!cell || cell->transform()->childCount() != 3) return false;
    if (nodeColor) {
        const std::string& nodeName = cell->transform()->GetChild(2)->gameObject()->name;
        *nodeColor = nodeName.substr(0, nodeName.find('_'));
    }
    return true;
}

engine::LineRenderer* MiniGameConnectLines::SegmentLine(int row, int column) const {
    const engine::GameObject* segment = lines[row][column].get();
    return segment ? segment->GetComponent<engine::LineRenderer>() : nullptr;
}

// Point 1 is the end that DrawLine moves out toward the next cell; setting it to zero pulls the
// segment back in.
void MiniGameConnectLines::ResetSegment(int row, int column) {
    if (engine::LineRenderer* line = SegmentLine(row, column)) line->SetPosition(1, engine::Vector3::zero());
}

// Handles one cell of a press or drag: settle which colour is being drawn, refuse other colours'
// nodes, cut whatever path is in the way, then extend the current path. Each stage relies on the
// state the one before it left in currentDrawingLine and drawnLines.
void MiniGameConnectLines::ClickOnElement(engine::GameObject* cell) {
    if (!cell) return;
    engine::Debug::Log("KLIKO NA ", cell->name);
    int r = 0, c = 0;
    // The name only says where the cell claims to be; comparing with playMatrix confirms that this
    // very object stands there.
    if (!ParseCellName(cell->name, r, c) || !InGrid(r, c) || playMatrix[r][c].get() != cell) {
        engine::Debug::LogWarning(engine::Concat("MiniGameConnectLines: ", cell->name, " is not a cell of the grid"));
        return;
    }
    std::string nodeColor;
    const bool nodeCell = IsNodeCell(r, c, &nodeColor);
    const bool plainCell = cell->transform()->childCount() == 2;

    if (!drawnLines[r][c].empty() && currentDrawingLine.empty()) {
        // Resume the path that covers the cell.
        lastDrawnX = r;
        lastDrawnY = c;
        currentDrawingLine = EntryColor(drawnLines[r][c]);
    } else if (drawnLines[r][c].empty() && nodeCell && currentDrawingLine.empty()) {
        // Start the node's colour anew here.
        currentDrawingLine = nodeColor;
        // The cell now holds the entry "<colour>,1", so DrawLine is not reached for it below. The
        // ShouldRestartLine call that follows finds it on its path and sets lastDrawnX and
        // lastDrawnY.
        RestartLine(r, c);
    }
    if (currentDrawingLine.empty()) return;
    // Other colours' nodes block a path.
    if (!plainCell && !(nodeCell && nodeColor == currentDrawingLine)) return;

    const int p = PathIndex(currentDrawingLine);
    if (p < 0) return;
    // On the path's own cell this shortens the path to that cell, whose entry stays, so nothing is
    // drawn. On another colour's cell the cut empties the entry, and the drawing step below can
    // take the cell over in the same call.
    if (!drawnLines[r][c].empty() && ShouldRestartLine(r, c, p)) RestartLine(r, c);

    // -2 is at least two away from any grid index, so if the last coordinate cannot be parsed no
    // cell counts as its neighbour.
    int lastRow = -2, lastColumn = -2;
    if (!lineCoords[p].empty()) ParseCoord(lineCoords[p].back(), lastRow, lastColumn);
    const bool nextToEnd = lineCoords[p].empty() || SharesSide(r, c, lastRow, lastColumn);
    // A completed path takes no further cells until a cut has made it incomplete again.
    if (drawnLines[r][c].empty() && nextToEnd && !isLineCompleted[p]) DrawLine(r, c, p);
}

// True when the cell lies on path p, or when it belongs to another colour, touches the last drawn
// cell and path p is still incomplete. A true result also moves lastDrawnX and lastDrawnY to this
// cell, so this is more than a query.
bool MiniGameConnectLines::ShouldRestartLine(int x, int y, int p) {
    if (!InGrid(x, y) || p < 0 || p >= static_cast<int>(lineCoords.size())) return false;
    const std::vector<std::string>& path = lineCoords[p];
    const bool onPath = std::find(path.begin(), path.end(), CoordText(x, y)) != path.end();
    const bool cutsAnother = !path.empty() && EntryColor(drawnLines[x][y]) != currentDrawingLine &&
                             SharesSide(x, y, lastDrawnX, lastDrawnY) && !CheckIfLineCompleted(p);
    if (!onPath && !cutsAnother) return false;
    lastDrawnX = x;
    lastDrawnY = y;
    return true;
}

// Works in two ways, chosen by the cell's entry: an empty one starts the current colour afresh
// here, a filled one cuts the path that owns the cell. The sweeps use the row count for both axes,
// so the grid has to be square.
void MiniGameConnectLines::RestartLine(int x, int y) {
    if (!InGrid(x, y)) return;
    const std::string entry = drawnLines[x][y];
    const int size = static_cast<int>(playMatrix.size());

    if (entry.empty()) {
        // A start at a node: the colour's old path goes, the new one is this cell alone.
        const int p = PathIndex(currentDrawingLine);
        if (p < 0) return;
        lineCoords[p] = {CoordText(x, y)};
        drawnLines[x][y] = currentDrawingLine + ",1";
        isLineCompleted[p] = false;
        for (int i = 0; i < size; ++i)
            for (int j = 0; j < size; ++j)
                if ((i != x || j != y) && EntryColor(drawnLines[i][j]) == currentDrawingLine) {
                    drawnLines[i][j].clear();
                    ResetSegment(i, j);
                }
        return;
    }

    const std::string color = EntryColor(entry);
    const int q = PathIndex(color);
    if (q < 0) return;
    int keep = EntryPosition(entry);
    if (color != currentDrawingLine) {
        // Another colour's path is cut: it loses this cell and everything after it.
        PlayPuzzleSound(false);
        keep -= 1;
    }
    // resize needs this range: a negative count would turn into a huge size, and one beyond the
    // path would append empty coordinates.
    keep = std::clamp(keep, 0, static_cast<int>(lineCoords[q].size()));
    lineCoords[q].resize(keep);
    // The cut may have removed the second node, so completion is counted again.
    isLineCompleted[q] = CheckIfLineCompleted(q);
    for (int i = 0; i < size; ++i)
        for (int j = 0; j < size; ++j) {
            if (EntryColor(drawnLines[i][j]) != color) continue;
            const int position = EntryPosition(drawnLines[i][j]);
            // Cutting red at its own "red,3" keeps 3: cell 3 stays but its segment is pulled in,
            // and cells 4 onward are emptied. Red crossing "blue,3" keeps 2: blue's cell 2 loses
            // the segment that pointed at cell 3, and cells 3 onward are emptied.
            if (position >= keep) ResetSegment(i, j);
            if (position > keep) drawnLines[i][j].clear();
        }
}

// Appends a cell to path p. It does not check that the cell is free or adjacent; ClickOnElement
// has done so. The segment step comes first because it needs the old last cell, which push_back
// replaces.
void MiniGameConnectLines::DrawLine(int i, int j, int p) {
    if (!InGrid(i, j) || p < 0 || p >= static_cast<int>(lineCoords.size())) return;
    int r = 0, c = 0;
    if (!lineCoords[p].empty() && ParseCoord(lineCoords[p].back(), r, c) && InGrid(r, c)) {
        // The segment of the path's last cell reaches out to the new cell.
        if (engine::LineRenderer* line = SegmentLine(r, c)) {
            const engine::Color32 pathColor = colors[nodes[p]];
            line->startColor = pathColor;
            line->endColor = pathColor;
            // The offset is relative to the previous cell: from (2,3) to (2,4) it is
            // (kSegmentStep, 0), and from (2,3) to (3,3) it is (0, -kSegmentStep), as a higher row
            // means a lower y.
            line->SetPosition(1, engine::Vector3((j - c) * kSegmentStep, (i - r) * -kSegmentStep, 0));
        }
    }
    lineCoords[p].push_back(CoordText(i, j));
    // The size is read after push_back, which makes the position 1-based: the first cell gets 1.
    drawnLines[i][j] = engine::Concat(nodes[p], ",", static_cast<int>(lineCoords[p].size()));
    isLineCompleted[p] = CheckIfLineCompleted(p);
    lastDrawnX = i;
    lastDrawnY = j;
}

// A path is complete when it holds exactly two node cells. Colours are not compared, because
// ClickOnElement lets a path enter only nodes of its own colour.
bool MiniGameConnectLines::CheckIfLineCompleted(int p) {
    if (p < 0 || p >= static_cast<int>(lineCoords.size())) return false;
    int nodeCells = 0;
    for (const std::string& coord : lineCoords[p]) {
        int r = 0, c = 0;
        if (ParseCoord(coord, r, c) && InGrid(r, c) && IsNodeCell(r, c)) ++nodeCells;
    }
    return nodeCells == 2;
}

void MiniGameConnectLines::PlayPuzzleSound(bool completeLine) {
    SoundManagerConnectLines* sounds = SoundManagerConnectLines::Instance();
    if (!sounds) {
        engine::Debug::LogWarning("MiniGameConnectLines: no SoundManagerConnectLines in the scene");
        return;
    }
    // StopAndPlay_Sound starts the clip over, so a second cut soon after the first is heard again.
    sounds->StopAndPlay_Sound(completeLine ? sounds->flowCompleteLine.get() : sounds->flowBreakLine.get());
}

}  // namespace connectlines
