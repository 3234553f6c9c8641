#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace doctor {

class CheckVisualAcuityManager;

// A pair of glasses of the visual acuity test. Dropped on the eyes (its target) it stays there, freezes
// the other glasses and shows the board through itself; its "ItemOnTarget" animation then calls
// CheckTheItem, which judges the pair and frees the glasses a second later.
class CheckVisualAcuityItem : public engine::BehaviourOf<CheckVisualAcuityItem> {
public:
    static constexpr float kEnableItemsDelay = 1.0f;

    // Scene data: the eyes' drop zone.
    engine::Ref<engine::GameObject> targetItem;
    // The manager on the pair's great-grandparent, found on the first frame.
    engine::Ref<CheckVisualAcuityManager> cvaManager;

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void CheckTheItem();
    void EnableItems();
    // Every pair of the row: not held, draggable or not, returning to its place or not.
    void SetItemsEnabled(bool enabled);

    static void RegisterMethods(engine::MethodRegistrar<CheckVisualAcuityItem>& m);

private:
    CheckVisualAcuityManager* Manager();
};

}  // namespace doctor
