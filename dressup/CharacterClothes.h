#pragma once

#include <memory>

#include "dressup/CharacterStruct.h"
#include "dressup/DressUpDataBoy.h"
#include "dressup/DressUpDataGirl.h"
#include "engine/core/Behaviour.h"

namespace dressup {

// Shows the stored outfit of one character slot on a character placed in any scene. Only the images whose
// choice is stored change; locks play no part. Of the character's images it uses dress, pants, shirt,
// PamPamRight, frontHair and shoeRight.
class CharacterClothes : public engine::BehaviourOf<CharacterClothes>, public CharacterStruct {
public:
    std::shared_ptr<const DressUpDataGirl> girlData;
    std::shared_ptr<const DressUpDataBoy> boyData;
    // Slot 1 when set, slot 2 otherwise.
    bool firstCharacter = true;
    bool girl = false;

    void Start() override;

    void LoadClothes();

    static void RegisterMethods(engine::MethodRegistrar<CharacterClothes>& m);
};

}  // namespace dressup
