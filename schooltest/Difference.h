#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Image;
}

namespace schooltest {

// The tap area of a difference not yet found; it is switched off once tapped, so a second tap counts
// nothing. Its first child is the circle that marks it.
class Difference : public engine::BehaviourOf<Difference>, public engine::IPointerClickHandler {
public:
    void OnPointerClick(engine::PointerEventData& eventData) override;

    engine::Image* Circle() const;
};

}  // namespace schooltest
