#include "scenes/buswash/Vehicles.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/kit/SceneBuilder.h"
#include "scenes/kit/art/Outline.h"
#include "scenes/kit/art/Palette.h"

namespace scenes::bus_wash {

namespace {
using art::buswash::VehicleKind;
namespace pal = ::scenes::art::palette;
}  // namespace

// clang-format off
const VehicleLook kVehicles[::buswash::MoveVehicle::kVehicles] = {
    {VehicleKind::Bus, pal::Yellow},   {VehicleKind::Bus, pal::Orange},  {VehicleKind::Van, pal::Blue},
    {VehicleKind::Van, pal::Green},    {VehicleKind::Car, pal::Red},     {VehicleKind::Car, pal::Purple},
    {VehicleKind::Car, pal::Pink},     {VehicleKind::Truck, pal::Green}, {VehicleKind::Trike, pal::Red},
    {VehicleKind::Bus, pal::Blue},     {VehicleKind::Trike, pal::Yellow},{VehicleKind::Trike, pal::Purple},
    {VehicleKind::Truck, pal::Orange}, {VehicleKind::Van, pal::Pink},    {VehicleKind::Bus, pal::Red},
    {VehicleKind::Boat, pal::White},   {VehicleKind::Car, pal::Green},   {VehicleKind::Truck, pal::Blue},
    {VehicleKind::Van, pal::Yellow},   {VehicleKind::Trike, pal::Green}, {VehicleKind::Hovercraft, pal::Orange},
    {VehicleKind::Hovercraft, pal::Blue},
};
// clang-format on

engine::Image* VehicleBodyPicture(engine::Transform* parent, int index, float scale) {
    const VehicleLook& look = kVehicles[index];
    engine::Image* body =
        UiImage("Body", parent, art::buswash::VehicleBody(look.kind),
                Place::At({0.5f, 0.5f}, engine::Vector2{0, 20} * scale, kVehicleSize * scale), look.color);
    body->raycastTarget = false;
    // The number lies on a light plate with a dark rim, so that it reads on the darkest vehicle as well.
    UiImage("NumberPlate", body->transform(), art::Outlined(art::buswash::Panel()),
            Place::At({0.5f, 0.5f}, engine::Vector2{0, -70} * scale, engine::Vector2{150, 90} * scale), pal::Cream)
        ->raycastTarget = false;
    UiText("Number", body->transform(), std::to_string(index + 1),
           Place::At({0.5f, 0.5f}, engine::Vector2{0, -70} * scale, engine::Vector2{200, 80} * scale),
           static_cast<int>(64 * scale), pal::Ink)
        ->raycastTarget = false;
    return body;
}

engine::Vector2 WheelPosition(int index, int n) {
    const int wheels = ::buswash::MoveVehicle::VehicleWheelsCount[index];
    const float spacing = wheels == 3 ? 280.0f : 440.0f;
    return {(n - 1) * spacing - (wheels - 1) * spacing / 2, -150};
}

}  // namespace scenes::bus_wash
