#pragma once

#include <memory>

namespace engine {
class Sprite;
}

// The pictures of the classroom's home scene.
namespace scenes::art::classroom_home {

// Room `room` (1 to 6) on the room carousel: a small classroom in the room's colours with what it offers
// after the cleaning, and its name, "ROOM" and the number, written across it; 520 by 400 reference pixels.
std::shared_ptr<engine::Sprite> RoomPicture(int room);

}  // namespace scenes::art::classroom_home
