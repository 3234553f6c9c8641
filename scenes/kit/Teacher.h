#pragma once

#include <string>

#include "engine/math/Vector.h"

namespace engine {
class GameObject;
}

namespace scenes {

// The teacher of the introductions: a world object `name` that walks from `away` (off screen) to `shown`
// as its animator plays "ShowStewardess" and back as it plays "HideStewardess"; it rests away in
// "Hidden". Her figure and its own animator go below it.
engine::GameObject* WalkingTeacher(const std::string& name, engine::Vector3 away, engine::Vector3 shown);

}  // namespace scenes
