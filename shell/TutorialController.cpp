/*
 * Moves the tutorial hand with routines: a public call stops what ran before and starts Tap or
 * Drag, which waits out the delay, looks up its scene objects by index and shows the hand. Drag
 * then stores both end points and their distance in the fields and hands over to
 * MoveItemTowardsTarget, which reads them on every trip. Start has to find the hand first; without
 * it ShowHand and the move loop do nothing.
 */
#include "shell/TutorialController.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Time.h"

namespace shell {

namespace {
constexpr float kPauseBeforeTrip = 0.6f;
constexpr float kPauseAtTarget = 0.8f;
// A trip ends once the hand is this close; the hand is then set exactly on the target.
constexpr float kArrived = 0.1f;

// The demonstration's object at `index`, or nullptr (logged) when the scene data has none there.
template <class List, class Get>
engine::GameObject* Entry(const List& list, int index, Get get, const char* what) {
    if (index >= 0 && index < static_cast<int>(list.size()))
        if (engine::GameObject* object = get(list[static_cast<size_t>(index)])) return object;
    engine::Debug::LogWarning(engine::Concat("TutorialController: no ", what, " ", index, "; nothing shown"));
    return nullptr;
}
}  // namespace

void TutorialController::Start() {
    if (transform()->childCount() == 0) {
        engine::Debug::LogWarning("TutorialController: no hand (the controller has no child)");
        return;
    }
    hand_ = transform()->GetChild(0)->gameObject();
    handAnimator_ = hand_->GetComponent<engine::Animator>();
    HideHand();
}

void TutorialController::TapTheTarget(int index, float delay) {
    StopDemonstration();
    demonstration_ = StartRoutine(Tap(index, delay));
}

void TutorialController::DragItemToTarget(int index, float delay) {
    StopDemonstration();
    demonstration_ = StartRoutine(Drag(index, delay));
}

void TutorialController::StopTutorial() {
    CancelInvoke();
    StopDemonstration();
    if (handAnimator_) handAnimator_->SetEnabled(false);
    HideHand();
}

// A new demonstration also stops the hand of the previous one, which would otherwise go on moving.
void TutorialController::StopDemonstration() {
    // Drag starts the move routine by name as a routine of its own, so `demonstration_` does not
    // cover it and it needs this separate stop.
    StopRoutine(kMoveRoutine);
    if (demonstration_) StopRoutine(demonstration_);
    demonstration_ = {};
}

engine::Routine TutorialController::Tap(int index, float delay) {
    co_await engine::Wait(delay);
    // Looked up only after the wait, so the list is read as it stands when the hand is due.
    engine::GameObject* target = Entry(
        tapTargets, index, [](const engine::Ref<engine::GameObject>& t) { return t.get(); }, "tap target");
    if (!target) co_return;
    ShowHand(target->transform()->position(), "TutorialTapOnItem");
}

engine::Routine TutorialController::Drag(int index, float delay) {
    co_await engine::Wait(delay);
    // Yields the item only when both ends of the pair are set, which the dereferences of item and
    // target below rely on.
    const auto item = [](const ItemTargetPair& p) { return p.item && p.target ? p.item.get() : nullptr; };
    if (!Entry(itemTargetPair, index, item, "item and target")) co_return;
    const ItemTargetPair& pair = itemTargetPair[static_cast<size_t>(index)];
    itemPos = pair.item->transform()->position();
    targetPos = pair.target->transform()->position();
    distance = engine::Vector3::Distance(itemPos, targetPos);
    ShowHand(itemPos, "TutorialDragItem");
    StopRoutine(kMoveRoutine);
    StartRoutine(kMoveRoutine, MoveItemTowardsTarget());
}

engine::Routine TutorialController::MoveItemTowardsTarget() {
    while (hand_) {
        co_await engine::Wait(kPauseBeforeTrip);
        while (hand_ && engine::Vector3::Distance(hand_->transform()->position(), targetPos) > kArrived) {
            co_await engine::FixedStep();
            if (!hand_) co_return;
            engine::Transform* t = hand_->transform();
            // The step grows with the distance, which keeps the duration constant: with 10 units
            // to go and a fixed step of 0.02 s the hand moves 0.2 at a time and arrives after
            // about 50 steps.
            t->SetPosition(
                engine::Vector3::MoveTowards(t->position(), targetPos, engine::Time::fixedDeltaTime() * distance));
        }
        if (!hand_) co_return;
        hand_->transform()->SetPosition(targetPos);
        co_await engine::Wait(kPauseAtTarget);
        // The hand can disappear during any wait, so it is tested again after each one before it
        // is used.
        if (!hand_) co_return;
        hand_->transform()->SetPosition(itemPos);
        // Restarted on each return, so that the animation keeps in step with the pause and trip
        // that follow.
        if (handAnimator_) handAnimator_->Play("TutorialDragItem", 0, 0);
    }
}

void TutorialController::ShowHand(engine::Vector3 at, const char* state) {
    if (!hand_) return;
    hand_->transform()->SetPosition(at);
    hand_->SetActive(true);
    if (!handAnimator_) return;
    handAnimator_->SetEnabled(true);
    handAnimator_->Play(state, 0, 0);
}

void TutorialController::HideHand() {
    if (hand_) hand_->SetActive(false);
}

void TutorialController::RegisterMethods(engine::MethodRegistrar<TutorialController>& m) {
    m.Add("StopTutorial", &TutorialController::StopTutorial);
}

}  // namespace shell
