#include "scenes/kit/art/AnimatedPose.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"

namespace scenes::art {

namespace {
engine::Vector3 Lerp(engine::Vector3 a, engine::Vector3 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}
}  // namespace

AnimatedPose::Pose AnimatedPose::Move(std::string state, engine::Vector3 from, engine::Vector3 to) {
    return {std::move(state), true, from, to};
}

AnimatedPose::Pose AnimatedPose::Scale(std::string state, float from, float to) {
    return {std::move(state), false, {from, from, from}, {to, to, to}};
}

void AnimatedPose::LateUpdate() {
    engine::Animator* source = animator ? animator.get() : GetComponent<engine::Animator>();
    if (!source || !source->isActiveAndEnabled()) return;
    const engine::AnimatorStateInfo info = source->GetCurrentAnimatorStateInfo(0);
    auto pose = std::find_if(poses.begin(), poses.end(), [&](const Pose& p) { return info.IsName(p.state); });
    if (pose == poses.end()) return;
    float t = info.normalizedTime;
    t = info.loop ? t - std::floor(t) : std::clamp(t, 0.0f, 1.0f);
    // Eased, as the clips were.
    t = t * t * (3 - 2 * t);
    const engine::Vector3 value = Lerp(pose->from, pose->to, t);
    if (pose->moves)
        transform()->SetLocalPosition(value);
    else
        transform()->SetLocalScale(value);
}

}  // namespace scenes::art
