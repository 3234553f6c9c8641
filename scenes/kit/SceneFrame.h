#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace shell {
class MenuManager;
}

namespace scenes {

// The size every scene's user interface is laid out in; it scales to the screen, width and height weighed
// alike, so 4:3 and 20:9 screens show it all.
inline constexpr engine::Vector2 kReferenceResolution{1920, 1080};

// The scene's "Canvas": the root of its user interface, in kReferenceResolution pixels.
engine::GameObject* SceneCanvas();

// What a scene with menus stands in, made in this order: the main camera (cleared to `background`, and turning
// the screen to landscape on arrival, shell::LandscapeScreen), the
// pointer-event system, the transition curtain, and the "Canvas" with the scene's MenuManager. Build the
// scene's user interface below `canvas`; a scene that blocks clicks ends with BlockAll (ClickBlocker.h).
struct SceneFrame {
    engine::Camera* camera;
    engine::GameObject* canvas;
    shell::MenuManager* menuManager;
};
SceneFrame MenuSceneFrame(engine::Color background);

}  // namespace scenes
