/*
 * Moves a user-interface item with the pointer and keeps one done flag for each target. Start
 * stores the home pose and sizes the flags, so it has to run before the first grab or report. A
 * grab changes and reparents the item, drag events place it, and DropItem is the shared way back
 * for a release, an application pause and a finish. TargetDone acts on the index last set by
 * TargetHit, and setting the last missing flag leads to FinishItem.
 */
#include "dragkit/DragableObject.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace dragkit {

namespace {
// A lerp closes just a share of the remaining gap, so without this snap the item would creep
// towards its goal.
constexpr float kSnapDistance = 0.2f;
constexpr float kLerpDivisor = 1.5f;
constexpr float kReturnSpeed = 30.0f;
}  // namespace

engine::RectTransform* DragableObject::Rect() const { return dynamic_cast<engine::RectTransform*>(transform()); }

void DragableObject::Start() {
    startParent_ = transform()->parent();
    startLocalPosition_ = transform()->localPosition();
    startLocalScale_ = transform()->localScale();
    if (engine::RectTransform* rect = Rect()) startSize_ = rect->sizeDelta();
    startRotation_ = transform()->rotation();
    // Sized once: a target added to the array later has no flag, and TargetDone ignores it.
    targetsDone_.assign(targets.size(), false);
    itemAnimator = gameObject()->GetComponent<engine::Animator>();
    if (progressiveTargets)
        for (size_t i = 1; i < targets.size(); ++i)
            if (targets[i]) targets[i]->SetEnabled(false);
    if (engine::GameObject* limit = engine::GameObject::Find(kTopLimitPath)) {
        topLimit_ = limit->transform()->position();
        hasTopLimit_ = true;
    } else {
        engine::Debug::LogWarning(engine::Concat("DragableObject ", name(), ": no \"", kTopLimitPath,
                                                 "\" in the scene; drags are not capped"));
    }
}

void DragableObject::OnBeginDrag(engine::PointerEventData&) {
    if (!isDragable) return;
    // A return glide still running would pull against the pointer.
    StopRoutine(kReturnRoutine);
    // Measured before the grab changes the pose. An item at x 5 with its dragPoint at x 4 gives 1,
    // and OnDrag keeps the item that far right of the pointer.
    if (offset && dragPoint) offsetVector = transform()->position() - dragPoint->transform()->position();
    if (scaleWhenGrabbed) transform()->SetLocalScale(scaleVector);
    if (resizeWhenGrabbed)
        if (engine::RectTransform* rect = Rect()) rect->SetSizeDelta(resizeVector);
    if (rotateWenGrabbed) transform()->SetEulerAngles(rotationVector);
    if (engine::GameObject* canvas = engine::GameObject::Find("Canvas")) transform()->SetParent(canvas->transform());
    BeginDragMethod();
}

void DragableObject::OnDrag(engine::PointerEventData& eventData) {
    if (!isDragable) return;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    engine::Vector3 point = camera->ScreenToWorldPoint({eventData.position.x, eventData.position.y, 0});
    if (offset) point = point + offsetVector;
    // The item stays on its canvas's plane.
    point.z = transform()->position().z;
    // Capped after the offset, so the limit holds for the item's own position: pointer y 3.5 plus
    // offset 1 under a limit of 4 gives 4, not 4.5.
    if (hasTopLimit_) point.y = std::min(point.y, topLimit_.y);
    dragTarget_ = point;
    if (!lepring) {
        transform()->SetPosition(point);
    } else {
        // The share of the gap closed in this frame: speed 10 and a frame of 0.03 s give 0.2.
        const float factor = draggingSpeed * engine::Time::deltaTime() / kLerpDivisor;
        transform()->SetPosition(engine::Vector3::Lerp(transform()->position(), point, std::min(factor, 1.0f)));
        if (engine::Vector3::Distance(transform()->position(), point) < kSnapDistance) transform()->SetPosition(point);
    }
    DragMethod();
}

void DragableObject::OnEndDrag(engine::PointerEventData&) { DropItem(); }

// The argument is ignored, so pausing and resuming both drop the item, even when no drag is
// running.
void DragableObject::OnApplicationPause(bool) { DropItem(); }

void DragableObject::DropItem() {
    if (!isDragable) return;
    // The parent comes first because the stored start position is local to it.
    if (startParent_) transform()->SetParent(startParent_.get());
    if (backToStartPosition) {
        RestoreGrabChanges();
        if (lepring) {
            StopRoutine(kReturnRoutine);
            StartRoutine(kReturnRoutine, ReturnToStart());
        } else {
            transform()->SetLocalPosition(startLocalPosition_);
        }
    }
    // Runs last so that a derived item can override the placement made above.
    EndDragMethod();
}

void DragableObject::RestoreGrabChanges() {
    if (scaleWhenGrabbed) transform()->SetLocalScale(startLocalScale_);
    if (resizeWhenGrabbed)
        if (engine::RectTransform* rect = Rect()) rect->SetSizeDelta(startSize_);
    if (rotateWenGrabbed) transform()->SetRotation(startRotation_);
}

engine::Routine DragableObject::ReturnToStart() {
    co_await engine::NextFrame();
    while (true) {
        co_await engine::EndOfFrame();
        engine::Transform* t = transform();
        // A frame of 0.025 s gives 0.5, so a gap of 1 shrinks to 0.5, 0.25 and 0.125, where the
        // snap ends the glide.
        const float factor = std::min(engine::Time::deltaTime() * kReturnSpeed / kLerpDivisor, 1.0f);
        t->SetLocalPosition(engine::Vector3::Lerp(t->localPosition(), startLocalPosition_, factor));
        if (engine::Vector3::Distance(t->localPosition(), startLocalPosition_) < kSnapDistance) {
            t->SetLocalPosition(startLocalPosition_);
            co_return;
        }
    }
}

// Compares by identity. The first of duplicate entries wins, and a miss leaves currentTargetIndex
// as it was.
bool DragableObject::TargetHit(const engine::Collider2D& collider) {
    for (size_t i = 0; i < targets.size(); ++i) {
        if (targets[i].get() == &collider) {
            currentTargetIndex = static_cast<int>(i);
            return true;
        }
    }
    return false;
}

void DragableObject::TargetDone() {
    engine::Debug::Log("Target Done");
    // A negative index turns into a huge unsigned value, so the one comparison below rejects both
    // ends.
    const size_t current = static_cast<size_t>(currentTargetIndex);
    if (current >= targetsDone_.size()) return;
    targetsDone_[current] = true;
    // Hands over to the next target in the array; the last one has no successor and stays enabled.
    if (progressiveTargets && current + 1 < targets.size()) {
        if (targets[current]) targets[current]->SetEnabled(false);
        if (targets[current + 1]) targets[current + 1]->SetEnabled(true);
    }
    if (std::all_of(targetsDone_.begin(), targetsDone_.end(), [](bool done) { return done; })) FinishItem();
}

void DragableObject::FinishItem() {
    engine::Debug::Log("Finish item");
    // Must precede clearing isDragable, since DropItem returns at once on a locked item.
    DropItem();
    isDragable = false;
    if (check) check->SetActive(true);
}

void DragableObject::RegisterMethods(engine::MethodRegistrar<DragableObject>& m) {
    m.Add("TargetDone", &DragableObject::TargetDone)
        .Add("FinishItem", &DragableObject::FinishItem)
        .Add("DropItem", &DragableObject::DropItem);
}

}  // namespace dragkit
