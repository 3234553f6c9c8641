#pragma once

#include <memory>
#include <vector>

namespace engine {
class Sprite;
}

namespace schooltest {

// One picture of the puzzle: the whole picture and its nine parts in slot order 1 to 9.
struct Puzzle {
    std::shared_ptr<engine::Sprite> fullImage;
    std::vector<std::shared_ptr<engine::Sprite>> parts;
};

// The puzzles a visit can pick from (scene data).
struct PuzzleData {
    std::vector<Puzzle> puzzles;
};

}  // namespace schooltest
