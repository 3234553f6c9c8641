#pragma once

#include <string_view>

namespace engine {
class GameObject;
}

namespace shell {

// Switches the sprite drawing of a scene object (the transition curtain, its logo) on or off; a missing
// object or one without a sprite renderer is logged and skipped. `what` names it in the log.
void SetSpriteDrawing(engine::GameObject* object, bool on, std::string_view what);

}  // namespace shell
