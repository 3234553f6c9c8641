/*
 * Fills the tapped area through the painting engine when a press and its release lie close
 * together; both handlers ignore extra fingers and do nothing unless the panel is ready and in
 * flood-fill mode.
 */
#include "classroom/ColouringTapFill.h"

#include "classroom/MiniGamePainting.h"
#include "engine/ui/PointerEventData.h"
#include "paint/Tintora.h"

namespace classroom {

bool ColouringTapFill::Colouring() const {
    return paintEngine && panel && panel->bInit && paintEngine->drawMode == paint::DrawMode::FloodFill;
}

void ColouringTapFill::Arm() {
    paintEngine->drawEnabled = true;
    paintEngine->drawIntended = true;
}

void ColouringTapFill::OnPointerDown(engine::PointerEventData& eventData) {
    if (eventData.pointerId > 0 || !Colouring()) return;
    pointerDownPos = eventData.position;
    Arm();
}

void ColouringTapFill::OnPointerUp(engine::PointerEventData& eventData) {
    if (eventData.pointerId > 0 || !Colouring() || !paintEngine->drawEnabled) return;
    // A gap of exactly kTapDistance still counts as a tap.
    if (engine::Vector2::Distance(pointerDownPos, eventData.position) > kTapDistance) return;
    paintEngine->DrawOnPointerUp();
    Arm();
}

}  // namespace classroom
