#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "dressup/DressUpDataBoy.h"
#include "dressup/DressUpDataGirl.h"

// The clothes catalogues of the dress-up scenes (scene data): what each list offers and which entries start
// locked.
namespace scenes::dressup {

std::shared_ptr<::dressup::DressUpDataBoy> BoyCatalogue();
std::shared_ptr<::dressup::DressUpDataGirl> GirlCatalogue();

// The pictures and icons of every entry of a catalogue, each drawn alone, for a scene to draw together
// (art::DrawTogether) before it takes the catalogue.
std::vector<std::function<void()>> BoyCataloguePictureDraws();
std::vector<std::function<void()>> GirlCataloguePictureDraws();

}  // namespace scenes::dressup
