#pragma once

#include <array>

#include "engine/math/Color.h"
#include "scenes/kit/art/Palette.h"

namespace scenes::doctor {

// The patients of the waiting room, in the order of the level file's ids (patient i is level i + 1).
struct Patient {
    const char* name;
    engine::Color skin;
    engine::Color hair;
    engine::Color shirt;
};

inline constexpr std::array<Patient, 3> kPatients{{
    {"Mia", art::palette::FromBytes(250, 215, 180), art::palette::FromBytes(120, 70, 40), art::palette::Pink},
    {"Leo", art::palette::FromBytes(200, 150, 110), art::palette::FromBytes(40, 30, 30), art::palette::Blue},
    {"Ada", art::palette::FromBytes(240, 200, 160), art::palette::FromBytes(230, 180, 60), art::palette::Green},
}};

}  // namespace scenes::doctor
