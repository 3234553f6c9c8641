/*
 * Drags an item and announces each step as an event, leaving it to listeners to decide what a
 * touch or release means. A release just reparents the item; it travels home or onto a target when
 * BackToStartPosition or GoToTargetPosition is called. Both end a running drag first, using the
 * pointer id noted at the grab. The contact handlers keep currentTargetIndex, which also picks the
 * destination for GoToTargetPosition. Start must run before the first grab to store the home pose.
 */
#include "dragkit/ItemDragEvents.h"

#include <algorithm>

#include "dragkit/DragSystemEffects.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystemModule.h"
#include "engine/ui/PointerEventData.h"

namespace dragkit {

GrabSettings ItemDragEvents::grabSettings() const {
    return {scaleWhenGrabbed, scaleVector, resizeWhenGrabbed, resizeVector, rotateWenGrabbed, rotationVector};
}

void ItemDragEvents::Start() { startPose_.Remember(transform()); }

// A grab is reported even while the item may not move, so scene data can react to a touch on a locked item.
void ItemDragEvents::OnBeginDrag(engine::PointerEventData& eventData) {
    startPose_.Grab(transform(), grabSettings());
    // Kept so that EndRunningDrag can find this pointer again.
    dragPointerId_ = eventData.pointerId;
    dragRunning_ = true;
    itemBeginDrag.Invoke();
}

void ItemDragEvents::OnDrag(engine::PointerEventData& eventData) {
    if (!isDraggable) return;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    engine::Vector3 point = camera->ScreenToWorldPoint({eventData.position.x, eventData.position.y, 0});
    point.z = kDragDepth;
    engine::Transform* own = transform();
    if (!lepring) {
        own->SetPosition(point);
    } else {
        // The blend grows with the run's time, so after the first moments the item keeps up with the finger.
        const float blend = std::min(1.0f, draggingSpeed * engine::Time::fixedTime() / 1.5f);
        // With draggingSpeed 1.5 the blend equals the run time: 0.4 at 0.4 s and 1 from 1 s on.
        own->SetPosition(engine::Vector3::Lerp(own->position(), point, blend));
        if (engine::Vector3::Distance(own->localPosition(), point) < kSnapDistance) own->SetPosition(point);
    }
    // Raised after the move, so listeners see the new position. A locked item or a scene without a
    // main camera raises nothing.
    itemDrag.Invoke();
}

void ItemDragEvents::OnEndDrag(engine::PointerEventData& /*eventData*/) {
    // Cleared before the event, so a listener that places the item finds no drag left to end.
    dragRunning_ = false;
    // Scale, size and rotation keep their grabbed values here; BackToStartPosition is what undoes
    // them.
    startPose_.ReturnToParent(transform());
    itemEndDrag.Invoke();
}

void ItemDragEvents::OnTriggerEnter2D(engine::Collider2D& other) {
    const auto listed = std::find_if(targets.begin(), targets.end(),
                                     [&other](const engine::Ref<engine::Collider2D>& t) { return t.get() == &other; });
    if (listed == targets.end()) return;
    currentTargetIndex = static_cast<int>(listed - targets.begin());
    // Switched on before the event, so a listener that calls the target's effects finds their
    // image taken and the rub count at zero.
    SwitchTargetEffects(currentTargetIndex, true);
    itemTriggerEnter.Invoke();
    // Must be set before the routine starts, as its loop tests it first.
    onTargetPlace = true;
    // Entering a second target while still on the first must not leave two stay routines firing.
    if (stayRoutine_) StopRoutine(stayRoutine_);
    stayRoutine_ = StartRoutine(StayOnTarget());
}

engine::Routine ItemDragEvents::StayOnTarget() {
    while (onTargetPlace) {
        itemTriggerStay.Invoke();
        engine::Debug::Log("TriggerStay");
        // The value is the pause between two events, so a larger one means fewer of them. The
        // first event comes before any pause.
        co_await engine::Wait(triggerStayFireRate);
    }
}

void ItemDragEvents::OnTriggerExit2D(engine::Collider2D& other) {
    if (currentTargetIndex < 0 || currentTargetIndex >= static_cast<int>(targets.size())) return;
    // Only the current target's exit counts. Its index is kept afterwards, so GoToTargetPosition
    // can still reach the target last touched.
    if (targets[currentTargetIndex].get() != &other) return;
    SwitchTargetEffects(currentTargetIndex, false);
    onTargetPlace = false;
    // Stopped outright, because a routine still waiting could wake after a quick return to a
    // target and go on firing.
    if (stayRoutine_) StopRoutine(stayRoutine_);
    stayRoutine_ = {};
    itemTriggerExit.Invoke();
}

// The index must be within the array, which both callers ensure. A target that is gone or has no
// effects component is passed over.
void ItemDragEvents::SwitchTargetEffects(int index, bool on) {
    engine::Collider2D* target = targets[index].get();
    if (!target) return;
    if (auto* effects = target->gameObject()->GetComponent<DragSystemEffects>()) effects->SetEnabled(on);
}

void ItemDragEvents::EndRunningDrag() {
    if (!dragRunning_) return;
    dragRunning_ = false;
    // Only the pointer still dragging this item is let go; it gets no end of the drag, as the item is
    // already being placed.
    if (engine::PointerEventData* pointer = engine::EventSystemModule::Current().Pointer(dragPointerId_))
        if (pointer->pointerDrag.get() == gameObject()) pointer->pointerDrag = {};
}

void ItemDragEvents::BackToStartPosition() {
    // The pointer is released first, or its next drag event would pull the item off the glide.
    EndRunningDrag();
    startPose_.Restore(transform(), grabSettings());
    GlideTo(startPose_.startLocalPosition());
}

void ItemDragEvents::GoToTargetPosition() {
    EndRunningDrag();
    // Covers a bad index and a target that is gone. The drag has ended by then, and the item stays
    // where it is.
    if (currentTargetIndex < 0 || currentTargetIndex >= static_cast<int>(targets.size()) ||
        !targets[currentTargetIndex]) {
        engine::Debug::LogWarning(engine::Concat("GoToTargetPosition without a target: ", name()));
        return;
    }
    // Keeps the world position, so the glide starts from where the item is seen and ends at the
    // target's origin.
    transform()->SetParent(targets[currentTargetIndex]->transform(), true);
    GlideTo({0, 0, 0});
}

void ItemDragEvents::GlideTo(engine::Vector3 localGoal) {
    // The latest goal wins; two glides at once would pull the item both ways.
    if (glideRoutine_) StopRoutine(glideRoutine_);
    glideRoutine_ = StartRoutine(GlideToLocal(engine::Ref<engine::Transform>(transform()), localGoal));
}

void ItemDragEvents::RegisterMethods(engine::MethodRegistrar<ItemDragEvents>& m) {
    m.Add("SetItemDraggable", &ItemDragEvents::SetItemDraggable)
        .Add("BackToStartPosition", &ItemDragEvents::BackToStartPosition)
        .Add("GoToTargetPosition", &ItemDragEvents::GoToTargetPosition)
        .Add("ScaleWhenGrabbed", &ItemDragEvents::ScaleWhenGrabbed)
        .Add("ResizeWhenGrabbed", &ItemDragEvents::ResizeWhenGrabbed)
        .Add("RotateWhenGrabbed", &ItemDragEvents::RotateWhenGrabbed);
}

}  // namespace dragkit
