/*
 * Moves an object by the state its Animator is in, without animation clips. The static functions
 * pack a state name and two end values into a Pose; LateUpdate looks up the pose of the current
 * state, blends between its ends by the state's normalized time and writes the result to the
 * transform or the CanvasGroup. A shake is the exception: it works from a remembered resting
 * place, which Settle restores.
 */
#include "scenes/kit/art/AnimatedPose.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/CanvasGroup.h"

namespace scenes::art {

namespace {
// Full swings, there and back, of a shake.
constexpr int kShakeSwings = 3;

engine::Vector3 Lerp(engine::Vector3 a, engine::Vector3 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}
}  // namespace

AnimatedPose::Pose AnimatedPose::Move(std::string state, engine::Vector3 from, engine::Vector3 to) {
    return {std::move(state), Pose::Kind::Move, from, to};
}

AnimatedPose::Pose AnimatedPose::Scale(std::string state, float from, float to) {
    return {std::move(state), Pose::Kind::Scale, {from, from, from}, {to, to, to}};
}

// The angle travels in x alone, and LateUpdate turns it into a rotation about z.
AnimatedPose::Pose AnimatedPose::Turn(std::string state, float from, float to) {
    return {std::move(state), Pose::Kind::Turn, {from, 0, 0}, {to, 0, 0}};
}

AnimatedPose::Pose AnimatedPose::Fade(std::string state, float from, float to) {
    return {std::move(state), Pose::Kind::Fade, {from, from, from}, {to, to, to}};
}

AnimatedPose::Pose AnimatedPose::Shake(std::string state, float reach) {
    return {std::move(state), Pose::Kind::Shake, {}, {reach, 0, 0}};
}

// Does nothing unless a shake has moved the object, so it cannot overwrite a position set by other
// code.
void AnimatedPose::Settle() {
    if (!shaken_) return;
    transform()->SetLocalPosition(rest_);
    shaken_ = false;
}

void AnimatedPose::LateUpdate() {
    engine::Animator* source = animator ? animator.get() : GetComponent<engine::Animator>();
    if (!source || !source->isActiveAndEnabled()) return;
    const engine::AnimatorStateInfo info = source->GetCurrentAnimatorStateInfo(0);
    // The first pose with a matching name wins, so a second one for the same state has no effect.
    auto pose = std::find_if(poses.begin(), poses.end(), [&](const Pose& p) { return info.IsName(p.state); });
    // This comes before the return below, because a state without a pose also has to end a shake.
    if (pose == poses.end() || pose->kind != Pose::Kind::Shake) Settle();
    if (pose == poses.end()) return;
    float t = info.normalizedTime;
    // A looping state at 1.25 gives 0.25 and starts over with each round; one that does not loop
    // stays at 1 and holds its end pose.
    t = info.loop ? t - std::floor(t) : std::clamp(t, 0.0f, 1.0f);
    // Eased, as the clips were; a turn goes evenly.
    const engine::Vector3 value = Lerp(pose->from, pose->to, pose->kind == Pose::Kind::Turn ? t : t * t * (3 - 2 * t));
    switch (pose->kind) {
        case Pose::Kind::Move: transform()->SetLocalPosition(value); break;
        case Pose::Kind::Scale: transform()->SetLocalScale(value); break;
        case Pose::Kind::Turn: transform()->SetLocalRotation(engine::Quaternion::Euler(0, 0, value.x)); break;
        case Pose::Kind::Fade:
            if (auto* group = GetComponent<engine::CanvasGroup>()) {
                group->alpha = value.x;
                // Buttons in the group respond only at full opacity, but a half-faded group
                // already stops touches from reaching what lies under it.
                group->interactable = value.x >= 1;
                group->blocksRaycasts = value.x > 0;
            }
            break;
        case Pose::Kind::Shake: {
            // On the state's own time: the swings die away to nothing as it ends.
            if (!shaken_) rest_ = transform()->localPosition();
            // The rest is taken only while this is false, so later frames do not mistake a
            // displaced position for it.
            shaken_ = true;
            // With three swings, t = 1/12 is the first peak: the sine is 1, the fading factor
            // 11/12, and a reach of 24 moves the object 22 units. At t = 1 the factor is 0.
            const float swing = std::sin(t * kShakeSwings * 2 * std::numbers::pi_v<float>) * (1 - t);
            transform()->SetLocalPosition({rest_.x + pose->to.x * swing, rest_.y, rest_.z});
            break;
        }
    }
}

}  // namespace scenes::art
