#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/ui/EventHandlers.h"

namespace paint {
class Tintora;
}

namespace classroom {

class MiniGamePainting;

// On the painting panel's canvas: turns a short tap into a tap fill of the colouring page. The painting
// engine disarms itself after every fill in the room scene, so each press arms it again and each fill
// leaves it armed for the next tap and the eraser, as long as the panel is open.
class ColouringTapFill : public engine::BehaviourOf<ColouringTapFill>,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler {
public:
    // A press and release at most this many screen pixels apart is a tap.
    static constexpr float kTapDistance = 10;

    // Scene data.
    engine::Ref<paint::Tintora> paintEngine;
    engine::Ref<MiniGamePainting> panel;

    engine::Vector2 pointerDownPos;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

private:
    // The panel is open and colours by tapping.
    bool Colouring() const;
    void Arm();
};

}  // namespace classroom
