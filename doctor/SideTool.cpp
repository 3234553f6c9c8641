/*
 * Lets a dragged tool take over once it touches its target: it flies there, plays its working
 * animation and sound, and is then sent back. The contact starts the Work routine, which disables
 * dragging and hides the buttons and the other items for its whole run. doingWork spans that run
 * and blocks both a second start and the indicator. Work undoes these steps in the end, giving
 * dragging back last.
 */
#include "doctor/SideTool.h"

#include "doctor/InstrumentMovement.h"
#include "doctor/ItemDragScript.h"
#include "doctor/LevelManager.h"
#include "doctor/SoundManagerEyeExamination.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Format.h"

namespace doctor {

namespace {
// Seconds between two steps of the flight; kMaxStep is the longest distance covered in one such
// step, not a speed per second.
constexpr float kFlightStep = 0.02f;
// Within this distance the flight loop ends and the tool is set exactly onto the goal.
constexpr float kArrived = 10;
constexpr float kMaxStep = 1600;

void SetActive(engine::GameObject* object, bool on) {
    if (object) object->SetActive(on);
}
}  // namespace

void SideTool::Awake() {
    doingWork = false;
    SetActive(indicator.get(), false);
    if (auto* drag = GetComponent<ItemDragScript>()) drag->ItemDragAwake();
}

void SideTool::OnPointerDown(engine::PointerEventData& /*eventData*/) {
    if (!doingWork) SetActive(indicator.get(), true);
}

void SideTool::OnPointerUp(engine::PointerEventData& /*eventData*/) { SetActive(indicator.get(), false); }

void SideTool::OnTriggerEnter2D(engine::Collider2D& other) {
    // One flight at a time: a second contact on the way does not start another.
    if (doingWork || other.gameObject() != target.get()) return;
    // Set before the routine starts, so a contact reported while it is starting is already turned
    // away.
    doingWork = true;
    StartRoutine("Work", Work());
}

engine::Routine SideTool::Work() {
    // The pointer may still be down when the contact happens, so the indicator is hidden here
    // without waiting for its release.
    SetActive(indicator.get(), false);
    SetActive(buttonsHolder.get(), false);
    DisableAll();
    co_await engine::EndOfFrame();
    SetActive(itemsHolder.get(), false);
    ItemDragScript* drag = GetComponent<ItemDragScript>();
    if (drag) {
        drag->returnToStartPosition = false;
        drag->isHoldingItem = true;
    }
    if (name() == "WaterRemovalTool" && target)
        if (auto* box = target->GetComponent<engine::BoxCollider2D>()) box->SetEnabled(false);
    const engine::Vector3 parentAt = transform()->parent() ? transform()->parent()->localPosition() : engine::Vector3{};
    const engine::Vector3 targetAt = target ? target->transform()->localPosition() : transform()->localPosition();
    // Takes the parent's offset out of the target's position: a target at (300, 100) and a parent
    // at (100, 50) give the goal (200, 50). This holds while target and parent are positioned in
    // the same space and the parent is neither scaled nor rotated.
    const engine::Vector3 goal{targetAt.x - parentAt.x, targetAt.y - parentAt.y, 0};
    const auto flat = [](engine::Vector3 v) { return engine::Vector3{v.x, v.y, 0}; };
    // From 4000 units away the distance goes 2400, 800, 0, so the tool arrives after three steps.
    while (engine::Vector3::Distance(flat(transform()->localPosition()), goal) > kArrived) {
        transform()->SetLocalPosition(engine::Vector3::MoveTowards(transform()->localPosition(), goal, kMaxStep));
        co_await engine::Wait(kFlightStep);
    }
    transform()->SetLocalPosition(goal);
    if (LevelManager* controller = LevelManager::Instance()) controller->DeactivateInnerItemsMovement();
    // State names are built from object names: "WaterRemovalTool" plays "WaterRemovalToolActive"
    // here and "WaterRemovalToolIdle" later, so renaming the object means renaming its states.
    if (anim) anim->Play(engine::Concat(name(), "Active"));
    if (playTargetAnimation && target && target->transform()->childCount() > 0)
        if (auto* animator = target->transform()->GetChild(0)->gameObject()->GetComponent<engine::Animator>())
            animator->Play(engine::Concat(target->name, "Active"));
    if (!soundName.empty()) SoundManagerEyeExamination::PlaySound(soundName);
    co_await engine::Wait(activeAnimationLength);
    if (anim) anim->Play(engine::Concat(name(), "Idle"));
    // Looked up again because a raw pointer kept across the waits would not show that the
    // component had been removed meanwhile.
    if ((drag = GetComponent<ItemDragScript>())) {
        drag->isHoldingItem = false;
        drag->returnToStartPosition = true;
        drag->returningToStartPosition = true;
    }
    SetActive(buttonsHolder.get(), true);
    SetActive(itemsHolder.get(), true);
    co_await engine::EndOfFrame();
    doingWork = false;
    EnableMovementForAllItems();
}

// Covers the same two groups as DisableAll, the children of itemsHolder and the drags reached from
// this tool, but with a different rule for locked tools in each.
void SideTool::EnableMovementForAllItems() {
    EnableChildDrags(itemsHolder.get(), LockedTools::StayOff);
    EnableAllDrags(*transform(), LockedTools::MoveToo);
}

void SideTool::DisableAll() {
    DisableChildDrags(itemsHolder.get());
    DisableAllDrags(*transform());
}

// Returns at once; the disabling happens later in its own routine and does not look at doingWork.
void SideTool::DisableMovementForAllItemsAfterTime(float seconds) { StartRoutine(DisableLater(seconds)); }

engine::Routine SideTool::DisableLater(float seconds) {
    co_await engine::Wait(seconds);
    DisableAll();
}

void SideTool::RegisterMethods(engine::MethodRegistrar<SideTool>& m) {
    m.Add("EnableMovementForAllItems", &SideTool::EnableMovementForAllItems)
        .Add("DisableMovementForAllItemsAfterTime", &SideTool::DisableMovementForAllItemsAfterTime);
}

}  // namespace doctor
