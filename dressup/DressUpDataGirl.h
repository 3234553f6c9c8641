#pragma once

#include "dressup/DressUpItem.h"

namespace dressup {

// The girls' clothes catalogue (scene data). Copied by each character that uses it, so that unlocking
// changes the copy only.
struct DressUpDataGirl {
    static constexpr const char* kHatsUnlocked = "GirlHatsUnlocked";
    static constexpr const char* kDressesUnlocked = "GirlDresses";
    static constexpr const char* kBraceletsUnlocked = "GirlBraceletsUnlocked";
    static constexpr const char* kShoesUnlocked = "GirlShoesUnlocked";

    ClothesList hats;
    ClothesList dresses;
    ClothesList bracelets;
    ClothesList shoes;

    // Clears the locks that the stored unlock lists hold.
    void Initialize();
};

}  // namespace dressup
