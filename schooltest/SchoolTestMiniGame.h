#pragma once

namespace schooltest {

// The three games a child of the school test can be given, in the order the turns cycle through them.
enum class SchoolTestMiniGame { FindTheDifference = 0, MatchTheColor = 1, Puzzle = 2 };

}  // namespace schooltest
