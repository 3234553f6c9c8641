#pragma once

#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {
class Sprite;
}

// The classroom's flat pictures: junk, tools, dirt, furniture and decorations, drawn once and shared.
namespace scenes::art::classroom {

// A picture by name (see ClassroomArt.cpp for the list), `worldWidth` units wide.
std::shared_ptr<engine::Sprite> Picture(const std::string& name, float worldWidth);
// The teacher's speech bubble, `worldWidth` units wide: junk going into the bin.
std::shared_ptr<engine::Sprite> TeacherBubble(float worldWidth);
// The same picture outlined, for something a child touches.
std::shared_ptr<engine::Sprite> Touched(const std::string& name, float worldWidth);
// The same picture as a thing lying on the floor that a child picks up: outlined, over its soft shadow.
std::shared_ptr<engine::Sprite> OnTheFloor(const std::string& name, float worldWidth);
// The same picture as furniture standing on the floor: over its soft shadow.
std::shared_ptr<engine::Sprite> StandingOnTheFloor(const std::string& name, float worldWidth);
// A flat rounded block of one colour, `size` units (or reference pixels) large.
std::shared_ptr<engine::Sprite> Block(engine::Vector2 size, engine::Color color, float cornerShare = 0.15f);

}  // namespace scenes::art::classroom
