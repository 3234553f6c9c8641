/*
 * Snaps a dragged piece into the slot that wants its sprite and can send it back to its shelf for
 * a new deal. While snapped, its dragging and its collider are off; LeaveSlot turns the collider
 * on again, and the manager's Restart does the same for the dragging.
 */
#include "schooltest/PuzzlePiece.h"

#include "dragkit/ItemDrag.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "schooltest/PuzzleGameManager.h"
#include "schooltest/PuzzleSlot.h"

namespace schooltest {

namespace {

engine::RectTransform* RectOf(engine::Transform* transform) { return dynamic_cast<engine::RectTransform*>(transform); }

}  // namespace

void PuzzlePiece::Awake() {
    // Read before any drag, as this is the place LeaveSlot returns the piece to.
    if (engine::RectTransform* rect = RectOf(transform())) shelfPlace_ = rect->anchoredPosition();
}

void PuzzlePiece::OnTriggerEnter2D(engine::Collider2D& other) {
    if (snapped_ || !other.gameObject()->CompareTag(PuzzleSlot::kTag)) return;
    auto* slot = other.gameObject()->GetComponent<PuzzleSlot>();
    auto* image = GetComponent<engine::Image>();
    // The sprite decides and not the piece's name, since the parts are dealt at random. A slot
    // with no wanted sprite is refused, so it cannot match a piece without one.
    if (!slot || !image || !slot->desiredSprite || image->sprite() != slot->desiredSprite) return;

    snapped_ = true;
    if (auto* drag = GetComponent<dragkit::ItemDrag>()) drag->SetEnabled(false);
    if (auto* collider = GetComponent<engine::Collider2D>()) collider->SetEnabled(false);
    transform()->SetPosition(slot->transform()->position());
    // Keeps the world position just set, so the piece stays centred on the slot under its new
    // parent.
    transform()->SetParent(slot->transform(), true);
    if (const auto& manager = PuzzleGameManager::Instance.get()) manager->CheckForFinish();
}

void PuzzlePiece::ScaleToTarget() {
    engine::RectTransform* rect = RectOf(transform());
    if (!rect) return;
    // Stored before the early return below, so DragEndedCallback has a current size to restore
    // even when the piece was not resized.
    sizeDelta = rect->sizeDelta();
    if (!PartsHolder || PartsHolder->transform()->childCount() == 0) return;
    if (engine::RectTransform* part = RectOf(PartsHolder->transform()->GetChild(0)))
        rect->SetSizeDelta(part->sizeDelta());
}

void PuzzlePiece::DragEndedCallback() {
    if (engine::RectTransform* rect = RectOf(transform())) rect->SetSizeDelta(sizeDelta);
}

// Expects the piece to be back under its shelf parent already. The collider comes on only after
// the piece has been moved away from the slot.
void PuzzlePiece::LeaveSlot() {
    if (engine::RectTransform* rect = RectOf(transform())) rect->SetAnchoredPosition(shelfPlace_);
    snapped_ = false;
    if (auto* collider = GetComponent<engine::Collider2D>()) collider->SetEnabled(true);
}

void PuzzlePiece::RegisterMethods(engine::MethodRegistrar<PuzzlePiece>& m) {
    m.Add("ScaleToTarget", &PuzzlePiece::ScaleToTarget).Add("DragEndedCallback", &PuzzlePiece::DragEndedCallback);
}

}  // namespace schooltest
