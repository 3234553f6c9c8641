/*
 * Looks up a wax spot's image by name and sets its opacity; a missing spot gives null, which the
 * setter ignores.
 */
#include "buswash/WaxSpots.h"

#include "engine/core/GameObject.h"

namespace buswash {

engine::Image* WaxImage(const std::string& name) {
    engine::GameObject* spot = engine::GameObject::Find("CAR/Mask/Wax/" + name);
    return spot ? spot->GetComponent<engine::Image>() : nullptr;
}

void SetWaxAlpha(const engine::Ref<engine::Image>& image, float alpha) {
    if (!image) return;
    // Starts from the current colour to keep the tint.
    engine::Color c = image->color();
    c.a = alpha;
    image->SetColor(c);
}

}  // namespace buswash
