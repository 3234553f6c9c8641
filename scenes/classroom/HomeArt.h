#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {
class Sprite;
}

// The pictures of the classroom's home scene.
namespace scenes::art::classroom_home {

// Room `room` (1 to 6) on the room carousel: a small classroom in the room's colours with what it offers
// after the cleaning, and its name, "ROOM" and the number, written across it, with a dark rim; 520 by 400
// reference pixels.
std::shared_ptr<engine::Sprite> RoomPicture(int room);

// A child's panel on the children's carousel, `size` reference pixels: a rounded card in `colour` with a dark
// rim, the child's picture standing on its lower edge.
std::shared_ptr<engine::Sprite> ChildPanel(engine::Vector2 size, engine::Color colour);
// How wide the panel's rim is, in reference pixels.
inline constexpr float kChildPanelRim = 8;

}  // namespace scenes::art::classroom_home
