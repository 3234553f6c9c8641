#pragma once

#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {
class Button;
class GameObject;
class ParticleSystem;
class Sprite;
class SpriteRenderer;
}  // namespace engine
namespace shell {
class MenuManager;
}
namespace scenes {
struct Place;
}

// Recipes that the classroom's two scenes share.
namespace scenes::classroom_kit {

engine::GameObject* WorldObject(const std::string& name, engine::GameObject* parent = nullptr,
                                engine::Vector3 position = {});
engine::ParticleSystem* Particles(const std::string& name, engine::GameObject* parent, engine::Vector3 position);
// The classroom sound manager with its named sources.
void SoundManager();
// A rounded button of one colour with a label and the global click sound, and its face alone.
std::shared_ptr<engine::Sprite> LabelledButtonFace(engine::Vector2 size, engine::Color color);
engine::Button* LabelledButton(const std::string& name, engine::GameObject* parent, const Place& place,
                               const std::string& label, engine::Color color);
// The body of the pop-ups below.
std::shared_ptr<engine::Sprite> PopUpBody();
// "PopUps/PopUpMessage" (no video right now, with an OK button) on the canvas.
engine::GameObject* NoVideoPopUp(engine::GameObject* canvas, shell::MenuManager* menuManager);
// "PopUps/PopUpDialogWatchVideo" (yes and no) and "PopUps/PopUpMessage" on the canvas.
void VideoPopUps(engine::GameObject* canvas, shell::MenuManager* menuManager);

// The decorations: wall, board and shelf variants with their menu icons, and bench and chair set icons.
std::shared_ptr<engine::Sprite> WallSprite(int variant);
std::shared_ptr<engine::Sprite> WallIcon(int variant);
std::shared_ptr<engine::Sprite> BoardSprite(int variant);
std::shared_ptr<engine::Sprite> BoardIcon(int variant);
std::shared_ptr<engine::Sprite> ShelfSprite(int variant);
std::shared_ptr<engine::Sprite> ShelfIcon(int variant);
std::shared_ptr<engine::Sprite> SetIcon(int set, bool bench);
// One bench (2.6 by 0.9 units) or chair (1 by 1.3 units) of a set, and the planked floor (24 by 5.6 units).
std::shared_ptr<engine::Sprite> SetPiece(int set, bool bench);
std::shared_ptr<engine::Sprite> FloorSprite();

}  // namespace scenes::classroom_kit
