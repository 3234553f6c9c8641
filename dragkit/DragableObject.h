#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Animator;
class RectTransform;
}  // namespace engine

namespace dragkit {

// The base of user-interface items that are dragged onto an array of targets and finish when every target
// is done. While grabbed the item lies directly under "Canvas" (so that it is drawn over everything) and
// follows the pointer, never above "Canvas/TopLimit"; dropped, it goes back under its own parent and, when
// asked to, back to where it started. Derived items hear of each step through the three hooks.
class DragableObject : public engine::BehaviourOf<DragableObject>,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler {
public:
    static constexpr const char* kTopLimitPath = "Canvas/TopLimit";

    bool isDragable = true;
    bool backToStartPosition = false;
    // Smooth following and a gliding return.
    bool lepring = false;
    float draggingSpeed = 10;
    // Only one target reacts at a time, in array order.
    bool progressiveTargets = false;
    std::vector<engine::Ref<engine::Collider2D>> targets;
    // Keep the grab offset between the item and `dragPoint`.
    bool offset = false;
    engine::Vector3 offsetVector;
    engine::Ref<engine::GameObject> dragPoint;
    bool scaleWhenGrabbed = false;
    engine::Vector3 scaleVector{1, 1, 1};
    bool resizeWhenGrabbed = false;
    engine::Vector2 resizeVector;
    bool rotateWenGrabbed = false;
    engine::Vector3 rotationVector;
    // Shown when the item is finished.
    engine::Ref<engine::GameObject> check;

    engine::Ref<engine::Animator> itemAnimator;
    int currentTargetIndex = 0;

    void Start() override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnApplicationPause(bool paused) override;

    // Makes `collider` the current target; false when it is none of `targets`.
    bool TargetHit(const engine::Collider2D& collider);
    void TargetDone();
    void FinishItem();
    void DropItem();

    virtual void BeginDragMethod() {}
    virtual void DragMethod() {}
    virtual void EndDragMethod() {}

    static void RegisterMethods(engine::MethodRegistrar<DragableObject>& m);

protected:
    static constexpr const char* kReturnRoutine = "ReturnToStart";

private:
    engine::Routine ReturnToStart();
    void RestoreGrabChanges();
    engine::RectTransform* Rect() const;

    engine::Ref<engine::Transform> startParent_;
    engine::Vector3 startLocalPosition_;
    engine::Vector3 startLocalScale_{1, 1, 1};
    engine::Vector2 startSize_;
    engine::Quaternion startRotation_;
    std::vector<bool> targetsDone_;
    engine::Vector3 dragTarget_;
    bool hasTopLimit_ = false;
    engine::Vector3 topLimit_;
};

}  // namespace dragkit
