#pragma once

#include "dragkit/DragableObject.h"

namespace dragkit {

// A draggable item that is dropped onto its targets: touching one marks it done, and the item settles on
// the last target it touched (at the target's origin) when it is dropped.
class ItemDragAndDrop : public engine::BehaviourOf<ItemDragAndDrop, DragableObject> {
public:
    bool disableTarget = true;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void EndDragMethod() override;

private:
    engine::Ref<engine::Transform> targetParent_;
};

}  // namespace dragkit
