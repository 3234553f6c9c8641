#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace connectlines {

// One node element of a level: its colour (the element's name) and its cell, 0-based from the top left.
struct ConnectLinesNode {
    std::string color;
    int row = 0;
    int column = 0;
};

// A level as the file writes it: the grid's side and the nodes in document order. The first node of a
// colour is its start node, the second its end node.
struct ConnectLinesLevel {
    int matrixSize = 0;
    std::vector<ConnectLinesNode> nodes;
};

enum class LevelFault {
    None,
    NotXml,
    MissingLevel,
    BadMatrixSize,
    UnknownColor,
    MalformedCell,
    NodeOutsideGrid,
    NodesOnOneCell,
    ColorNotTwice,
    NoNodes,
};

struct LevelReading {
    LevelFault fault = LevelFault::None;
    // The number of the root's child elements; 0 when the text is not XML.
    int maxLevel = 0;
    // Filled only when fault is None.
    ConnectLinesLevel level;

    bool Ok() const { return fault == LevelFault::None; }
};

// Reads the connect-lines level file "XML/Level Settings/ConnectLinesLevelSettings":
//
//   <levels>                       root, any name; its child element count is the number of levels
//     <level0>                     level i is the first root child named "level" + i
//       <matrixSize>5</matrixSize> the grid's side
//       <blue>0,0</blue>           a node: the colour's name, text "row,column"
//       <blue>4,2</blue>
//       ...
//
// Only the five colours that have node pictures may be used, each exactly twice, every node on its own
// cell inside the grid. A level that breaks a rule is refused with one error line naming the level and
// the fault; the caller then has no grid to build.
class ConnectLinesLevelFile {
public:
    static constexpr std::string_view kResourcePath = "XML/Level Settings/ConnectLinesLevelSettings";
    // The colours that have node pictures, at the index of their start- and end-node templates.
    static constexpr std::array<std::string_view, 5> kNodeColors = {"green", "purple", "orange", "blue", "red"};
    // The grid always fills the same square, so its cells shrink with the side; past this side they get
    // too small for a child's finger, and five colours make long snakes of the paths.
    static constexpr int kLargestMatrixSize = 9;

    // Reads level levelIndex (0-based, the element "level" + levelIndex) of the file's text.
    static LevelReading ReadLevel(std::string_view text, int levelIndex);
    // The number of levels (the root's child elements); 0 with an error line when the text is not XML or
    // its root holds no level.
    static int CountLevels(std::string_view text);
};

}  // namespace connectlines
