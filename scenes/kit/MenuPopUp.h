#pragma once

#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {
class AnimatorController;
class GameObject;
class Sprite;
class Transform;
}  // namespace engine

namespace scenes {

// The animation of every menu panel: "Closed" and "Open", switched by the bool "IsOpen". A panel whose opening
// calls one of its own operations as it ends names it as `whenOpened`.
std::shared_ptr<const engine::AnimatorController> MenuPanelAnimation(const std::string& whenOpened = {});

// How a pop-up looks: how dark its backdrop is, and its body's picture, size, place and tint.
struct PopUpLook {
    engine::Color backdrop{0, 0, 0, 0.45f};
    std::shared_ptr<engine::Sprite> body;
    engine::Vector2 bodySize{960, 640};
    engine::Vector2 bodyOffset{0, 0};
    engine::Color bodyTint{1, 1, 1, 1};
};

// A pop-up for the MenuManager's pop-up operations, inactive until one opens it:
//   <name>               full-screen dimmed backdrop that catches the touches behind it; Animator on
//                        MenuPanelAnimation, shell::Menu
//     AnimationHolder    grows from 0.6 to full size as it opens and shrinks back as it closes
//       Body             the panel picture; the pop-up's texts and buttons go below it
struct PopUp {
    engine::GameObject* popUp;
    engine::Transform* body;
};
PopUp MenuPopUp(engine::Transform* parent, const std::string& name, const PopUpLook& look);

}  // namespace scenes
