/*
 * Builds small user-interface pieces in layers: UiObject makes a placed object, ShowPicture and
 * ShowLabel each add one graphic to it, and LabelledButton joins these into a button that it
 * returns with no click action bound.
 */
#include "scenes/art/connectlines/ConnectLinesUi.h"

#include <algorithm>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/TextAnchor.h"
#include "scenes/art/connectlines/ConnectLinesArt.h"

namespace scenes::art::connectlines {

// A null parent is allowed: the object is then created without one.
engine::GameObject* UiObject(const std::string& name, engine::GameObject* parent, const UiPlace& place) {
    engine::GameObject* object =
        engine::GameObject::Create<engine::RectTransform>(name, parent ? parent->transform() : nullptr);
    // The cast is unchecked; it holds because Create was asked for a RectTransform.
    auto* rect = static_cast<engine::RectTransform*>(object->transform());
    rect->SetAnchorMin(place.anchorMin);
    rect->SetAnchorMax(place.anchorMax);
    rect->SetSizeDelta(place.size);
    rect->SetAnchoredPosition(place.position);
    return object;
}

void ShowPicture(engine::GameObject* object, const std::shared_ptr<engine::Sprite>& picture, engine::Color tint) {
    auto* image = object->AddComponent<engine::Image>();
    image->SetSprite(picture);
    image->SetColor(tint);
}

void ShowLabel(engine::GameObject* object, const std::string& text, engine::Color color, int fontSize) {
    auto* label = object->AddComponent<engine::Text>();
    label->SetText(text);
    label->fontSize = fontSize;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->raycastTarget = false;
    label->SetColor(color);
}

engine::Button* LabelledButton(const std::string& name, engine::GameObject* parent, const UiPlace& place,
                               const std::string& label, engine::Color color, int fontSize) {
    engine::GameObject* object = UiObject(name, parent, place);
    // The corner radius is 0.22 of the shorter side, so a 300 x 100 button gets 22.
    ShowPicture(object, RoundedPanel(place.size, std::min(place.size.x, place.size.y) * 0.22f), color);
    auto* button = object->AddComponent<engine::Button>();
    // The label is a child stretched over the button, so it is drawn on top of the picture.
    ShowLabel(UiObject("Label", object, UiPlace::Fill()), label, engine::Color::white(), fontSize);
    return button;
}

}  // namespace scenes::art::connectlines
