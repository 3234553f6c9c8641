/*
 * Makes buttons with a caption and gives buttons their click sound.
 */
#include "scenes/kit/Buttons.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "shell/SoundManager.h"

namespace scenes {

// The tint goes on the button's own image only; the label keeps the colour given in `label`.
engine::Button* LabelledButton(const std::string& name, engine::Transform* parent,
                               std::shared_ptr<engine::Sprite> sprite, const Place& place, const ButtonLabel& label,
                               engine::Color tint) {
    engine::Button* button = UiButton(name, parent, std::move(sprite), place);
    button->GetComponent<engine::Image>()->SetColor(tint);
    UiText("Label", button->transform(), label.text, label.place, label.fontSize, label.color);
    return button;
}

// Names the SoundManager class instead of an object, so no manager has to be passed in.
void ClickSound(engine::Button* button) {
    button->onClick.AddPersistentInstanceListener<shell::SoundManager>("Play_ButtonClick");
}

}  // namespace scenes
