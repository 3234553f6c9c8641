/*
 * Unlocks the girls' catalogue, pairing each list with the settings key of its unlocked positions.
 */
#include "dressup/DressUpDataGirl.h"

namespace dressup {

void DressUpDataGirl::Initialize() {
    ApplyUnlockList(hats, kHatsUnlocked);
    ApplyUnlockList(dresses, kDressesUnlocked);
    ApplyUnlockList(bracelets, kBraceletsUnlocked);
    ApplyUnlockList(shoes, kShoesUnlocked);
}

}  // namespace dressup
