#pragma once

#include <memory>

#include "dressup/DressUpDataBoy.h"
#include "dressup/DressUpDataGirl.h"

// The clothes catalogues of the dress-up scenes (scene data): what each list offers and which entries start
// locked.
namespace scenes::dressup {

std::shared_ptr<::dressup::DressUpDataBoy> BoyCatalogue();
std::shared_ptr<::dressup::DressUpDataGirl> GirlCatalogue();

}  // namespace scenes::dressup
