/*
 * Gives an object what it needs to shake: an Animator with a still and a shaking state, a pose
 * that turns the second into motion, and the effects component through which the states are
 * played.
 */
#include "scenes/kit/WrongAnswerShake.h"

#include "dragkit/OtherBasicEffects.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerBuilder.h"
#include "engine/core/GameObject.h"
#include "scenes/kit/art/AnimatedPose.h"

namespace scenes {

namespace {

// The shake lasts 0.4 seconds and then passes to the still state by itself.
std::shared_ptr<const engine::AnimatorController> ShakeAnimation() {
    static const auto controller = engine::AnimatorControllerBuilder("WrongAnswer")
                                       .State(kStillState)
                                       .Loop()
                                       .State(kWrongAnswerState, 0.4f)
                                       .Transition(kWrongAnswerState, kStillState)
                                       .ExitTime(1.0f)
                                       .Build();
    return controller;
}

}  // namespace

dragkit::OtherBasicEffects* ShakesOnWrongAnswer(engine::GameObject* object) {
    object->AddComponent<engine::Animator>(ShakeAnimation());
    // The still state has no pose on purpose: finding none, AnimatedPose puts a shaken object back
    // in its place.
    object->AddComponent<art::AnimatedPose>()->poses = {art::AnimatedPose::Shake(kWrongAnswerState)};
    return object->AddComponent<dragkit::OtherBasicEffects>();
}

}  // namespace scenes
