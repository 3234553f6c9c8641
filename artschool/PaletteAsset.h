#pragma once

#include <vector>

#include "engine/math/Color.h"

namespace artschool {

// One palette of the colour menu: entry k colours shade k of the shade row.
struct PaletteAsset {
    std::vector<engine::Color> color;
};

}  // namespace artschool
