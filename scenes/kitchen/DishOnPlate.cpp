/*
 * Each LateUpdate compares the image's sprite with the card pictures and swaps a match for its
 * twin.
 */
#include "scenes/kitchen/DishOnPlate.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace scenes::art::kitchen {

void DishOnPlate::LateUpdate() {
    auto* image = gameObject()->GetComponent<engine::Image>();
    if (!image) return;
    for (const auto& [card, plate] : twins)
        if (image->sprite() == card) image->SetSprite(plate);
}

}  // namespace scenes::art::kitchen
