#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/RunStatic.h"
#include "engine/math/Vector.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Animator;
class Collider2D;
}  // namespace engine

namespace classroom {

// One piece of junk of phase 1: dragged to its destination (the trash can, the drawer, the washing machine,
// the commode), it flies or glides in, and the piece that brings its count to zero ends the phase. Dropped
// out of reach, it glides back to where it lay. The room 6 detergent is one too: it pours and goes back.
class DragToLocation : public engine::BehaviourOf<DragToLocation>,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler {
public:
    // Pieces still to go to the main destination, and (room 6) to the commode.
    static inline engine::RunStatic<int> ToClean{0};
    static inline engine::RunStatic<int> ToClean_L2{0};
    // No piece can be picked up while one flies, snaps or glides back.
    static inline engine::RunStatic<bool> bEnableDrag{true};

    // Scene data.
    bool bLocation2 = false;
    bool bPlayAnimation = false;
    std::vector<engine::Ref<engine::GameObject>> AlternativeLocations;
    float SnapDistance = 4;
    float EndLocationScale = 0.6f;
    bool bDispseAtLoaction = true;

    // Set on creation and first frame.
    engine::Ref<engine::GameObject> topLimit;
    engine::Vector3 StartPosition;
    engine::Vector3 StartScale;
    engine::Vector3 target;
    engine::Ref<engine::GameObject> EndLocationParent;
    engine::Ref<engine::Animator> trash_can_lead;
    bool bMoveBackAfterAnimation = false;
    engine::Ref<engine::GameObject> ParentOld;

    bool bDrag = false;
    bool bDisposed = false;
    bool bMovingBack = false;
    bool appFoucs = true;

    // Before the room controller, which takes the counts on its first frame.
    int ExecutionOrder() const override { return -100; }
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    // The piece follows the finger in Update.
    void OnDrag(engine::PointerEventData&) override {}
    void OnEndDrag(engine::PointerEventData& eventData) override;

    void TestDistance();
    void AnimationFinished();

    static void RegisterMethods(engine::MethodRegistrar<DragToLocation>& m);

private:
    enum class Kind { Trash, Snap, Pour, Uncounted };
    void SetDestination();
    void StopTest() { CancelInvoke("TestDistance"); }
    void StartGlideBack();
    engine::Routine Fly();
    engine::Routine SnapTo(bool pour);
    engine::Routine MoveBack();
    engine::Routine SwitchOffLater();
    void CountDown();
    engine::Collider2D* Collider() const;

    Kind kind_ = Kind::Uncounted;
};

}  // namespace classroom
