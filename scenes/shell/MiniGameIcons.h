#pragma once

#include <memory>

namespace engine {
class Sprite;
}

namespace scenes::art {

enum class MiniGame { Classroom, BusWash, Doctor, Packing, Kitchen, ArtSchool, SchoolTests, ConnectLines };

// A square picture (256 pixels) of what a mini-game is about, for the map's buttons.
std::shared_ptr<engine::Sprite> MiniGameIcon(MiniGame game);

}  // namespace scenes::art
