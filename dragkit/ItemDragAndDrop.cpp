/*
 * Completes a listed target on touch and places the item on it after the base class has reparented
 * it.
 */
#include "dragkit/ItemDragAndDrop.h"
#include "engine/core/GameObject.h"

namespace dragkit {

void ItemDragAndDrop::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!TargetHit(other)) return;
    if (disableTarget) other.SetEnabled(false);
    targetParent_ = other.transform();
    // Cleared before TargetDone, which may drop the item at once.
    backToStartPosition = false;
    TargetDone();
    SetEnabled(false);
}

void ItemDragAndDrop::EndDragMethod() {
    if (!targetParent_) return;
    transform()->SetParent(targetParent_.get());
    transform()->SetLocalPosition({0, 0, 0});
}

}  // namespace dragkit
