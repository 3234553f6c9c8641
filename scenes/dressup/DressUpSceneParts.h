#pragma once

#include <string>

#include "engine/math/Color.h"
#include "scenes/kit/SceneBuilder.h"

namespace shell {
class MenuManager;
}
namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine

// Parts that the packing scene and the two dress-up scenes share. The three are played upright, so their
// user interface is laid out in a portrait 1080 x 1920 frame.
namespace scenes::dressup {

inline constexpr engine::Vector2 kPortraitResolution{1080, 1920};

struct PortraitScene {
    engine::GameObject* canvas;
    shell::MenuManager* menuManager;
    engine::Transform* popUps;
};

// Camera, pointer events, curtain, the scene's sound manager and the "Canvas" with its MenuManager, its
// room background (its floor at `floorTop` of the room's height) and its (still empty) "PopUps", which stay
// over everything built later.
PortraitScene PortraitSceneFrame(engine::Color wall, float floorTop, bool shelf = false);
// Ends the scene: pop-ups on top, then the click blocker over everything.
void FinishCanvas(const PortraitScene& scene);

// A pop-up "PopUps/<name>" for the MenuManager's operations: a dimmed backdrop and "AnimationHolder/Body".
engine::Transform* PopUpBody(const PortraitScene& scene, const std::string& name, engine::Vector2 bodySize);
// "PopUps/PopUpMessage" (no video ready) and "PopUps/PopUpDialogWatchVideo" (a locked item offered).
void VideoPopUps(const PortraitScene& scene);

// A round button with an icon; what it does is bound by the caller.
engine::Button* IconButton(engine::Transform* parent, const std::string& name, engine::Color color,
                           std::shared_ptr<engine::Sprite> icon, const Place& place);
// The home button (top left): back to the map behind the curtain.
void HomeButton(const PortraitScene& scene);

}  // namespace scenes::dressup
