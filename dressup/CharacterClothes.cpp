/*
 * Dresses a character from the settings: for each slot of the girl or boy table it finds the
 * stored item and puts its sprite on the slot's image.
 */
#include "dressup/CharacterClothes.h"

#include "dressup/ClothesSlots.h"

namespace dressup {

namespace {

template <class Data, size_t N>
void WearStored(CharacterStruct& character, const Data& data, const std::array<ClothesSlot<Data>, N>& slots, bool girl,
                bool firstSlot) {
    for (const ClothesSlot<Data>& slot : slots) {
        // The slot holds member pointers, so one loop serves both catalogues; a new kind of
        // clothing needs a table entry, not code here.
        const engine::Ref<engine::Image>& image = character.*slot.image;
        const DressUpItem* item = StoredChoice(data.*slot.list, ChoiceKey(girl, firstSlot, slot.keyWord));
        if (image && item) image->SetSprite(item->sprite);
    }
}

}  // namespace

void CharacterClothes::Start() { LoadClothes(); }

void CharacterClothes::LoadClothes() {
    if (girl && girlData)
        WearStored(*this, *girlData, kGirlSlots, true, firstCharacter);
    else if (boyData)
        WearStored(*this, *boyData, kBoySlots, false, firstCharacter);
}

void CharacterClothes::RegisterMethods(engine::MethodRegistrar<CharacterClothes>& m) {
    m.Add("LoadClothes", &CharacterClothes::LoadClothes);
}

}  // namespace dressup
