#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace doctor {

// Marks a target spot of an instrument; an instrument that treats it can put its own pictures into the
// spot's two images.
class TargetItem : public engine::BehaviourOf<TargetItem> {
public:
    engine::Ref<engine::Image> imageHolderForAnimatedSprite;
    engine::Ref<engine::Image> imageHolderForAnimatedSprite2;
};

}  // namespace doctor
