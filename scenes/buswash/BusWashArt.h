#pragma once

#include <memory>

#include "engine/math/Color.h"

namespace engine {
class Sprite;
}

namespace scenes::art::buswash {

// The vehicle shapes of the wash; each vehicle also has its own colour and number.
enum class VehicleKind { Bus, Van, Car, Truck, Trike, Boat, Hovercraft };

// A white rounded panel, tinted by the image that shows it.
std::shared_ptr<engine::Sprite> Panel();
// A vehicle's card on the car choice, `width` by `height` canvas units: a white rounded panel with a dark rim,
// tinted by the image that shows it.
std::shared_ptr<engine::Sprite> VehicleCard(float width, float height);
// A white disc.
std::shared_ptr<engine::Sprite> Disc();
// A vehicle's body seen from the side with a dark outline, in white and greys for the image's colour to tint
// (the boat, on its water, in colours of its own: its image's colour is white).
std::shared_ptr<engine::Sprite> VehicleBody(VehicleKind kind);
// A tyre: dark ring with a grey hub.
std::shared_ptr<engine::Sprite> Tyre();
// A hand with a pointing finger.
std::shared_ptr<engine::Sprite> Hand();
// A leaf pile, a branch with leaves, a mud blot, a wax smear.
std::shared_ptr<engine::Sprite> LeafPile();
std::shared_ptr<engine::Sprite> BranchTwig();
std::shared_ptr<engine::Sprite> Blot();
// A greasy stain: a splash with droplets flung round it and a run below, in white for the image to tint.
std::shared_ptr<engine::Sprite> Stain();
// Water running down the vehicle: see-through streaks and drops, nowhere more than 70 % opaque, so that the
// dirt under it shows.
std::shared_ptr<engine::Sprite> WaterSheet();
// The spray of a water tool, as a world picture: it leaves the nozzle at its right end (the pivot) and
// widens to the left, one world unit long at scale 1.
std::shared_ptr<engine::Sprite> WaterJet();
// Soap foam: a cluster of bubbles, each with its rim and shine.
std::shared_ptr<engine::Sprite> Foam();
// The wash hall and the garage behind the vehicle.
std::shared_ptr<engine::Sprite> WashHall();
std::shared_ptr<engine::Sprite> Garage();
// The teacher of the wash: standing five units tall, pivot at the feet, pointing to his left.
std::shared_ptr<engine::Sprite> Teacher();
// His speech bubble, four units wide: a bus under drops of water, shining where it is clean.
std::shared_ptr<engine::Sprite> TeacherBubble();

}  // namespace scenes::art::buswash
