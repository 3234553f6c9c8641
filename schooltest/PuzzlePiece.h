#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace schooltest {

// A piece of the puzzle, beside an image, a 2D collider and the drag kit's ItemDrag: touching the slot of
// its own part it snaps in and can no longer be dragged. A snapped piece keeps out of every further contact
// until a new game takes it out of its slot and back to its place on the shelf (its place under the pieces'
// holder when it was made).
class PuzzlePiece : public engine::BehaviourOf<PuzzlePiece> {
public:
    // Scene data: its first child has the size a dragged piece takes.
    engine::Ref<engine::GameObject> PartsHolder;
    engine::Vector2 sizeDelta{};

    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void ScaleToTarget();
    void DragEndedCallback();
    // A new game has moved the piece out of its slot, back under the pieces' holder: it returns to its place
    // there, away from the slots, before it can snap again.
    void LeaveSlot();
    bool snapped() const { return snapped_; }

    static void RegisterMethods(engine::MethodRegistrar<PuzzlePiece>& m);

private:
    bool snapped_ = false;
    engine::Vector2 shelfPlace_{};
};

}  // namespace schooltest
