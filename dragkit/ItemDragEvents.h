#pragma once

#include <vector>

#include "dragkit/GrabPose.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Collider2D;
class Transform;
}  // namespace engine

namespace dragkit {

// A user-interface item that follows the pointer and only reports what happens to it: grab, drag steps,
// release, and entering, staying on and leaving one of its targets. Scene data wires the events to other
// components (typically the DragSystemEffects on the targets). While the item touches a target, that
// target's DragSystemEffects is switched on. The item's object carries a 2D collider and a 2D rigid body.
class ItemDragEvents : public engine::BehaviourOf<ItemDragEvents>,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler {
public:
    // The depth a dragged item is put at, in front of the board.
    static constexpr float kDragDepth = 90.0f;
    // Closer than this (in local units) a smooth follow snaps onto the pointer.
    static constexpr float kSnapDistance = kGlideSnapDistance;

    bool isDraggable = true;
    std::vector<engine::Ref<engine::Collider2D>> targets;
    bool lepring = false;
    float draggingSpeed = 0;
    bool scaleWhenGrabbed = false;
    engine::Vector3 scaleVector{1, 1, 1};
    bool resizeWhenGrabbed = false;
    engine::Vector2 resizeVector{100, 100};
    bool rotateWenGrabbed = false;
    engine::Vector3 rotationVector{};
    engine::Event<> itemBeginDrag;
    engine::Event<> itemDrag;
    engine::Event<> itemEndDrag;
    engine::Event<> itemTriggerEnter;
    engine::Event<> itemTriggerStay;
    engine::Event<> itemTriggerExit;
    float triggerStayFireRate = 0.2f;

    // State.
    int currentTargetIndex = -1;
    bool onTargetPlace = false;

    void Start() override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    void SetItemDraggable(bool b) { isDraggable = b; }
    void BackToStartPosition();
    void GoToTargetPosition();
    // Scene data may bind these; they do nothing, as the grab acts through the flags above.
    void ScaleWhenGrabbed() {}
    void ResizeWhenGrabbed() {}
    void RotateWhenGrabbed() {}

    static void RegisterMethods(engine::MethodRegistrar<ItemDragEvents>& m);

private:
    void EndRunningDrag();
    void SwitchTargetEffects(int index, bool on);
    GrabSettings grabSettings() const;
    void GlideTo(engine::Vector3 localGoal);
    engine::Routine StayOnTarget();

    GrabPose startPose_;
    int dragPointerId_ = 0;
    bool dragRunning_ = false;
    engine::RoutineHandle stayRoutine_;
    engine::RoutineHandle glideRoutine_;
};

}  // namespace dragkit
