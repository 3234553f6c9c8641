#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/physics/RaycastHit.h"
#include "engine/ui/EventHandlers.h"
#include "paint/UStep.h"

namespace artschool {

// On each sticker: a press by the first finger selects it, and the current sticker follows the first
// finger while it is over the canvas. Every drag start is an undo step. Switched off, it takes no events.
class Sticker : public engine::BehaviourOf<Sticker>,
                public engine::IPointerDownHandler,
                public engine::IBeginDragHandler,
                public engine::IDragHandler {
public:
    engine::RaycastHit hit;
    std::shared_ptr<paint::UStep> stickerUndoStep;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
};

}  // namespace artschool
