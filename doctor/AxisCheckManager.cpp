/*
 * Runs a timing game in which a moving aim has to be stopped near targets, first along x and then
 * along y. MoveAim starts a routine that shifts the aim by moveVector each physics step and turns
 * it at the borders. CheckForHit stops that routine, tests the targets and leaves the next step to
 * a delayed Invoke: move again, switch axis or end. The checking flag stays set from the tap until
 * MoveAim runs, so taps in between are ignored.
 */
#include "doctor/AxisCheckManager.h"

#include "doctor/MiniGamePopUp.h"
#include "doctor/SoundManagerEyeExamination.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Debug.h"

namespace doctor {

using engine::Debug;
using engine::GameObject;
using engine::Vector3;

void AxisCheckManager::OnEnable() {
    speedVector = {aimHorizontalSpeed, aimVerticalSpeed, 0};
    directionVector = Vector3::right();
    if (!Ready()) return;
    aim->transform()->SetLocalPosition(InAimSpace(*borderLeft));
    Invoke("MoveAim", kFirstMoveDelay);
}

void AxisCheckManager::OnDisable() {
    // Both the pending delayed calls and the running routine have to go, or the aim would start or
    // keep moving after the object is disabled.
    CancelInvoke();
    StopRoutine(moveRoutine_);
}

void AxisCheckManager::MoveAim() {
    checking = false;
    // The product is taken per component: right (1,0,0) with speeds (10,10,0) gives a step of
    // (10,0,0), so one speed vector serves both axes.
    moveVector = Vector3::Scale(directionVector, speedVector);
    // Any earlier routine is stopped first; two at once would move the aim two steps per physics
    // step.
    StopRoutine(moveRoutine_);
    if (Ready()) moveRoutine_ = StartRoutine(MoveRoutine());
}

engine::Routine AxisCheckManager::MoveRoutine() {
    TurnAtBorders();
    while (true) {
        co_await engine::FixedStep();
        if (!Ready()) co_return;
        engine::Transform* marker = aim->transform();
        marker->SetLocalPosition(marker->localPosition() + moveVector);
        TurnAtBorders();
    }
}

// Only the border ahead is tested. An aim that overshoots a right border at 500 to 505 turns left
// and is then compared with the left border alone, so it does not flip back while still past 500.
// The exact comparisons work because directionVector is only ever set to these four constants.
void AxisCheckManager::TurnAtBorders() {
    const Vector3 at = aim->transform()->localPosition();
    const Vector3 before = directionVector;
    if (directionVector == Vector3::up() && at.y >= InAimSpace(*borderTop).y)
        directionVector = Vector3::down();
    else if (directionVector == Vector3::down() && at.y <= InAimSpace(*borderBot).y)
        directionVector = Vector3::up();
    else if (directionVector == Vector3::left() && at.x <= InAimSpace(*borderLeft).x)
        directionVector = Vector3::right();
    else if (directionVector == Vector3::right() && at.x >= InAimSpace(*borderRight).x)
        directionVector = Vector3::left();
    if (directionVector != before) moveVector = Vector3::Scale(directionVector, speedVector);
}

void AxisCheckManager::CheckForHit() {
    if (checking) return;
    checking = true;
    StopRoutine(moveRoutine_);
    if (!Ready()) return;
    // The x targets come first; the y list is used once targetsX is empty.
    const bool onX = !targetsX.empty();
    std::vector<engine::Ref<GameObject>>& targets = onX ? targetsX : targetsY;
    if (targets.empty()) return;
    if (GameObject* target = TakeTargetNearAim(targets))
        Hit(*target, onX);
    else
        Miss();
}

GameObject* AxisCheckManager::TakeTargetNearAim(std::vector<engine::Ref<GameObject>>& targets) const {
    const Vector3 at = aim->transform()->localPosition();
    for (auto it = targets.begin(); it != targets.end(); ++it) {
        GameObject* target = it->get();
        // The distance covers both axes and must be below hitDistance: with 50, a target 30 across
        // and 40 up is exactly 50 away and is missed.
        if (!target || Vector3::Distance(InAimSpace(*target), at) >= hitDistance) continue;
        // The object pointer was read beforehand because erase destroys the list's Ref and
        // invalidates the iterator; the loop is left at once. The first match in list order wins,
        // not the nearest.
        targets.erase(it);
        return target;
    }
    return nullptr;
}

void AxisCheckManager::Hit(GameObject& target, bool onX) {
    SetChildrenActive(target, true);
    donedTargets.emplace_back(&target);
    SoundManagerEyeExamination::PlaySound("MiniGameCorrect");
    if (onX) {
        Debug::Log("We have a hit on X!");
        // SwitchAxis at 0.9 s has to run before MoveAim at 1.0 s, which builds its step from the
        // direction SwitchAxis sets. Keep the first delay the shorter one.
        if (targetsX.empty()) Invoke("SwitchAxis", kSwitchAxisDelay);
        Invoke("MoveAim", kMoveAfterHitDelay);
        return;
    }
    Debug::Log("We have a hit on Y!");
    // After the last y target no MoveAim is scheduled, so the aim stays still and taps stay
    // blocked until EndGame.
    if (targetsY.empty()) {
        Debug::Log("Game Over!");
        Invoke("EndGame", kEndGameDelay);
    } else {
        Invoke("MoveAim", kMoveAfterHitDelay);
    }
}

void AxisCheckManager::Miss() {
    Debug::Log("Miss!");
    SoundManagerEyeExamination::PlaySound("MiniGameWrong");
    // The direction is left alone, so the sweep goes on the way it was heading.
    Invoke("MoveAim", kMoveAfterMissDelay);
}

// Clears away the hit x targets, shows the y targets and puts the aim at the top border facing
// down. moveVector still holds the horizontal step until MoveAim recomputes it.
void AxisCheckManager::SwitchAxis() {
    for (auto& done : donedTargets) {
        if (!done) continue;
        SetChildrenActive(*done, false);
        done->SetActive(false);
    }
    donedTargets.clear();
    for (auto& target : targetsY)
        if (target) target->SetActive(true);
    if (!Ready()) return;
    engine::Transform* marker = aim->transform();
    // Without both child looks the aim keeps its appearance, but the axis still changes.
    if (marker->childCount() > 1) {
        marker->GetChild(0)->gameObject()->SetActive(false);
        marker->GetChild(1)->gameObject()->SetActive(true);
    }
    marker->SetLocalPosition(InAimSpace(*borderTop));
    directionVector = Vector3::down();
}

void AxisCheckManager::EndGame() {
    minigame::ReportFinished(gameObject());
    minigame::ClosePopUp(gameObject());
}

bool AxisCheckManager::Ready() const {
    if (aim && borderTop && borderBot && borderLeft && borderRight) return true;
    Debug::LogWarning("AxisCheckManager: the aim or one of its four borders is missing");
    return false;
}

Vector3 AxisCheckManager::InAimSpace(const GameObject& object) const {
    const Vector3 world = object.transform()->position();
    engine::Transform* space = aim->transform()->parent();
    // Converting to the parent's space makes positions comparable with the aim's localPosition;
    // without a parent, local and world positions are the same.
    return space ? space->InverseTransformPoint(world) : world;
}

void AxisCheckManager::SetChildrenActive(GameObject& object, bool active) {
    engine::Transform* t = object.transform();
    for (int i = 0; i < t->childCount(); ++i) t->GetChild(i)->gameObject()->SetActive(active);
}

void AxisCheckManager::RegisterMethods(engine::MethodRegistrar<AxisCheckManager>& m) {
    // MoveAim, SwitchAxis and EndGame are also passed to Invoke as strings, so a rename has to be
    // made in both places.
    m.Add("CheckForHit", &AxisCheckManager::CheckForHit)
        .Add("MoveAim", &AxisCheckManager::MoveAim)
        .Add("SwitchAxis", &AxisCheckManager::SwitchAxis)
        .Add("EndGame", &AxisCheckManager::EndGame);
}

}  // namespace doctor
