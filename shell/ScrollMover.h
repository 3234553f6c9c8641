#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class ScrollRect;
}

namespace shell {

// A button that nudges a scroll view by a fifth of its range per tap. It does not clamp: the view's own
// limits (elastic or clamped) apply.
class ScrollMover : public engine::BehaviourOf<ScrollMover>, public engine::IPointerClickHandler {
public:
    static constexpr float kStep = 0.2f;

    engine::Ref<engine::ScrollRect> scroll;
    bool vertical = false;
    bool decrement = false;

    void OnPointerClick(engine::PointerEventData& eventData) override;
};

}  // namespace shell
