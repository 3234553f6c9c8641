/*
 * Adds up the fixed steps an item spends on its current target and completes the target once the
 * total reaches timeToHold. Trigger entry records the contact and readies the target's body, image
 * and effects; FixedUpdate then adds time and fades the image. Leaving the target or ending the
 * drag goes through LeaveTarget, which stops the effects but keeps the time.
 */
#include "dragkit/ItemHoldForPeriodOfTIme.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Time.h"
#include "engine/ui/Image.h"

namespace dragkit {

namespace {
engine::Rigidbody2D* BodyOf(const engine::Collider2D* target) {
    return target ? target->gameObject()->GetComponent<engine::Rigidbody2D>() : nullptr;
}
}  // namespace

void ItemHoldForPeriodOfTIme::Start() {
    DragableObject::Start();
    // Timers share their index with targets, so the list must be filled before this runs and must
    // not grow later.
    timers_.assign(targets.size(), 0.0f);
}

engine::Collider2D* ItemHoldForPeriodOfTIme::CurrentTarget() const {
    // An index of -1 becomes a huge unsigned value, so the single bounds check rejects it too.
    const size_t i = static_cast<size_t>(currentTargetIndex);
    return i < targets.size() ? targets[i].get() : nullptr;
}

float ItemHoldForPeriodOfTIme::TimeOnTarget(int index) const {
    return index >= 0 && static_cast<size_t>(index) < timers_.size() ? timers_[static_cast<size_t>(index)] : 0.0f;
}

void ItemHoldForPeriodOfTIme::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!TargetHit(other)) return;
    onPlace = true;
    targetImage_ = other.gameObject()->GetComponent<engine::Image>();
    if (engine::Rigidbody2D* body = BodyOf(&other))
        body->SetSleepMode(rub ? engine::RigidbodySleepMode2D::StartAwake : engine::RigidbodySleepMode2D::NeverSleep);
    effectsHolder_ = {};
    if (other.transform()->childCount() > 0) {
        if (engine::Transform* effects = other.transform()->Find("EffectsHolder")) {
            effectsHolder_ = effects->gameObject();
            effectsHolder_->SetActive(true);
        }
    }
    if (itemAnimator) itemAnimator->Play("ItemOnPlace", 0, 1);
}

void ItemHoldForPeriodOfTIme::FixedUpdate() {
    if (!onPlace) return;
    engine::Collider2D* target = CurrentTarget();
    if (!target) return;
    const engine::Vector3 position = transform()->position();
    // When rubbing, a step in which the item has not moved earns no time.
    if (rub && position == lastPosition_) return;
    lastPosition_ = position;
    const float step = engine::Time::fixedDeltaTime();
    float& held = timers_[static_cast<size_t>(currentTargetIndex)];
    held += step;
    engine::Debug::Log(engine::Concat("TimeForTarget: ", held));
    if (targetImage_ && timeToHold > 0) {
        engine::Color color = targetImage_->color();
        // Each step adds its share of the whole hold: a step of 0.02 with timeToHold at 2 changes
        // alpha by 0.01, so 100 steps make a full fade. The enum value gives the sign, and No
        // cancels the change.
        color.a += step / timeToHold * static_cast<float>(static_cast<int>(opacityMultiplyer));
        targetImage_->SetColor(color);
    }
    if (held >= timeToHold) {
        // The target's collider is already off when TargetDone runs.
        target->SetEnabled(false);
        TargetDone();
    }
}

void ItemHoldForPeriodOfTIme::OnTriggerExit2D(engine::Collider2D& other) {
    // Leaving some other collider must not end the contact with the current target.
    if (&other != CurrentTarget()) return;
    onPlace = false;
    LeaveTarget();
}

void ItemHoldForPeriodOfTIme::EndDragMethod() { LeaveTarget(); }

void ItemHoldForPeriodOfTIme::LeaveTarget() {
    if (effectsHolder_) effectsHolder_->SetActive(false);
    if (itemAnimator) itemAnimator->Play("ItemIdle", 0, 1);
    if (engine::Rigidbody2D* body = BodyOf(CurrentTarget())) body->Sleep();
}

}  // namespace dragkit
