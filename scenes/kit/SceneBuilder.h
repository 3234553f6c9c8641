#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Sprite;
class SpriteRenderer;
class Text;
class Transform;
}  // namespace engine

// Small helpers that scene builders share: they create objects, add components and set fields, nothing more.
namespace scenes {

// Where a user-interface rectangle sits in its parent: anchors (0..1 of the parent), the offset of its
// centre from the anchor point and its size, in the canvas's reference pixels. With anchors spread apart the
// size adds to the anchor box (0 fills it).
struct Place {
    engine::Vector2 anchorMin{0.5f, 0.5f};
    engine::Vector2 anchorMax{0.5f, 0.5f};
    engine::Vector2 position{0, 0};
    engine::Vector2 size{100, 100};

    static Place Fill() { return {{0, 0}, {1, 1}, {0, 0}, {0, 0}}; }
    static Place At(engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size) {
        return {anchor, anchor, position, size};
    }
};

// The camera that shows the world and the canvases (all but the curtain), tagged "MainCamera".
engine::GameObject* MainCamera(engine::Color background);
// The scene's pointer-event system.
engine::GameObject* EventSystem();
// A root canvas in front of the main camera (drawn with its world), scaled to the reference resolution.
engine::GameObject* UiCanvas(const std::string& name, engine::Vector2 referenceResolution, int sortingOrder = 0);

engine::GameObject* UiObject(const std::string& name, engine::Transform* parent, const Place& place);
// The object at a slash path below `root`, creating the missing ones (filling their parents) on the way.
engine::GameObject* UiPath(engine::Transform* root, std::string_view path);
engine::Image* UiImage(const std::string& name, engine::Transform* parent, std::shared_ptr<engine::Sprite> sprite,
                       const Place& place, engine::Color color = engine::Color::white());
// A button drawn by its own image.
engine::Button* UiButton(const std::string& name, engine::Transform* parent, std::shared_ptr<engine::Sprite> sprite,
                         const Place& place);
engine::Text* UiText(const std::string& name, engine::Transform* parent, const std::string& text, const Place& place,
                     int fontSize, engine::Color color);
// A world picture on `object`, drawn in `sortingOrder` of its layer and tinted `tint`.
engine::SpriteRenderer* WorldSprite(engine::GameObject* object, std::shared_ptr<engine::Sprite> sprite,
                                    int sortingOrder, engine::Color tint = engine::Color::white());

}  // namespace scenes
