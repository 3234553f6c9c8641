/*
 * Builds the dress-up scene with the two boys. It has the pictures drawn, takes the boy catalogue
 * and hands the shared builder one description of the whole scene. That description ties each
 * category's animator and button in DressUpLogic to a catalogue list and to the CharacterStruct
 * member the garment belongs to.
 */
#include "dressup/DressUpLogic.h"
#include "scenes/dressup/DressUpCatalogues.h"
#include "scenes/dressup/DressUpSceneBuilder.h"
#include "scenes/dressup/DressUpScenes.h"
#include "scenes/kit/art/Palette.h"

namespace scenes {

void BuildDressUpBoyScene() {
    using ::dressup::CharacterStruct;
    using ::dressup::DressUpLogic;
    const engine::Color wall = art::palette::FromBytes(200, 230, 200);
    // This comes before BoyCatalogue(), which asks for the same icons and pictures by the same
    // keys.
    dressup::DrawDressUpPictures(art::dressup::Figure::Boy, wall, dressup::BoyCataloguePictureDraws());
    const auto catalogue = dressup::BoyCatalogue();
    // The rows hold addresses of lists inside the catalogue, and the callback's shared_ptr copy
    // keeps it alive. front() needs every list to have an entry.
    dressup::BuildDressUpScene({
        art::dressup::Figure::Boy,
        wall,
        "Dress the boys!",
        {"CharacterBoy", "CharacterBoy2"},
        {
            {"Shirts", "ShowShirts", &DressUpLogic::categoryShirtAnimator, &DressUpLogic::categoryShirtButton,
             &catalogue->hoodies, &CharacterStruct::shirt},
            {"Pants", "ShowPants", &DressUpLogic::categoryPantsAnimator, &DressUpLogic::categoryPantsButton,
             &catalogue->pants, &CharacterStruct::pants},
            {"Caps", "ShowHairs", &DressUpLogic::categoryHairAnimator, &DressUpLogic::categoryHairButton,
             &catalogue->hats, &CharacterStruct::frontHair},
            {"Shoes", "ShowShoes", &DressUpLogic::categoryShoesAnimator, &DressUpLogic::categoryShoesButton,
             &catalogue->shoes, &CharacterStruct::shoeRight},
        },
        {
            {"Pants", &CharacterStruct::pants, catalogue->pants.front().sprite},
            {"Shirt", &CharacterStruct::shirt, catalogue->hoodies.front().sprite},
            {"Shoes", &CharacterStruct::shoeRight, catalogue->shoes.front().sprite},
            {"Cap", &CharacterStruct::frontHair, catalogue->hats.front().sprite},
        },
        [catalogue](DressUpLogic& logic) { logic.boyData = catalogue; },
    });
}

}  // namespace scenes
