/*
 * Looks up a stored clothes choice in its catalogue list.
 */
#include "dressup/ClothesSlots.h"

#include "engine/platform/Settings.h"

namespace dressup {

const DressUpItem* StoredChoice(const ClothesList& list, const std::string& key) {
    // Without this test the default 0 would select the first entry.
    if (!engine::Settings::HasKey(key)) return nullptr;
    return EntryAt(list, engine::Settings::GetInt(key, 0), key);
}

}  // namespace dressup
