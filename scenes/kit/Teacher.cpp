/*
 * Builds a walking figure and her speech bubble, both driven by the one Animator on the figure.
 * Each has its own AnimatedPose with the same three state names, one moving and the other scaling,
 * which keeps them in step. WalkingTeacher comes first, since the bubble needs its object and its
 * Animator.
 */
#include "scenes/kit/Teacher.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "scenes/kit/art/AnimatedPose.h"

namespace scenes {

engine::GameObject* WalkingTeacher(const std::string& name, engine::Vector3 away, engine::Vector3 shown) {
    using art::AnimatedPose;
    engine::GameObject* teacher = engine::GameObject::Create(name);
    teacher->transform()->SetPosition(away);
    // There are no transitions, so the state changes only when one is played by name.
    // ShowStewardess does not loop: past its half second the pose is held at its end, and she
    // stays at `shown`.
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

engine::GameObject* TeacherBubble(engine::GameObject* teacher, std::shared_ptr<engine::Sprite> bubble,
                                  engine::Vector3 at, int sortingOrder) {
    using art::AnimatedPose;
    engine::GameObject* object = engine::GameObject::Create("Bubble", teacher->transform());
    object->transform()->SetLocalPosition(at);
    // Starts at nothing, so the bubble cannot appear at full size before its pose is first
    // applied.
    object->transform()->SetLocalScale({0, 0, 1});
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = std::move(bubble);
    renderer->sortingOrder = sortingOrder;
    auto* pose = object->AddComponent<AnimatedPose>();
    // The bubble has no Animator of its own, so without this link its scale would stay at zero.
    pose->animator = teacher->GetComponent<engine::Animator>();
    pose->poses = {AnimatedPose::Scale("Hidden", 0, 0), AnimatedPose::Scale("ShowStewardess", 0, 1),
                   AnimatedPose::Scale("HideStewardess", 1, 0)};
    return object;
}

}  // namespace scenes
