#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace doctor {

// The axis aiming pop-up: an aim marker sweeps left and right between two borders, and each tap stops it on
// a target or misses; once every horizontal target is hit it sweeps up and down for the vertical ones. Sits
// on the pop-up's own object, beside its ItemGame.
//
// Positions, speeds and hitDistance are in the space of the aim's parent (reference pixels for an aim on a
// canvas), so the game plays the same on every screen; borders and targets may sit anywhere.
class AxisCheckManager : public engine::BehaviourOf<AxisCheckManager> {
public:
    static constexpr float kFirstMoveDelay = 1.0f;
    static constexpr float kMoveAfterHitDelay = 1.0f;
    static constexpr float kSwitchAxisDelay = 0.9f;
    static constexpr float kMoveAfterMissDelay = 0.3f;
    static constexpr float kEndGameDelay = 1.0f;

    // Scene data. The aim's child 0 is its horizontal look, child 1 its vertical one.
    engine::Ref<engine::GameObject> aim;
    // Movement per physics step.
    float aimHorizontalSpeed = 10;
    float aimVerticalSpeed = 10;
    float hitDistance = 50;
    // The targets still to hit on each axis; each target's children show once it is hit.
    std::vector<engine::Ref<engine::GameObject>> targetsX;
    std::vector<engine::Ref<engine::GameObject>> targetsY;
    engine::Ref<engine::GameObject> borderTop;
    engine::Ref<engine::GameObject> borderBot;
    engine::Ref<engine::GameObject> borderLeft;
    engine::Ref<engine::GameObject> borderRight;

    // Run time.
    std::vector<engine::Ref<engine::GameObject>> donedTargets;
    engine::Vector3 speedVector;
    engine::Vector3 directionVector = engine::Vector3::right();
    engine::Vector3 moveVector;
    bool checking = false;

    void OnEnable() override;
    void OnDisable() override;

    // The player's tap.
    void CheckForHit();
    void MoveAim();
    void SwitchAxis();
    void EndGame();

    static void RegisterMethods(engine::MethodRegistrar<AxisCheckManager>& m);

private:
    engine::Routine MoveRoutine();
    void TurnAtBorders();
    // False (logged) when the aim or a border is missing.
    bool Ready() const;
    // A position in the aim's parent's space.
    engine::Vector3 InAimSpace(const engine::GameObject& object) const;
    // The first target of `targets` near the aim, taken off the list; nullptr when none is near.
    engine::GameObject* TakeTargetNearAim(std::vector<engine::Ref<engine::GameObject>>& targets) const;
    void Hit(engine::GameObject& target, bool onX);
    void Miss();
    static void SetChildrenActive(engine::GameObject& object, bool active);

    engine::RoutineHandle moveRoutine_;
};

}  // namespace doctor
