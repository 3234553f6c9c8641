#pragma once

#include <string>

#include "engine/math/Vector.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace doctor {
class HoldItemOverItem;
class LevelManager;
}  // namespace doctor

// The pieces of the treatment scene "Level", built by PatientLevelScene.cpp (the room, the patient, the
// buttons and pop-ups) and PatientInstruments.cpp (the instrument tray and the injury spots).
namespace scenes::doctor {

// Where the patient stands on the canvas, and where its eyes are.
inline constexpr engine::Vector2 kPatientAt{100, -60};
inline constexpr engine::Vector2 kLeftEyeAt{45, 230};
inline constexpr engine::Vector2 kRightEyeAt{155, 230};

// The three injury sets over the patient and the instruments that treat them, in the order the level file's
// indexes name them; the controller gets its allItems, holders and outer instruments here. The x-ray opens
// `xRayPopUp`; the x-ray instrument is returned for the pop-up's puzzle.
::doctor::HoldItemOverItem* BuildInstruments(engine::Transform* canvas, engine::Transform* mainPanel,
                                             ::doctor::LevelManager& controller, engine::GameObject* xRayPopUp);

// An image with a box that the physics sees, for instruments and spots.
engine::GameObject* Touchable(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                              engine::Vector2 size, bool trigger);

}  // namespace scenes::doctor
