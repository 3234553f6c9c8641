#pragma once

#include <memory>
#include <vector>

namespace engine {
class Sprite;
}

namespace classroom {

struct DecorationItem {
    // Needs a rewarded video.
    bool locked = false;
    std::shared_ptr<engine::Sprite> icon;
    std::shared_ptr<engine::Sprite> content;
    // The set number of benches and chairs ("Set" + index).
    int index = 0;
};

// The decoration catalogue (scene data). A list position identifies an item in the choice keys of walls,
// boards and shelves and in every unlock list.
struct DecorationData {
    std::vector<DecorationItem> walls;
    std::vector<DecorationItem> benches;
    std::vector<DecorationItem> chairs;
    std::vector<DecorationItem> boards;
    std::vector<DecorationItem> shelves;

    // Clears the lock of every item that the stored unlock lists hold.
    void Initialize();
};

}  // namespace classroom
