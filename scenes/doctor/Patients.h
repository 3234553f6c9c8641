#pragma once

#include <array>

#include "scenes/kit/art/Character.h"
#include "scenes/kit/art/Palette.h"

namespace scenes::doctor {

// The patients of the waiting room, in the order of the level file's ids (patient i is level i + 1), each
// with a look of their own.
struct Patient {
    const char* name;
    art::CharacterLook look;
};

inline constexpr std::array<Patient, 3> kPatients{{
    {"Mia",
     {.skin = art::skin::Peach,
      .hair = art::palette::FromBytes(120, 70, 40),
      .hairStyle = art::CharacterLook::Hair::Pigtails,
      .top = art::palette::Pink,
      .bottom = art::palette::Purple,
      .legs = art::CharacterLook::Legs::Skirt,
      .shoes = art::palette::Red}},
    {"Leo",
     {.skin = art::skin::Brown,
      .hair = art::palette::FromBytes(40, 30, 30),
      .hairStyle = art::CharacterLook::Hair::Curly,
      .top = art::palette::Blue,
      .bottom = art::palette::FromBytes(90, 90, 110),
      .legs = art::CharacterLook::Legs::Trousers,
      .shoes = art::palette::Ink}},
    {"Ada",
     {.skin = art::skin::Light,
      .hair = art::palette::FromBytes(230, 180, 60),
      .hairStyle = art::CharacterLook::Hair::Long,
      .top = art::palette::Green,
      .bottom = art::palette::Blue,
      .legs = art::CharacterLook::Legs::Shorts,
      .shoes = art::palette::Orange}},
}};

}  // namespace scenes::doctor
