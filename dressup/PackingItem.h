#pragma once

#include "dragkit/DragableObject.h"

namespace dressup {

// An item to pack: dragged onto the place in the suitcase that carries its own tag, it settles on the
// place's anchor (its child 0), moves the suitcase's "Phase" on by one and stays there for good.
class PackingItem : public engine::BehaviourOf<PackingItem, dragkit::DragableObject> {
public:
    static constexpr const char* kLevelManagerObject = "PackingLevelManager";

    // The suitcase's phase read when the item was placed.
    int currentAnimPhase = 0;

    void BeginDragMethod() override {}
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    void AdvanceSuitcase(engine::Transform* place);
};

}  // namespace dressup
