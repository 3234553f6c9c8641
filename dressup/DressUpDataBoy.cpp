/*
 * Clears locks in each boys' list from that list's own settings key; it sets none.
 */
#include "dressup/DressUpDataBoy.h"

namespace dressup {

void DressUpDataBoy::Initialize() {
    ApplyUnlockList(hats, kHatsUnlocked);
    ApplyUnlockList(hoodies, kHoodiesUnlocked);
    ApplyUnlockList(pants, kPantsUnlocked);
    ApplyUnlockList(shoes, kShoesUnlocked);
}

}  // namespace dressup
