#include "dressup/DressUpLogic.h"
#include "scenes/dressup/DressUpCatalogues.h"
#include "scenes/dressup/DressUpSceneBuilder.h"
#include "scenes/dressup/DressUpScenes.h"
#include "scenes/kit/art/Palette.h"

namespace scenes {

void BuildDressUpGirlScene() {
    using ::dressup::CharacterStruct;
    using ::dressup::DressUpLogic;
    const auto catalogue = dressup::GirlCatalogue();
    dressup::BuildDressUpScene({
        art::dressup::Figure::Girl,
        art::palette::FromBytes(245, 215, 230),
        "Dress the girls!",
        {"CharacterGirl", "CharacterGirl2"},
        {
            {"Dresses", "ShowDresses", &DressUpLogic::categoryDressAnimator, &DressUpLogic::categoryDressButton,
             catalogue->dresses.size(), catalogue->dresses.front().icon},
            {"Hats", "ShowHairs", &DressUpLogic::categoryHairAnimator, &DressUpLogic::categoryHairButton,
             catalogue->hats.size(), catalogue->hats.front().icon},
            {"Bracelets", "ShowBags", &DressUpLogic::categoryBagAnimator, &DressUpLogic::categoryBagButton,
             catalogue->bracelets.size(), catalogue->bracelets.front().icon},
            {"Shoes", "ShowShoes", &DressUpLogic::categoryShoesAnimator, &DressUpLogic::categoryShoesButton,
             catalogue->shoes.size(), catalogue->shoes.front().icon},
        },
        {
            {"Dress", &CharacterStruct::dress, catalogue->dresses.front().sprite},
            {"Shoes", &CharacterStruct::shoeRight, catalogue->shoes.front().sprite},
            {"Bracelet", &CharacterStruct::PamPamRight, catalogue->bracelets.front().sprite},
            {"Hat", &CharacterStruct::frontHair, catalogue->hats.front().sprite},
        },
        [catalogue](DressUpLogic& logic) { logic.girlData = catalogue; },
    });
}

}  // namespace scenes
