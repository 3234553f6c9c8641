/*
 * Drags an item and lets it work on one target at a time until enough of them are done. Touching a
 * listed target connects the item to that target's done event and runs its condition once or in a
 * routine, depending on its trigger type. A report comes back through TargetDone, which counts it,
 * disconnects and may finish the item. The current target, its listener and the condition routine
 * belong together, and DisconnectFromTarget releases all three. Start must run first, as drags and
 * returns use the pose and top limit it stores.
 */
#include "dragkit/ItemDrag.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace dragkit {

// Filled by position, so the order must follow the members of GrabSettings.
GrabSettings ItemDrag::grabSettings() const {
    return {scaleWhenGrabbed, scaleVector, resizeWhenGrabbed, resizeVector, rotateWenGrabbed, rotationVector};
}

void ItemDrag::Start() {
    startPose_.Remember(transform());
    targetsDone = 0;
    engine::GameObject* limit = engine::GameObject::Find(kTopLimitPath);
    // OnDrag caps each move by this limit, so a scene without the object is refused here.
    if (!limit) throw std::runtime_error("There is no 'TopLimit' game object on the scene!");
    topLimit = limit->transform()->position();
}

void ItemDrag::OnBeginDrag(engine::PointerEventData& eventData) {
    if (!isDraggable) return;
    // Caught on its way home, the item follows the finger alone: the glide would tug it back meanwhile.
    StopBackToStartPos();
    startPose_.Grab(transform(), grabSettings());
    // Gives RubOnTarget a fresh position to compare with, so the jump from an earlier touch does
    // not count as a rub.
    lastPointerPosition_ = eventData.position;
    beginDrag.Invoke();
}

void ItemDrag::OnDrag(engine::PointerEventData& eventData) {
    if (!isDraggable) return;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    engine::Vector3 point = camera->ScreenToWorldPoint({eventData.position.x, eventData.position.y, 0});
    point.z = 0;
    // Offset is added later, so it is taken off the limit here: with a limit of 4 and Offset.y of
    // 1, a point at 3.5 becomes 3 and the item lands at 4.
    if (point.y + Offset.y > topLimit.y) point.y = topLimit.y - Offset.y;
    lastDragPoint_ = point;
    engine::Transform* own = transform();
    if (!lepring) {
        own->SetPosition(point + Offset);
        return;
    }
    // The blend grows with the run's time, so after the first moments the item keeps up with the finger.
    const float blend = std::min(1.0f, draggingSpeed * engine::Time::fixedTime() / 1.5f);
    // With draggingSpeed 3 the blend is 0.2 at 0.1 s of run time and 1 from 0.5 s on.
    own->SetPosition(engine::Vector3::Lerp(own->position(), point + Offset, blend));
    if (engine::Vector3::Distance(own->localPosition(), point) < kSnapDistance) own->SetPosition(point + Offset);
}

// Does not test isDraggable, so an item that got done in the middle of a drag still leaves the
// canvas on release.
void ItemDrag::OnEndDrag(engine::PointerEventData& /*eventData*/) {
    if (backToStartPosition)
        BackToStartPosition();
    else
        startPose_.ReturnToParent(transform());
    endDrag.Invoke();
}

void ItemDrag::BackToStartPosition() {
    // Puts the item back under its start parent before the glide, whose goal is local to that
    // parent.
    startPose_.Restore(transform(), grabSettings());
    StopBackToStartPos();
    glideRoutine_ =
        StartRoutine(GlideToLocal(engine::Ref<engine::Transform>(transform()), startPose_.startLocalPosition()));
}

void ItemDrag::StopBackToStartPos() {
    if (glideRoutine_) StopRoutine(glideRoutine_);
    glideRoutine_ = {};
}

void ItemDrag::OnTriggerEnter2D(engine::Collider2D& other) {
    const auto listed = std::find_if(targets.begin(), targets.end(),
                                     [&other](const engine::Ref<engine::Collider2D>& t) { return t.get() == &other; });
    if (listed == targets.end()) return;
    // A new target replaces the one still touched: the old one must no longer report to this item, or a
    // completion there could count again.
    DisconnectFromTarget();
    currentTargetIndex = static_cast<int>(listed - targets.begin());
    auto* condition = other.gameObject()->GetComponent<TargetConditionBase>();
    // Thrown after the old target is disconnected and before the new one is stored, so
    // currentTarget stays empty.
    if (!condition) throw std::runtime_error("You are missing a TargetCondition component");
    currentTarget = engine::Ref<TargetConditionBase>(condition);
    // Added before the condition first runs, so a completion announced inside that call is heard.
    // The listener holds a Ref and does nothing once the item is gone.
    doneListener_ = condition->event_TargetDone.AddListener([self = engine::Ref<ItemDrag>(this)] {
        if (self) self->TargetDone();
    });

    // The routines get their own reference because currentTarget is emptied as soon as the target
    // is done.
    const engine::Ref<TargetConditionBase> target = currentTarget;
    switch (condition->effectTriggerEnum) {
        case EEffectTriggerEnum::OnTriggerEnter: condition->TargetCondition(); break;
        case EEffectTriggerEnum::OnTriggerStay:
            onTargetPlace = true;
            StartConditionRoutine(StayOnTarget(target));
            break;
        case EEffectTriggerEnum::OnRub:
            engine::Debug::Log("OnRub switch");
            onTargetPlace = true;
            StartConditionRoutine(RubOnTarget(target));
            break;
        default: engine::Debug::Log("EffectTriggerEnum type not handeled");
    }
}

void ItemDrag::StartConditionRoutine(engine::Routine routine) {
    if (conditionRoutine_) StopRoutine(conditionRoutine_);
    conditionRoutine_ = StartRoutine(std::move(routine));
}

engine::Routine ItemDrag::StayOnTarget(engine::Ref<TargetConditionBase> target) {
    while (onTargetPlace && target) {
        target->TargetCondition();
        // Tested again because the condition call may have removed the target.
        if (target) engine::Debug::Log("TriggerStay: ", target->name());
        co_await engine::FixedStep();
    }
}

engine::Routine ItemDrag::RubOnTarget(engine::Ref<TargetConditionBase> target) {
    while (target) {
        const engine::Vector3 mouse = engine::Input::mousePosition();
        const engine::Vector2 pointer{mouse.x, mouse.y};
        // Compares squared lengths, which saves the root. One pixel in a step gives 1 and counts,
        // half a pixel gives 0.25 and does not.
        if ((pointer - lastPointerPosition_).sqrMagnitude() > kRubDistanceSqr) {
            target->TargetCondition();
            if (target) engine::Debug::Log("Rubbing: ", target->name());
        }
        // Updated on each step, rub or not, so slow movement does not add up to a rub.
        lastPointerPosition_ = pointer;
        co_await engine::FixedStep();
    }
}

void ItemDrag::OnTriggerExit2D(engine::Collider2D& other) {
    if (targets.empty() || !currentTarget) return;
    if (currentTargetIndex < 0 || currentTargetIndex >= static_cast<int>(targets.size())) return;
    // Leaving a target that another has already replaced is ignored: after entering 0 and then 1,
    // the exit from 0 finds index 1 and stops here.
    if (targets[currentTargetIndex].get() != &other) return;
    // Leaving can complete the target (the right-amount condition announces then), and the done handling
    // disconnects from inside that call; the disconnect here then finds nothing left to do.
    currentTarget->TargetEffects_Stop();
    DisconnectFromTarget();
}

void ItemDrag::DisconnectFromTarget() {
    // Makes repeated calls harmless, which the nested call during OnTriggerExit2D relies on.
    if (!currentTarget) return;
    engine::Debug::Log("DisconnectFromTarget");
    onTargetPlace = false;
    if (conditionRoutine_) StopRoutine(conditionRoutine_);
    conditionRoutine_ = {};
    // Needs currentTarget, so the reference is cleared last.
    currentTarget->event_TargetDone.RemoveListener(doneListener_);
    doneListener_ = 0;
    currentTarget = {};
}

void ItemDrag::TargetDone() {
    engine::Debug::Log("Target done");
    // Read before disconnecting, which empties currentTarget. A target that does not count is
    // disconnected all the same and has to be entered again to report again.
    const bool counted = currentTarget && currentTarget->countTarget;
    if (counted) ++targetsDone;
    DisconnectFromTarget();
    // Only a counted target can finish the item: with nothing to be done, targets never finish it.
    if (counted && targetsDone == targetsToBeDone) ItemIsDone();
}

// Lowering the goal can finish the item by itself: with 2 done, going from 3 to 2 does. Unlike
// TargetDone it needs no counted target, so going from 1 to 0 with none done finishes it too.
void ItemDrag::DecreseTargetsToBeDone() {
    --targetsToBeDone;
    if (targetsToBeDone == targetsDone) ItemIsDone();
}

void ItemDrag::ItemIsDone() {
    engine::Debug::Log("Item is done: ", name());
    // Switching off the collider and the body's simulation keeps a finished item from working on
    // further targets.
    if (auto* collider = gameObject()->GetComponent<engine::Collider2D>()) collider->SetEnabled(false);
    if (auto* body = gameObject()->GetComponent<engine::Rigidbody2D>()) body->SetSimulated(false);
    isDraggable = false;
    if (backToStartPosition) BackToStartPosition();
    engine::Debug::Log("crtn started");
    StartRoutine(RaiseItemDoneLater());
}

// Raised after a wait, so listeners run once the target's own call chain has returned.
engine::Routine ItemDrag::RaiseItemDoneLater() {
    co_await engine::Wait(1.0);
    itemDone.Invoke();
}

void ItemDrag::OnApplicationPause(bool /*paused*/) {
    // A done item stays where its last glide left it.
    if (!isDraggable) return;
    // Sends the item home on pausing and on resuming, whatever backToStartPosition says.
    BackToStartPosition();
}

// The target's event may outlive the item, so the listener is taken out here.
void ItemDrag::OnDestroy() { DisconnectFromTarget(); }

void ItemDrag::RegisterMethods(engine::MethodRegistrar<ItemDrag>& m) {
    m.Add("BackToStartPosition", &ItemDrag::BackToStartPosition)
        .Add("StopBackToStartPos", &ItemDrag::StopBackToStartPos)
        .Add("DecreseTargetsToBeDone", &ItemDrag::DecreseTargetsToBeDone);
}

}  // namespace dragkit
