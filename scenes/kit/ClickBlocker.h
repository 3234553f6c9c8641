#pragma once

namespace engine {
class Transform;
}

namespace scenes {

// The scene's one click blocker: a clear full-screen panel "BlockAll" with the panel group whose flag
// shell::BlockClicks switches, and the BlockClicks itself. Make it the canvas's last child, so that it
// lies over everything when it blocks; it lets touches through until then.
void BlockAll(engine::Transform* canvas);

}  // namespace scenes
