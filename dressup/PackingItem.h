#pragma once

#include <vector>

#include "dragkit/DragableObject.h"
#include "engine/core/Event.h"

namespace dressup {

// An item to pack: dragged onto the place in the suitcase that carries its own tag, it settles on the
// place's anchor (its child 0), moves the suitcase's "Phase" on by one and stays there for good. Let go of
// over the place of another item, it is a wrong answer.
class PackingItem : public engine::BehaviourOf<PackingItem, dragkit::DragableObject> {
public:
    static constexpr const char* kLevelManagerObject = "PackingLevelManager";

    // The suitcase's phase read when the item was placed.
    int currentAnimPhase = 0;

    // Raised when the item is let go of over a place that is not its own: a wrong answer, which scene data
    // shows.
    engine::Event<> droppedOnWrongPlace;

    void BeginDragMethod() override {}
    void EndDragMethod() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    void AdvanceSuitcase(engine::Transform* place);

    // The places of other items the item is over.
    std::vector<engine::Ref<engine::Collider2D>> wrongPlaces_;
};

}  // namespace dressup
