#pragma once

#include "engine/core/Behaviour.h"

namespace buswash {

// The vehicle buttons of "SelectCar": the chosen vehicle is the one the next wash brings in.
class VehicleSelect : public engine::BehaviourOf<VehicleSelect> {
public:
    static constexpr const char* kWashScene = "SchoolBusCleanUpScene";

    // Remembers vehicle `index` (0 to 21) for the wash, hides the tap hint and opens the wash.
    void SelectVehicle(int index);

    static void RegisterMethods(engine::MethodRegistrar<VehicleSelect>& m);
};

}  // namespace buswash
