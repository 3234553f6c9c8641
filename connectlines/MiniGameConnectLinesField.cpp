// Building and clearing the connect-lines grid: cells, segments and nodes copied from their templates.
#include <string>

#include "connectlines/ConnectLinesColors.h"
#include "connectlines/MiniGameConnectLines.h"
#include "engine/core/Instantiate.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Settings.h"
#include "engine/render/LineRenderer.h"

namespace connectlines {

namespace {

// A copy of a template, active, as the last child of `parent` at a local position, unrotated.
engine::GameObject* PlaceCopy(const engine::GameObject* original, engine::Transform* parent, engine::Vector3 local,
                              std::string name) {
    engine::GameObject* copy = engine::Instantiate(original, parent);
    // Callers handle a null result: CreatePlayField leaves the grid entry empty, and CreateLine
    // leaves the cell without a segment.
    if (!copy) return nullptr;
    copy->SetActive(true);
    copy->transform()->SetLocalPosition(local);
    copy->transform()->SetLocalRotation(engine::Quaternion::identity());
    copy->name = std::move(name);
    return copy;
}

}  // namespace

// Rebuilds the tables from the scene's template lists. All seven colours get a path colour, but
// only those with a template index get nodes. Red has index 4, so a list of four templates leaves
// red out, and TemplatesReady then reports it.
void MiniGameConnectLines::FillColorTables() {
    colors.clear();
    nodeColors.clear();
    endNodeColors.clear();
    for (const ConnectLinesColor& entry : kConnectLinesColors) {
        const std::string name(entry.name);
        colors[name] = entry.pathColor;
        if (entry.nodeTemplate < 0) continue;
        const size_t index = static_cast<size_t>(entry.nodeTemplate);
        if (index < startNodes.size()) nodeColors[name] = startNodes[index];
        if (index < endNodes.size()) endNodeColors[name] = endNodes[index];
    }
}

// Gathers everything that is absent into one error line instead of stopping at the first gap. It
// needs FillColorTables to have run, and it asks for the nodes of all five colours even if the
// level uses fewer.
bool MiniGameConnectLines::TemplatesReady() {
    std::string missing;
    if (!MatrixHolder) missing += " MatrixHolder";
    if (!matrixElement)
        missing += " the cell template";
    else if (matrixElement->transform()->childCount() != 1)
        missing += " a cell template with exactly one child";
    if (!connectLine) missing += " connectLine";
    for (const std::string_view color : ConnectLinesLevelFile::kNodeColors) {
        const std::string name(color);
        // Looking up an unknown name adds an empty reference, which then counts as missing.
        if (!nodeColors[name]) missing += engine::Concat(" the ", name, " start node");
        if (!endNodeColors[name]) missing += engine::Concat(" the ", name, " end node");
    }
    if (missing.empty()) return true;
    engine::Debug::LogError(engine::Concat("MiniGameConnectLines: the scene lacks", missing));
    return false;
}

// Whatever can make this return false is tested before the new level's state is touched, so a
// failure leaves an empty field and an unchanged unlock record.
bool MiniGameConnectLines::CreatePlayField() {
    engine::Debug::Log("NEW LEVEL ", currentLevel);
    // A level is only ever built on an empty play field.
    if (!playMatrix.empty()) DestroyPlayField();
    const LevelReading reading = ConnectLinesLevelFile::ReadLevel(levelSettings, currentLevel);
    if (!reading.Ok() || !TemplatesReady()) return false;

    // Recorded on reaching a level, not on solving it, and only once the level is known to be
    // playable. Replaying an earlier level never lowers the record.
    if (currentLevel > lastUnlockedLevel) {
        lastUnlockedLevel = currentLevel;
        engine::Settings::SetInt(kUnlockedLevelKey, lastUnlockedLevel);
        engine::Settings::Save();
    }

    level_ = reading.level;
    const int n = level_.matrixSize;
    matrixSize = n;
    playMatrix.assign(n, std::vector<engine::Ref<engine::GameObject>>(n));
    lines.assign(n, std::vector<engine::Ref<engine::GameObject>>(n));
    drawnLines.assign(n, std::vector<std::string>(n));
    nodes.clear();
    lineCoords.clear();
    isLineCompleted.clear();

    const float side = static_cast<float>(n);
    // The cells share a fixed width of 3.75: side 5 gives a step of 0.75 and a scale of 0.6, side
    // 9 about 0.417 and 0.333. Step over scale is 1.25 for every side, and kSegmentStep relies on
    // that ratio.
    sizeIncrement = 3.75f / side;
    elementScale = 3.0f / side;
    // Puts the first column half a step inside the left edge at -1.875: x is -1.5 for side 5 and
    // about -1.667 for side 9, so the columns stay centred on 0.
    defaultPosX = (side - 5) * -0.75f / (2 * side) - 1.5f;
    defaultPosY = (side - 5) * 0.7f / (2 * side) + 1.4f;

    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            // Columns run to the right and rows downwards, so y falls as i grows: with side 5,
            // cell 2,3 lies at x 0.75 and y -0.1.
            const engine::Vector3 place(defaultPosX + sizeIncrement * j, defaultPosY - sizeIncrement * i, -0.1f);
            engine::GameObject* cell = PlaceCopy(matrixElement.get(), MatrixHolder->transform(), place,
                                                 engine::Concat("MatrixElement_", i, "_", j));
            if (!cell) continue;
            cell->transform()->SetLocalScale({elementScale, elementScale, elementScale});
            // Stored before CreateLine runs, which takes the segment's parent from this entry and
            // does nothing when it is empty.
            playMatrix[i][j] = cell;
            CreateLine(i, j);
        }
    // Comes after all the cells, because the nodes become their children and shrink with their
    // scale.
    FillPlayField();
    return true;
}

void MiniGameConnectLines::CreateLine(int i, int j) {
    if (!InGrid(i, j) || !playMatrix[i][j] || !connectLine) return;
    engine::GameObject* segment =
        PlaceCopy(connectLine.get(), playMatrix[i][j]->transform(), {0, 0, -0.2f}, "ConnectLine");
    if (!segment) return;
    lines[i][j] = segment;
    engine::LineRenderer* line = segment->GetComponent<engine::LineRenderer>();
    if (!line) {
        engine::Debug::LogWarning("MiniGameConnectLines: the connectLine template draws no line");
        return;
    }
    line->SetPositionCount(2);
    // Both points start at the cell's centre, so the segment has no length yet.
    line->SetPosition(0, engine::Vector3::zero());
    line->SetPosition(1, engine::Vector3::zero());
    // Follows the grid step: 0.52 * 0.75 * 4 / 3 is 0.52 for side 5 and about 0.289 for side 9.
    // The product is a float before the division, so 4 / 3 is not cut to 1.
    line->startWidth = sizeScale * sizeIncrement * 4 / 3;
    line->endWidth = line->startWidth;
}

// Places the nodes in document order. A colour not seen before gets its start node and a new path;
// its second node finds the path and becomes the end node. For blue, red, blue the paths are blue
// 0 and red 1.
void MiniGameConnectLines::FillPlayField() {
    for (const ConnectLinesNode& node : level_.nodes) {
        if (!InGrid(node.row, node.column) || !playMatrix[node.row][node.column]) continue;
        const bool known = PathIndex(node.color) >= 0;
        const engine::Ref<engine::GameObject>& original = known ? endNodeColors[node.color] : nodeColors[node.color];
        PlaceCopy(original.get(), playMatrix[node.row][node.column]->transform(), {0, 0, -0.3f}, node.color + "_Node");
        if (!known) {
            // These three lists grow together, so one path index fits them all.
            nodes.push_back(node.color);
            lineCoords.emplace_back();
            isLineCompleted.push_back(false);
        }
    }
}

void MiniGameConnectLines::DestroyPlayField() {
    // Segments and nodes go with their cells.
    for (const auto& row : playMatrix)
        for (const engine::Ref<engine::GameObject>& cell : row)
            if (cell) engine::Object::Destroy(cell.get());
    // The emptied playMatrix tells FinishDrawing and CreatePlayField that there is no grid. The
    // other tables refer to the same cells and paths, so they are cleared with it.
    playMatrix.clear();
    lines.clear();
    drawnLines.clear();
    nodes.clear();
    lineCoords.clear();
    isLineCompleted.clear();
}

}  // namespace connectlines
