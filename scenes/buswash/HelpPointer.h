#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace scenes::bus_wash {

// The help pointer "Tutorial" of the wash and of the vehicle choice: a pointing hand that shows while its
// animator is in "Shown", with its buswash::TutorialBusCleaning.
engine::GameObject* HelpPointer(engine::Transform* canvas);

}  // namespace scenes::bus_wash
