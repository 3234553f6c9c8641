#pragma once

#include <functional>

#include "engine/core/RunStatic.h"

namespace engine {
class GameObject;
}

namespace paint {

// The only two ways the painting engine reaches the art school, which is built on top of it: the art
// school fills these in; while they are empty (scenes without an art school, and every new run until
// the art school fills them again) nothing is called. Each hook must test its own target (the art
// school's manager instance) itself.
struct ArtSchoolHooks {
    // `Painted` on the art school manager: every press of a stroke and every tap-fill call.
    static inline engine::RunStatic<std::function<void()>> painted{};
    // The sticker controller's `SelectSticker`; null selects none.
    static inline engine::RunStatic<std::function<void(engine::GameObject* sticker)>> selectSticker{};

    static void Painted() {
        if (painted.get()) painted.get()();
    }
    static void SelectSticker(engine::GameObject* sticker) {
        if (selectSticker.get()) selectSticker.get()(sticker);
    }
};

}  // namespace paint
