#pragma once

#include <array>
#include <string>

#include "dressup/CharacterStruct.h"
#include "dressup/DressUpDataBoy.h"
#include "dressup/DressUpDataGirl.h"

namespace dressup {

// The categories of the dress-up panels.
enum Category { kNoCategory = 0, kHair, kDress, kShirt, kPants, kHeadWear, kBag, kShoes };

// One of the four clothes of a character that are chosen and stored: the panel that offers them, the
// catalogue list, the image that wears them and their settings keys.
template <class Data>
struct ClothesSlot {
    Category category;
    // The chosen-item key is "Girl" or "Boy", the character slot ("1" or "2"), then this word: "Girl1Dress".
    const char* keyWord;
    const char* unlockKey;
    ClothesList Data::*list;
    engine::Ref<engine::Image> CharacterStruct::*image;
};

inline constexpr std::array<ClothesSlot<DressUpDataGirl>, 4> kGirlSlots{{
    {kDress, "Dress", DressUpDataGirl::kDressesUnlocked, &DressUpDataGirl::dresses, &CharacterStruct::dress},
    {kHair, "Hat", DressUpDataGirl::kHatsUnlocked, &DressUpDataGirl::hats, &CharacterStruct::frontHair},
    {kBag, "Bracelet", DressUpDataGirl::kBraceletsUnlocked, &DressUpDataGirl::bracelets, &CharacterStruct::PamPamRight},
    {kShoes, "Shoes", DressUpDataGirl::kShoesUnlocked, &DressUpDataGirl::shoes, &CharacterStruct::shoeRight},
}};

inline constexpr std::array<ClothesSlot<DressUpDataBoy>, 4> kBoySlots{{
    {kPants, "Pants", DressUpDataBoy::kPantsUnlocked, &DressUpDataBoy::pants, &CharacterStruct::pants},
    {kHair, "Hat", DressUpDataBoy::kHatsUnlocked, &DressUpDataBoy::hats, &CharacterStruct::frontHair},
    {kShirt, "Hoodie", DressUpDataBoy::kHoodiesUnlocked, &DressUpDataBoy::hoodies, &CharacterStruct::shirt},
    {kShoes, "Shoes", DressUpDataBoy::kShoesUnlocked, &DressUpDataBoy::shoes, &CharacterStruct::shoeRight},
}};

inline std::string ChoiceKey(bool girl, bool firstSlot, const char* keyWord) {
    return std::string(girl ? "Girl" : "Boy") + (firstSlot ? "1" : "2") + keyWord;
}

// The entry stored under `key`; nullptr when the key is absent or names no entry (logged).
const DressUpItem* StoredChoice(const ClothesList& list, const std::string& key);

}  // namespace dressup
