/*
 * Gives each vehicle its looks and the places where work lies on it, and builds the picture of its
 * body. A vehicle's index picks its shape and colour from kVehicles, and the shape in turn picks a
 * row of kSpots, so vehicles of one shape share their spots. Both tables are linked to their keys
 * by position alone: a new shape or vehicle has to go in at the matching place. The body picture
 * has no wheels in it; whoever shows a vehicle places them by WheelPosition. Lengths are for the
 * full size in the wash, and any smaller view multiplies them by its scale.
 */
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

// In the order of VehicleKind.
// clang-format off
const WorkSpots kSpots[] = {
    // Bus
    {{{-300, 30}, {-150, 70}, {0, 20}, {150, 70}, {300, 30}},
     {{-240, -20}, {-90, 110}, {60, -30}, {210, 110}, {330, 90}},
     {{-330, 160}, {-170, 160}, {0, 160}, {170, 160}, {330, 160}},
     {{-290, 140}, {-130, 140}, {40, 140}, {210, 140}, {350, 140}},
     {90, -40}, -380, 84},
    // Van
    {{{-280, 30}, {-140, 60}, {0, 10}, {140, 60}, {280, 30}},
     {{-240, -20}, {-90, 100}, {60, -30}, {210, 100}, {300, 60}},
     {{-270, 135}, {-135, 135}, {0, 135}, {135, 135}, {270, 135}},
     {{-230, 115}, {-95, 115}, {40, 115}, {175, 115}, {290, 115}},
     {90, -40}, -320, 71},
    // Car
    {{{-300, -30}, {-150, -20}, {0, 60}, {150, -20}, {300, -30}},
     {{-250, -40}, {-80, 90}, {60, -40}, {140, 90}, {330, -30}},
     {{-310, 10}, {-80, 135}, {0, 10}, {90, 135}, {310, 10}},
     {{-270, -10}, {-40, 115}, {60, -10}, {130, 115}, {330, -10}},
     {10, -55}, -340, 75.5f},
    // Truck
    {{{-330, 30}, {-200, 70}, {-60, 20}, {80, 60}, {300, -20}},
     {{-280, -20}, {-130, 110}, {20, -30}, {100, 100}, {300, 50}},
     {{-370, 160}, {-230, 160}, {-90, 160}, {60, 160}, {300, 85}},
     {{-330, 140}, {-190, 140}, {-50, 140}, {90, 140}, {330, 65}},
     {90, -40}, -380, 84},
    // Trike
    {{{-180, -30}, {-60, -10}, {60, -40}, {180, -10}, {300, -30}},
     {{-200, -40}, {-80, 45}, {40, -50}, {160, 45}, {300, -40}},
     {{-160, 55}, {-50, 55}, {60, 55}, {170, 55}, {270, 55}},
     {{-130, 35}, {-20, 35}, {90, 35}, {200, 35}, {290, 35}},
     {40, -50}, -200, 56},
    // Boat
    {{{-300, -20}, {-150, 0}, {0, 40}, {150, 0}, {300, -20}},
     {{-240, -60}, {-110, 90}, {40, -70}, {120, 90}, {320, -10}},
     {{-330, 15}, {-180, 110}, {-20, 110}, {130, 110}, {290, 15}},
     {{-290, -5}, {-140, 90}, {20, 90}, {150, 85}, {320, -5}},
     {20, -70}, -300, 66.7f},
    // Hovercraft
    {{{-260, 30}, {-130, 70}, {0, 20}, {130, 70}, {260, 30}},
     {{-220, 0}, {-90, 110}, {60, 0}, {190, 110}, {280, 60}},
     {{-260, 135}, {-130, 135}, {0, 135}, {130, 135}, {260, 135}},
     {{-220, 115}, {-90, 115}, {40, 115}, {170, 115}, {270, 115}},
     {90, -50}, -300, 66.7f},
};
// clang-format on

const WorkSpots& SpotsOn(VehicleKind kind) { return kSpots[static_cast<int>(kind)]; }

// The index counts from 0 and isn't checked, so it must stay below MoveVehicle::kVehicles. The
// plate and the number are children of the body and move with it, while their places and sizes are
// scaled one by one here, because the scale goes into the measurements and not into a transform.
engine::Image* VehicleBodyPicture(engine::Transform* parent, int index, float scale) {
    const VehicleLook& look = kVehicles[index];
    // The body sits 20 units above the vehicle's centre. At the picking scene's scale of 0.24 that
    // is 4.8 units, and the 900 by 400 picture becomes 216 by 96.
    engine::Image* body =
        UiImage("Body", parent, art::buswash::VehicleBody(look.kind),
                Place::At({0.5f, 0.5f}, engine::Vector2{0, 20} * scale, kVehicleSize * scale), look.color);
    body->raycastTarget = false;
    // The number lies on a light plate with a dark rim, so that it reads on the darkest vehicle as well.
    UiImage("NumberPlate", body->transform(), art::Outlined(art::buswash::Panel()),
            Place::At({0.5f, 0.5f}, engine::Vector2{0, -70} * scale, engine::Vector2{150, 90} * scale), pal::Cream)
        ->raycastTarget = false;
    // The number has the same centre as its plate, 70 below the body's centre and so 50 below the
    // vehicle's. It counts from 1: index 0 shows "1". The font size loses its fraction, so a scale
    // of 0.24 gives 15 from 15.36.
    UiText("Number", body->transform(), std::to_string(index + 1),
           Place::At({0.5f, 0.5f}, engine::Vector2{0, -70} * scale, engine::Vector2{200, 80} * scale),
           static_cast<int>(64 * scale), pal::Ink)
        ->raycastTarget = false;
    return body;
}

// Spreads the wheels evenly about the vehicle's centre, all at one height. The wheel n counts from
// 1, unlike the index, which counts from 0.
engine::Vector2 WheelPosition(int index, int n) {
    const int wheels = ::buswash::MoveVehicle::VehicleWheelsCount[index];
    // Three wheels stand closer together than two, so that they fit under the same 900 units of
    // body.
    const float spacing = wheels == 3 ? 280.0f : 440.0f;
    // The second term is half the whole spread and centres the row. Three wheels come to -280, 0
    // and 280; two come to -220 and 220.
    return {(n - 1) * spacing - (wheels - 1) * spacing / 2, -150};
}

}  // namespace scenes::bus_wash
