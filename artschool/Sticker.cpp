/*
 * The handlers meet in StickersController's static selection: a press makes this sticker current,
 * and drags move it only while it stays current.
 */
#include "artschool/Sticker.h"

#include "artschool/StickersController.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerEventData.h"

namespace artschool {

void Sticker::OnPointerDown(engine::PointerEventData& eventData) {
    if (eventData.pointerId <= 0) StickersController::SelectSticker(gameObject());
}

void Sticker::OnBeginDrag(engine::PointerEventData&) {
    // Must be taken before OnDrag moves the sticker, since the step has to hold the old placement.
    stickerUndoStep = StickersController::ChangeStep(*gameObject());
    engine::Transform* holder = transform()->parent();
    engine::Transform* panel = holder ? holder->parent() : nullptr;
    StickersController::Record(panel ? panel->gameObject() : nullptr, stickerUndoStep);
}

void Sticker::OnDrag(engine::PointerEventData& eventData) {
    if (StickersController::currentSticker.get() != gameObject() || eventData.pointerId >= 1) return;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Vector3 screen{eventData.position.x, eventData.position.y, 0};
    // The ray only decides whether to move; the new position comes from the screen point.
    if (!engine::Physics::Raycast(camera->ScreenPointToRay(screen), hit)) return;
    transform()->SetPosition(camera->ScreenToWorldPoint(screen));
    engine::Vector3 local = transform()->localPosition();
    // Puts the sticker back in the holder's plane, whatever depth the conversion gave.
    local.z = 0;
    transform()->SetLocalPosition(local);
}

}  // namespace artschool
