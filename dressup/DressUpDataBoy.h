#pragma once

#include "dressup/DressUpItem.h"

namespace dressup {

// The boys' clothes catalogue (scene data). Copied by each character that uses it, so that unlocking
// changes the copy only.
struct DressUpDataBoy {
    static constexpr const char* kHatsUnlocked = "BoyHatsUnlocked";
    static constexpr const char* kHoodiesUnlocked = "BoyShirtsUnlocked";
    static constexpr const char* kPantsUnlocked = "BoyPantsUnlocked";
    static constexpr const char* kShoesUnlocked = "BoyShoesUnlocked";

    ClothesList hats;
    ClothesList hoodies;
    ClothesList pants;
    ClothesList shoes;

    // Clears the locks that the stored unlock lists hold.
    void Initialize();
};

}  // namespace dressup
