#pragma once

#include "buswash/MoveVehicle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "scenes/buswash/BusWashArt.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

// The wash's 22 vehicles as the scenes show them: in the wash ("SchoolBusCleanUpScene") and to choose from
// ("SelectCar").
namespace scenes::bus_wash {

// A vehicle's shape and colour; the wheels it has are MoveVehicle's table.
struct VehicleLook {
    art::buswash::VehicleKind kind;
    engine::Color color;
};
extern const VehicleLook kVehicles[::buswash::MoveVehicle::kVehicles];

// Where the five pieces of each kind of work lie on a vehicle of a shape, from its centre in the wash, all of
// them on its body: the mud (and the wax over it, and the shine where it is cleaned), the stains, and the
// leaves and the branches along its top; and the sponge's two rows of ten bubble points, each row from its
// left end by equal steps.
struct WorkSpots {
    engine::Vector2 dirt[5];
    engine::Vector2 stains[5];
    engine::Vector2 leaves[5];
    engine::Vector2 branches[5];
    float bubbleRows[2];
    float bubbleLeft, bubbleStep;
};
const WorkSpots& SpotsOn(art::buswash::VehicleKind kind);

// The size of a vehicle in the wash, in canvas units.
inline constexpr engine::Vector2 kVehicleSize{900, 400};

// The body of vehicle `index` with its number, at `scale` of its size in the wash, in the middle of
// `parent`; it takes no touches.
engine::Image* VehicleBodyPicture(engine::Transform* parent, int index, float scale);
// Where the centre of the vehicle's wheel n (1 to its wheel count) sits from the vehicle's centre, and how
// wide a wheel is, at the vehicle's size in the wash.
engine::Vector2 WheelPosition(int index, int n);
inline constexpr float kWheelSize = 130;

}  // namespace scenes::bus_wash
