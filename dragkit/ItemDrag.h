#pragma once

#include <vector>

#include "dragkit/GrabPose.h"
#include "dragkit/TargetConditionBase.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Collider2D;
class Transform;
}  // namespace engine

namespace dragkit {

// A user-interface item that follows the pointer and works on a list of targets. Each target is a trigger
// collider whose object carries a TargetConditionBase; the item counts the targets that report done and is
// done itself when targetsToBeDone of them have. The item's object carries a 2D collider and a 2D rigid
// body; where a condition counts time inside a target the body must be kinematic and never sleep, or the
// contact goes quiet while the finger rests.
//
// A switched-off ItemDrag gets no drag notifications and no contacts.
class ItemDrag : public engine::BehaviourOf<ItemDrag>,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler {
public:
    static constexpr const char* kTopLimitPath = "Canvas/TopLimit";
    // Squared pixels the pointer must move between two fixed steps to count as rubbing.
    static constexpr float kRubDistanceSqr = 0.5f;
    // Closer than this (in local units) a smooth follow snaps onto its goal.
    static constexpr float kSnapDistance = kGlideSnapDistance;

    bool isDraggable = true;
    int targetsToBeDone = 0;
    std::vector<engine::Ref<engine::Collider2D>> targets;
    bool lepring = false;
    float draggingSpeed = 0;
    bool backToStartPosition = false;
    bool scaleWhenGrabbed = false;
    engine::Vector3 scaleVector{1, 1, 1};
    bool resizeWhenGrabbed = false;
    engine::Vector2 resizeVector{100, 100};
    bool rotateWenGrabbed = false;
    engine::Vector3 rotationVector{};
    engine::Vector3 Offset{};
    engine::Event<> itemDone;
    engine::Event<> beginDrag;
    engine::Event<> endDrag;

    // State.
    engine::Vector3 topLimit{};
    bool onTargetPlace = false;
    engine::Ref<TargetConditionBase> currentTarget;
    int currentTargetIndex = 0;
    int targetsDone = 0;

    void Start() override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

    void BackToStartPosition();
    void StopBackToStartPos();
    int GetCurrentTargetIndex() const { return currentTargetIndex; }
    void DecreseTargetsToBeDone();

    static void RegisterMethods(engine::MethodRegistrar<ItemDrag>& m);

private:
    void StartConditionRoutine(engine::Routine routine);
    engine::Routine StayOnTarget(engine::Ref<TargetConditionBase> target);
    engine::Routine RubOnTarget(engine::Ref<TargetConditionBase> target);
    GrabSettings grabSettings() const;
    engine::Routine RaiseItemDoneLater();
    void TargetDone();
    void ItemIsDone();
    void DisconnectFromTarget();

    GrabPose startPose_;
    engine::Vector3 lastDragPoint_{};
    engine::Vector2 lastPointerPosition_{};
    engine::RoutineHandle conditionRoutine_;
    engine::RoutineHandle glideRoutine_;
    engine::Event<>::ListenerId doneListener_ = 0;
};

}  // namespace dragkit
