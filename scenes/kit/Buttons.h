#pragma once

#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "scenes/kit/SceneBuilder.h"

namespace engine {
class Button;
class Sprite;
}  // namespace engine

namespace scenes {

// The text of a labelled button, on its child "Label" (touches pass through it to the button).
struct ButtonLabel {
    std::string text;
    int fontSize = 40;
    engine::Color color = engine::Color::white();
    // In the button's rectangle: over the whole button, or for example under it.
    Place place = Place::Fill();
};

// A button drawn by `sprite` tinted `tint`, with a label; what it does is bound by the caller.
engine::Button* LabelledButton(const std::string& name, engine::Transform* parent,
                               std::shared_ptr<engine::Sprite> sprite, const Place& place, const ButtonLabel& label,
                               engine::Color tint = engine::Color::white());

// Binds the click of the run's global sound (shell::SoundManager) to the button. It is found when the button
// is clicked, so a scene opened before the manager exists clicks as soon as there is one.
void ClickSound(engine::Button* button);

}  // namespace scenes
