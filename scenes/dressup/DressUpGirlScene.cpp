/*
 * Builds the dress-up scene with the two girls, from pictures through catalogue to the shared
 * builder. Its description pairs four category rows with the lists for dresses, hats, bracelets
 * and shoes, and a second list names the first garment of each. The closing callback gives the
 * logic the very catalogue those rows point into.
 */
#include "dressup/DressUpLogic.h"
#include "scenes/dressup/DressUpCatalogues.h"
#include "scenes/dressup/DressUpSceneBuilder.h"
#include "scenes/dressup/DressUpScenes.h"
#include "scenes/kit/art/Palette.h"

namespace scenes {

void BuildDressUpGirlScene() {
    using ::dressup::CharacterStruct;
    using ::dressup::DressUpLogic;
    // One value serves both calls below, since the room's picture is keyed by its wall colour.
    const engine::Color wall = art::palette::FromBytes(245, 215, 230);
    dressup::DrawDressUpPictures(art::dressup::Figure::Girl, wall, dressup::GirlCataloguePictureDraws());
    const auto catalogue = dressup::GirlCatalogue();
    // Bracelets go through the bag category's animator and button and belong to PamPamRight, while
    // hats belong to frontHair. A row's list and member must match its garment in the second list.
    dressup::BuildDressUpScene({
        art::dressup::Figure::Girl,
        wall,
        "Dress the girls!",
        {"CharacterGirl", "CharacterGirl2"},
        {
            {"Dresses", "ShowDresses", &DressUpLogic::categoryDressAnimator, &DressUpLogic::categoryDressButton,
             &catalogue->dresses, &CharacterStruct::dress},
            {"Hats", "ShowHairs", &DressUpLogic::categoryHairAnimator, &DressUpLogic::categoryHairButton,
             &catalogue->hats, &CharacterStruct::frontHair},
            {"Bracelets", "ShowBags", &DressUpLogic::categoryBagAnimator, &DressUpLogic::categoryBagButton,
             &catalogue->bracelets, &CharacterStruct::PamPamRight},
            {"Shoes", "ShowShoes", &DressUpLogic::categoryShoesAnimator, &DressUpLogic::categoryShoesButton,
             &catalogue->shoes, &CharacterStruct::shoeRight},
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
