/*
 * Turns a click on a vehicle button into a choice that the wash scene can use, then asks the
 * canvas's menu manager to open that scene. The choice is stored before the scene change is
 * requested.
 */
#include "buswash/VehicleSelect.h"

#include "buswash/MoveVehicle.h"
#include "buswash/TutorialBusCleaning.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Debug.h"
#include "shell/MenuManager.h"

namespace buswash {

void VehicleSelect::SelectVehicle(int index) {
    // A rejected index returns before anything is written, so an earlier choice stays in force.
    if (index < 0 || index >= MoveVehicle::kVehicles) {
        engine::Debug::LogWarning(engine::Concat("VehicleSelect: vehicle ", index, " is not one of the ",
                                                 MoveVehicle::kVehicles, "; nothing chosen"));
        return;
    }
    MoveVehicle::chosenVehicle = index;
    TutorialBusCleaning::bPause = true;
    engine::Debug::Log(engine::Concat("SelectCar: vehicle ", index, " chosen"));
    engine::GameObject* canvas = engine::GameObject::Find("Canvas");
    auto* menus = canvas ? canvas->GetComponent<shell::MenuManager>() : nullptr;
    // Without a menu manager the scene stays, but the choice and the pause are already set.
    if (menus)
        menus->LoadSceneWithTransition(kWashScene);
    else
        engine::Debug::LogWarning("VehicleSelect: no menu manager on \"Canvas\"; the wash does not open");
}

void VehicleSelect::RegisterMethods(engine::MethodRegistrar<VehicleSelect>& m) {
    m.Add("SelectVehicle", &VehicleSelect::SelectVehicle);
}

}  // namespace buswash
