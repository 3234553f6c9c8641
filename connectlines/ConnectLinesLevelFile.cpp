/*
 * Turns the level file's text into either one checked level or a single logged fault. Both public
 * methods parse the whole text again on each call and keep nothing in between; they share the
 * parsing and the counting, so their level counts agree. ReadLevel tests a node before it stores
 * it, which lets the later tests rely on the earlier ones, and leaves through Refuse as soon as
 * one rule fails.
 */
#include "connectlines/ConnectLinesLevelFile.h"

#include <algorithm>
#include <optional>

#include <pugixml.hpp>

#include "engine/platform/Debug.h"
#include "engine/platform/NumberText.h"

namespace connectlines {

namespace {

constexpr std::string_view kFileName = "ConnectLinesLevelSettings";

// "row,column" as two decimal integers.
std::optional<std::pair<int, int>> ParseCell(std::string_view text) {
    // Only the form is tested here: "4,2" gives row 4 and column 2, and text without a comma gives
    // nothing. ReadLevel compares the numbers with the grid's side.
    const size_t comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const std::optional<int> row = engine::ParseDecimalInt(text.substr(0, comma));
    const std::optional<int> column = engine::ParseDecimalInt(text.substr(comma + 1));
    if (!row || !column) return std::nullopt;
    return std::pair{*row, *column};
}

// The match is exact, so "Blue" fails, and so does "yellow", which has a path colour but no node
// pictures.
bool IsNodeColor(std::string_view name) {
    return std::find(ConnectLinesLevelFile::kNodeColors.begin(), ConnectLinesLevelFile::kNodeColors.end(), name) !=
           ConnectLinesLevelFile::kNodeColors.end();
}

// The returned node is only a handle into the document, so the caller's document must live as long
// as the node is used.
std::optional<pugi::xml_node> ParseRoot(pugi::xml_document& document, std::string_view text, std::string_view where) {
    const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
    const pugi::xml_node root = document.document_element();
    // pugixml can keep the part of a tree it read before an error, so a root element alone does
    // not prove that the text parsed.
    if (!parsed || !root) {
        engine::Debug::LogError(engine::Concat(where, ": not XML (", parsed.description(), " at offset ",
                                               static_cast<long long>(parsed.offset), ")"));
        return std::nullopt;
    }
    return root;
}

int CountChildElements(pugi::xml_node node) {
    int count = 0;
    // Stray text beside the elements is a node as well; counting it would raise the number of
    // levels.
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element) ++count;
    return count;
}

// The reading comes in by value and goes back with its maxLevel intact, while the nodes gathered
// so far are dropped, so a refused level cannot be half used.
LevelReading Refuse(LevelReading reading, LevelFault fault, std::string_view levelName, std::string_view what) {
    engine::Debug::LogError(engine::Concat(kFileName, " ", levelName, ": ", what));
    reading.fault = fault;
    reading.level = {};
    return reading;
}

std::string CellText(int row, int column) { return engine::Concat(row, ",", column); }

}  // namespace

// Counts elements whatever their names and checks none of them: a file with level0 and level2 has
// 2 levels, yet reading level 1 ends in MissingLevel.
int ConnectLinesLevelFile::CountLevels(std::string_view text) {
    pugi::xml_document document;
    const std::optional<pugi::xml_node> root = ParseRoot(document, text, kFileName);
    if (!root) return 0;
    const int count = CountChildElements(*root);
    if (count == 0) engine::Debug::LogError(engine::Concat(kFileName, ": the file has no levels"));
    return count;
}

LevelReading ConnectLinesLevelFile::ReadLevel(std::string_view text, int levelIndex) {
    const std::string levelName = engine::Concat("level", levelIndex);
    LevelReading reading;
    pugi::xml_document document;
    const std::optional<pugi::xml_node> root = ParseRoot(document, text, engine::Concat(kFileName, " ", levelName));
    if (!root) {
        reading.fault = LevelFault::NotXml;
        return reading;
    }
    // Set before the level is looked up, so that a refusal still carries the count.
    reading.maxLevel = CountChildElements(*root);

    // A second element of the same name is never read, though it adds to maxLevel.
    const pugi::xml_node levelNode = root->child(levelName.c_str());
    if (levelIndex < 0 || !levelNode)
        return Refuse(reading, LevelFault::MissingLevel, levelName,
                      engine::Concat("no such level in a file of ", reading.maxLevel, " levels"));

    const pugi::xml_node sizeNode = levelNode.child("matrixSize");
    const std::optional<int> size = sizeNode ? engine::ParseDecimalInt(sizeNode.text().get()) : std::nullopt;
    if (!size || *size < 2 || *size > kLargestMatrixSize)
        return Refuse(
            reading, LevelFault::BadMatrixSize, levelName,
            engine::Concat("matrixSize \"", sizeNode.text().get(), "\" is not a side from 2 to ", kLargestMatrixSize));
    reading.level.matrixSize = *size;

    for (pugi::xml_node element : levelNode.children()) {
        if (element.type() != pugi::node_element) continue;
        // This view points into the document, which ends with this call; the stored node therefore
        // gets its own string.
        const std::string_view color = element.name();
        // The size was found by name above, so it may stand anywhere among the nodes.
        if (color == "matrixSize") continue;
        if (!IsNodeColor(color))
            return Refuse(reading, LevelFault::UnknownColor, levelName,
                          engine::Concat("unknown node colour \"", color, "\""));
        const std::optional<std::pair<int, int>> cell = ParseCell(element.text().get());
        if (!cell)
            return Refuse(reading, LevelFault::MalformedCell, levelName,
                          engine::Concat(color, " node \"", element.text().get(), "\" is not a row,column"));
        const auto [row, column] = *cell;
        // With side 5 the last valid cell is 4,4, and 5,0 is refused. The grid code indexes its
        // tables with these numbers.
        if (row < 0 || row >= *size || column < 0 || column >= *size)
            return Refuse(
                reading, LevelFault::NodeOutsideGrid, levelName,
                engine::Concat(color, " node ", CellText(row, column), " is outside the ", *size, "x", *size, " grid"));
        for (const ConnectLinesNode& earlier : reading.level.nodes)
            if (earlier.row == row && earlier.column == column)
                return Refuse(
                    reading, LevelFault::NodesOnOneCell, levelName,
                    engine::Concat(color, " node and ", earlier.color, " node share cell ", CellText(row, column)));
        reading.level.nodes.push_back({std::string(color), row, column});
    }

    // Needed on its own, because the loop below would accept an empty list.
    if (reading.level.nodes.empty()) return Refuse(reading, LevelFault::NoNodes, levelName, "no nodes");
    for (const ConnectLinesNode& node : reading.level.nodes) {
        // Counted only after the whole level is read, since a colour's second node may stand
        // anywhere. FillPlayField depends on the exact pair: it gives the first node the start
        // picture and a later one the end picture.
        const auto count = std::count_if(reading.level.nodes.begin(), reading.level.nodes.end(),
                                         [&](const ConnectLinesNode& other) { return other.color == node.color; });
        if (count != 2)
            return Refuse(
                reading, LevelFault::ColorNotTwice, levelName,
                engine::Concat("colour \"", node.color, "\" has ", static_cast<int>(count), " nodes instead of 2"));
    }
    return reading;
}

}  // namespace connectlines
