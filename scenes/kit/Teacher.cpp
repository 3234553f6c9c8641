#include "scenes/kit/Teacher.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerBuilder.h"
#include "engine/core/GameObject.h"
#include "scenes/kit/art/AnimatedPose.h"

namespace scenes {

engine::GameObject* WalkingTeacher(const std::string& name, engine::Vector3 away, engine::Vector3 shown) {
    using art::AnimatedPose;
    engine::GameObject* teacher = engine::GameObject::Create(name);
    teacher->transform()->SetPosition(away);
    teacher->AddComponent<engine::Animator>(engine::AnimatorControllerBuilder(name)
                                                .State("Hidden")
                                                .State("ShowStewardess", 0.5f)
                                                .State("HideStewardess", 0.5f)
                                                .Build());
    teacher->AddComponent<AnimatedPose>()->poses = {AnimatedPose::Move("Hidden", away, away),
                                                    AnimatedPose::Move("ShowStewardess", away, shown),
                                                    AnimatedPose::Move("HideStewardess", shown, away)};
    return teacher;
}

}  // namespace scenes
