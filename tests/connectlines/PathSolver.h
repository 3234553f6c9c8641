#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "connectlines/ConnectLinesLevelFile.h"

namespace connectlines::testing {

using Cell = std::pair<int, int>;  // row, column
// One path per colour, in the order of the colours' first nodes, each from its start node to its end node.
using Paths = std::vector<std::vector<Cell>>;

// Finds paths that join every pair of nodes through side-sharing cells, never share a cell and together
// cover the whole grid; none when no such paths exist.
std::optional<Paths> SolveCoveringAllCells(const ConnectLinesLevel& level);

}  // namespace connectlines::testing
