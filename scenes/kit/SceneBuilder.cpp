/*
 * Creates the basic objects that the other scene builders are made of: cameras, canvases,
 * rectangles, images, buttons, texts and world sprites. The interface helpers build on one
 * another: UiButton calls UiImage, which calls UiObject, where a Place is turned into
 * RectTransform values. The functions keep no state, and each hands back the object or component
 * it made so that the caller can set further fields.
 */
#include "scenes/kit/SceneBuilder.h"

#include "scenes/kit/TransitionCurtain.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"

namespace scenes {

using engine::GameObject;
using engine::RectTransform;

GameObject* MainCamera(engine::Color background) {
    GameObject* object = GameObject::Create("Main Camera");
    object->tag = "MainCamera";
    object->transform()->SetPosition({0, 0, -10});
    auto* camera = object->AddComponent<engine::Camera>();
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = background;
    // The curtain's layer is 8, so this mask has every bit set but bit 8. If that bit were left
    // in, this camera would draw the curtain as well as the curtain's own camera.
    camera->cullingMask = ~(1 << kCurtainLayer);
    return object;
}

GameObject* EventSystem() {
    GameObject* object = GameObject::Create("EventSystem");
    object->AddComponent<engine::EventSystem>();
    return object;
}

GameObject* UiCanvas(const std::string& name, engine::Vector2 referenceResolution, int sortingOrder) {
    GameObject* object = GameObject::Create<RectTransform>(name);
    auto* canvas = object->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
    canvas->sortingOrder = sortingOrder;
    auto* scaler = object->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = referenceResolution;
    // At 0.5 the scale is the geometric mean of the two ratios. A 2400 x 1080 screen against 1920
    // x 1080 gives sqrt(1.25 x 1), about 1.118, so the canvas measures about 2147 x 966 units.
    scaler->matchWidthOrHeight = 0.5f;
    return object;
}

GameObject* UiObject(const std::string& name, engine::Transform* parent, const Place& place) {
    GameObject* object = GameObject::Create<RectTransform>(name, parent);
    // The cast holds because the object was created with a RectTransform as its transform.
    auto* rect = static_cast<RectTransform*>(object->transform());
    rect->SetAnchorMin(place.anchorMin);
    rect->SetAnchorMax(place.anchorMax);
    // The size is added to the anchor box. Under a 1920 x 1080 parent, Fill with size 0 gives 1920
    // x 1080, while At has both anchors on one point and so gives exactly the size passed in.
    rect->SetSizeDelta(place.size);
    rect->SetAnchoredPosition(place.position);
    return object;
}

// Walks down one name at a time. For "A/B" the first pass takes "A" and leaves "B", the second
// takes "B" and leaves nothing. An empty path returns the object of `root` itself, which must not
// be null. Objects already there are reused with their placement untouched, so paths that begin
// alike share their parents.
GameObject* UiPath(engine::Transform* root, std::string_view path) {
    engine::Transform* at = root;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string part(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        engine::Transform* next = at->Find(part);
        at = next ? next : UiObject(part, at, Place::Fill())->transform();
    }
    return at->gameObject();
}

engine::Image* UiImage(const std::string& name, engine::Transform* parent, std::shared_ptr<engine::Sprite> sprite,
                       const Place& place, engine::Color color) {
    auto* image = UiObject(name, parent, place)->AddComponent<engine::Image>();
    image->SetSprite(std::move(sprite));
    image->SetColor(color);
    return image;
}

engine::Button* UiButton(const std::string& name, engine::Transform* parent, std::shared_ptr<engine::Sprite> sprite,
                         const Place& place) {
    engine::Image* image = UiImage(name, parent, std::move(sprite), place);
    auto* button = image->gameObject()->AddComponent<engine::Button>();
    // The button's colour changes act on this image, which is also what catches its touches.
    button->targetGraphic = image;
    return button;
}

engine::Text* UiText(const std::string& name, engine::Transform* parent, const std::string& text, const Place& place,
                     int fontSize, engine::Color color) {
    auto* label = UiObject(name, parent, place)->AddComponent<engine::Text>();
    label->SetText(text);
    label->fontSize = fontSize;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->SetColor(color);
    // Otherwise a text lying over a button would take the touches meant for it.
    label->raycastTarget = false;
    return label;
}

// Unlike the interface helpers this adds to an existing object and leaves its position and scale
// to the caller.
engine::SpriteRenderer* WorldSprite(engine::GameObject* object, std::shared_ptr<engine::Sprite> sprite,
                                    int sortingOrder, engine::Color tint) {
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = std::move(sprite);
    renderer->sortingOrder = sortingOrder;
    renderer->color = tint;
    return renderer;
}

}  // namespace scenes
