#pragma once

#include <memory>

namespace engine {
class Sprite;
}

// Pictures of the transition curtain, which every scene with menus carries; the splash shows the logo too.
namespace scenes::art {

// Full-screen (16:9), stretched to the screen.
std::shared_ptr<engine::Sprite> CurtainPicture();
// Square.
std::shared_ptr<engine::Sprite> LogoPicture();

}  // namespace scenes::art
