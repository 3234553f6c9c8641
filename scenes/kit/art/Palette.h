/*
 * Turns byte channels into the engine's float colours at compile time and names the results, so a
 * picture can pass them straight to a painter's fill calls.
 */
#pragma once

#include "engine/math/Color.h"

// The flat colours of the placeholder art, shared by every scene's pictures.
namespace scenes::art::palette {

// The default alpha of 255 divides to exactly 1.0f, the value Painter compares with to overwrite
// covered pixels instead of blending them. Arguments outside 0..255 are not clamped here.
constexpr engine::Color FromBytes(int r, int g, int b, int a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

constexpr engine::Color Sky = FromBytes(135, 206, 235);
constexpr engine::Color Grass = FromBytes(120, 190, 90);
constexpr engine::Color DarkGrass = FromBytes(80, 150, 70);
constexpr engine::Color Road = FromBytes(150, 150, 160);
constexpr engine::Color White = FromBytes(255, 255, 255);
constexpr engine::Color Ink = FromBytes(50, 50, 70);
constexpr engine::Color Red = FromBytes(230, 70, 70);
constexpr engine::Color DarkRed = FromBytes(160, 30, 40);
constexpr engine::Color Orange = FromBytes(250, 150, 50);
constexpr engine::Color Yellow = FromBytes(255, 210, 60);
constexpr engine::Color Green = FromBytes(70, 180, 90);
constexpr engine::Color Blue = FromBytes(60, 130, 220);
constexpr engine::Color Purple = FromBytes(150, 90, 200);
constexpr engine::Color Pink = FromBytes(250, 150, 190);
constexpr engine::Color Brown = FromBytes(150, 100, 60);
constexpr engine::Color Wood = FromBytes(200, 150, 90);
constexpr engine::Color Grey = FromBytes(190, 190, 200);
constexpr engine::Color Board = FromBytes(40, 90, 60);
constexpr engine::Color Cream = FromBytes(255, 245, 220);
// The one translucent colour here: alpha is 60 / 255, about 0.24, so a fully covered opaque pixel
// keeps about 76% of each channel, 235 becoming about 180.
constexpr engine::Color Shadow = FromBytes(0, 0, 0, 60);
// The dark edge of everything a child can touch.
constexpr engine::Color Outline = FromBytes(40, 30, 50);

}  // namespace scenes::art::palette
