#pragma once

#include <memory>
#include <string>

#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Sprite.h"
#include "engine/Vector.h"

namespace engine {
class Button;
}

namespace scenes::art::connectlines {

// Placement of a user-interface rectangle in its parent: anchors, then the pivot's offset from the anchor
// point and the size (for stretched anchors, the size is added to the anchor box).
struct UiPlace {
    engine::Vector2 anchorMin{0.5f, 0.5f};
    engine::Vector2 anchorMax{0.5f, 0.5f};
    engine::Vector2 position{};
    engine::Vector2 size{100, 100};

    static UiPlace Fill() { return {{0, 0}, {1, 1}, {}, {}}; }
    static UiPlace At(engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size) {
        return {anchor, anchor, position, size};
    }
};

engine::GameObject* UiObject(const std::string& name, engine::GameObject* parent, const UiPlace& place);
// A picture over the whole rectangle, tinted; without a picture, a flat rectangle of the tint.
void ShowPicture(engine::GameObject* object, const std::shared_ptr<engine::Sprite>& picture, engine::Color tint);
// A line of text centred in the object's rectangle.
void ShowLabel(engine::GameObject* object, const std::string& text, engine::Color color, int fontSize);
// A rounded button with a label; what it does is bound by the caller.
engine::Button* LabelledButton(const std::string& name, engine::GameObject* parent, const UiPlace& place,
                               const std::string& label, engine::Color color, int fontSize = 40);

}  // namespace scenes::art::connectlines
