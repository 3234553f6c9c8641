#pragma once

#include <memory>
#include <string>

#include "engine/math/Vector.h"

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine

namespace scenes {

// The teacher of the introductions: a world object `name` that walks from `away` (off screen) to `shown`
// as its animator plays "ShowStewardess" and back as it plays "HideStewardess"; it rests away in
// "Hidden". Her figure and its own animator go below it.
engine::GameObject* WalkingTeacher(const std::string& name, engine::Vector3 away, engine::Vector3 shown);

// Her speech bubble, a world child "Bubble" of the teacher at `at`: it grows as she walks in and shrinks away
// as she leaves, so that it is gone with her on every screen.
engine::GameObject* TeacherBubble(engine::GameObject* teacher, std::shared_ptr<engine::Sprite> bubble,
                                  engine::Vector3 at, int sortingOrder);

}  // namespace scenes
