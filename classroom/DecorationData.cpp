/*
 * Applies the player's stored unlock lists to the catalogue, one key for each kind of decoration.
 */
#include "classroom/DecorationData.h"

#include "engine/platform/Debug.h"
#include "shell/UnlockList.h"

namespace classroom {

namespace {
// Locks are only cleared here, so a position stored twice does no harm; one outside the list, such
// as 7 of 5 items, is logged and skipped.
void Unlock(const char* key, std::vector<DecorationItem>& items) {
    for (int position : shell::UnlockList::Read(key)) {
        if (position >= 0 && position < static_cast<int>(items.size()))
            items[position].locked = false;
        else
            engine::Debug::LogWarning(engine::Concat("DecorationData: \"", key, "\" holds ", position,
                                                     ", which the catalogue does not have; skipped"));
    }
}
}  // namespace

void DecorationData::Initialize() {
    Unlock("WallsUnlocked", walls);
    Unlock("BenchesUnlocked", benches);
    Unlock("ChairsUnlocked", chairs);
    Unlock("BoardsUnlocked", boards);
    Unlock("ShelvesUnlocked", shelves);
}

}  // namespace classroom
