/*
 * Matches stored positions against a clothes list, logging those beyond it instead of failing.
 */
#include "dressup/DressUpItem.h"

#include "engine/platform/Debug.h"
#include "shell/UnlockList.h"

namespace dressup {

void ApplyUnlockList(ClothesList& list, std::string_view key) {
    for (int position : shell::UnlockList::Read(key)) {
        // In a catalogue of 5 the last position is 4; a stored 5 is skipped and the remaining
        // positions still apply.
        if (position < static_cast<int>(list.size()))
            list[static_cast<size_t>(position)].locked = false;
        else
            engine::Debug::LogWarning(engine::Concat("Unlock list \"", key, "\": entry ", position,
                                                     " is beyond the catalogue of ", list.size(), "; skipped"));
    }
}

const DressUpItem* EntryAt(const ClothesList& list, int index, std::string_view key) {
    // The result points into the list itself, so it holds only while the list lives and is not
    // resized.
    if (index >= 0 && index < static_cast<int>(list.size())) return &list[static_cast<size_t>(index)];
    engine::Debug::LogWarning(
        engine::Concat("\"", key, "\": item ", index, " is not in the catalogue of ", list.size()));
    return nullptr;
}

}  // namespace dressup
