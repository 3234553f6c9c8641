#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/ui/EventHandlers.h"

namespace scenes {

// Scene data for buttons that act while held: the press and the release of the pointer, bound like a
// button's click.
class HoldButton : public engine::BehaviourOf<HoldButton>,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler {
public:
    engine::Event<> onPress;
    engine::Event<> onRelease;

    void OnPointerDown(engine::PointerEventData&) override { onPress.Invoke(); }
    void OnPointerUp(engine::PointerEventData&) override { onRelease.Invoke(); }
};

}  // namespace scenes
