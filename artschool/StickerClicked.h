#pragma once

#include "engine/core/Behaviour.h"

namespace artschool {

// On each sticker button of the stickers menu: makes a sticker with the button's own picture.
class StickerClicked : public engine::BehaviourOf<StickerClicked> {
public:
    static constexpr const char* kStickersHolder = "Canvas/PaintMenu/Paint/PaintPanel/StickersHolder";

    void StickerClick();

    static void RegisterMethods(engine::MethodRegistrar<StickerClicked>& m);
};

}  // namespace artschool
