#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class Image;
}

namespace doctor {

// A sticker, or a tooth colour: held over an object tagged "Sticker" it puts its sticker picture there; a
// tooth tool colours the objects tagged "Tooth" it touches.
class StickerTool : public engine::BehaviourOf<StickerTool> {
public:
    bool isStickerTool = true;
    engine::Color toothColor = engine::Color::white();
    engine::Ref<engine::Image> stickerImageHolder;

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace doctor
