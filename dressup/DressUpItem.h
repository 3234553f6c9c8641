#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class Sprite;
}

namespace dressup {

// One entry of a clothes catalogue.
struct DressUpItem {
    // Needs a rewarded video before it can be worn.
    bool locked = false;
    // Shown on the item's button.
    std::shared_ptr<engine::Sprite> icon;
    // Put on the character.
    std::shared_ptr<engine::Sprite> sprite;
};

using ClothesList = std::vector<DressUpItem>;

// Clears the lock of every entry that the unlock list under `key` holds. An entry beyond the list (a
// catalogue that shrank) is logged and skipped.
void ApplyUnlockList(ClothesList& list, std::string_view key);

// Entry `index` of `list`, or nullptr (logged with `key`, where the index came from) when there is none.
const DressUpItem* EntryAt(const ClothesList& list, int index, std::string_view key);

}  // namespace dressup
