/*
 * Handles one pair of glasses from its drop on the eyes to the verdict. The trigger places the
 * pair, locks the whole row and shows the board for it; CheckTheItem later compares the pair with
 * the manager's choice. A pair is identified by its sibling index alone, so the order of the
 * children in the row matters. Unless the last right pair was found, the row is unlocked after
 * kEnableItemsDelay.
 */
#include "doctor/CheckVisualAcuityItem.h"

#include "doctor/CheckVisualAcuityManager.h"
#include "doctor/EyesExaminationGameManager.h"
#include "doctor/ItemDragScript.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Debug.h"

namespace doctor {

using engine::Debug;

void CheckVisualAcuityItem::Start() {
    engine::Transform* at = transform();
    // Climbs exactly three parents and stops early with null if the hierarchy is shallower.
    // Putting another level between the pair and the manager breaks this lookup.
    for (int up = 0; up < 3 && at; ++up) at = at->parent();
    cvaManager = engine::Ref<CheckVisualAcuityManager>(at ? at->gameObject()->GetComponent<CheckVisualAcuityManager>()
                                                          : nullptr);
    if (!cvaManager)
        Debug::LogWarning(engine::Concat("CheckVisualAcuityItem ", gameObject()->name,
                                         ": no CheckVisualAcuityManager three levels up"));
}

CheckVisualAcuityManager* CheckVisualAcuityItem::Manager() { return cvaManager.get(); }

void CheckVisualAcuityItem::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!targetItem || other.gameObject() != targetItem.get()) return;
    transform()->SetPosition(targetItem->transform()->position());
    // Locks this pair too: with its return flags cleared it stays on the eyes while it is judged.
    SetItemsEnabled(false);
    if (CheckVisualAcuityManager* manager = Manager()) manager->SetBoardImage(transform()->GetSiblingIndex());
    if (auto* animator = GetComponent<engine::Animator>()) animator->Play("ItemOnTarget");
    if (EyesExaminationGameManager* exam = EyesExaminationGameManager::Instance.get().get())
        if (exam->tutorialHolder) exam->tutorialHolder->SetActive(false);
}

// One value drives the drag component and both return flags, so true both unlocks the row and
// sends the pairs home. Holding is cleared in either case, which ends a drag in progress. Children
// without an ItemDragScript are skipped.
void CheckVisualAcuityItem::SetItemsEnabled(bool enabled) {
    Debug::Log("Items enabled: ", enabled);
    engine::Transform* row = transform()->parent();
    if (!row) return;
    for (int i = 0; i < row->childCount(); ++i) {
        auto* drag = row->GetChild(i)->gameObject()->GetComponent<ItemDragScript>();
        if (!drag) continue;
        drag->isHoldingItem = false;
        drag->SetEnabled(enabled);
        drag->returnToStartPosition = enabled;
        drag->returningToStartPosition = enabled;
    }
}

void CheckVisualAcuityItem::CheckTheItem() {
    CheckVisualAcuityManager* manager = Manager();
    if (!manager) return;
    // ItemFound raises the count before AllFound is read below. With itemsToFind 3, the third
    // right pair makes AllFound true at once and no unlocking is scheduled.
    if (transform()->GetSiblingIndex() == manager->GetCorrectItemIndex())
        manager->ItemFound();
    else
        manager->WrongItem();
    // After the last right pair the glasses stay where they are until the pop-up closes.
    if (!manager->AllFound()) Invoke("EnableItems", kEnableItemsDelay);
}

// Invoke passes only a name and a delay, so this method supplies the argument true.
void CheckVisualAcuityItem::EnableItems() { SetItemsEnabled(true); }

void CheckVisualAcuityItem::RegisterMethods(engine::MethodRegistrar<CheckVisualAcuityItem>& m) {
    m.Add("CheckTheItem", &CheckVisualAcuityItem::CheckTheItem)
        .Add("EnableItems", &CheckVisualAcuityItem::EnableItems)
        .Add("SetItemsEnabled", &CheckVisualAcuityItem::SetItemsEnabled);
}

}  // namespace doctor
