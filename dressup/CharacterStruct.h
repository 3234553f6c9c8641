/*
 * Holds the images of a character as named members, which the slot tables address through member
 * pointers.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace dressup {

// The images of a dressed character.
struct CharacterStruct {
    engine::Ref<engine::Image> dress;
    engine::Ref<engine::Image> pants;
    engine::Ref<engine::Image> shirt;
    engine::Ref<engine::Image> PamPamLeft;
    // The girl table shows the chosen bracelet here.
    engine::Ref<engine::Image> PamPamRight;
    // Both tables show the chosen hat here.
    engine::Ref<engine::Image> frontHair;
    engine::Ref<engine::Image> backHair;
    engine::Ref<engine::Image> sockLeft;
    engine::Ref<engine::Image> sockRight;
    engine::Ref<engine::Image> shoeLeft;
    engine::Ref<engine::Image> shoeRight;
};

}  // namespace dressup
