#pragma once

#include <functional>
#include <vector>

#include "engine/math/Vector.h"

namespace engine {
class Button;
class GameObject;
class RawImage;
}  // namespace engine
namespace shell {
class MenuManager;
}
namespace classroom {
class GameProgressBar;
class Gameplay;
class MiniGamePainting;
class TutorialCleanClassRoom;
}  // namespace classroom

// The room scene's interface over the room: the progress bar, the right-hand menu, the idle help's hand and
// the painting panel of rooms 1 and 5 with the picture holder it leaves its picture on.
namespace scenes::classroom_room {

// The interface's pictures, for the scene to draw together with its others before it builds.
std::vector<std::function<void()>> PictureDraws();

classroom::GameProgressBar* ProgressBar(engine::GameObject* canvas);
// The toggle and the strip (home, sound and, in the decorating phase, finish) on `rightMenu`.
void RightMenu(engine::GameObject* rightMenu, shell::MenuManager* menuManager, classroom::Gameplay& gameplay);
classroom::TutorialCleanClassRoom* Help(engine::GameObject* canvas);
// The panel, switched off, over everything else of the canvas; the room controller warms it up.
classroom::MiniGamePainting* PaintingPanel(engine::GameObject* canvas, classroom::Gameplay& gameplay);
// The room's button that opens the painting panel, switched off.
engine::GameObject* PaintingButton(engine::GameObject* canvas, classroom::Gameplay& gameplay);
// The strip's home button, "ButtonHome", for a mini-game of its own scene to go back by the same button; what it
// does is bound by the caller.
engine::Button* HomeButton(engine::GameObject* parent, engine::Vector2 anchor, engine::Vector2 position);

}  // namespace scenes::classroom_room
