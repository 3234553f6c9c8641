/*
 * Builds the pointing hand that shows the player where to act. The animator has two states:
 * "moveStart" brings "Shown", while "Hide" and "moveEnd" bring "Hidden" from whichever state it is
 * in; "move" changes no state. AnimatedPose turns the state into a size, so the hand is hidden by
 * scaling it to nothing while its object stays active. TutorialBusCleaning is added last, with
 * image, animator and poses already in place.
 */
#include "scenes/buswash/HelpPointer.h"

#include "buswash/TutorialBusCleaning.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "scenes/buswash/BusWashArt.h"
#include "scenes/kit/SceneBuilder.h"
#include "scenes/kit/art/AnimatedPose.h"

namespace scenes::bus_wash {

engine::GameObject* HelpPointer(engine::Transform* canvas) {
    using ::scenes::art::AnimatedPose;
    engine::Image* hand = UiImage("Tutorial", canvas, art::buswash::Hand(), Place::At({0.5f, 0.5f}, {}, {90, 110}));
    // The hand lies over the things it points at and must not catch the touches meant for them.
    hand->raycastTarget = false;
    engine::GameObject* pointer = hand->gameObject();
    pointer->AddComponent<engine::Animator>(engine::AnimatorControllerBuilder("Pointer")
                                                .Trigger("moveStart")
                                                .Trigger("move")
                                                .Trigger("moveEnd")
                                                .Trigger("Hide")
                                                .State("Hidden")
                                                .Loop()
                                                .State("Shown")
                                                .Loop()
                                                .FromAnyState("Shown")
                                                .If("moveStart")
                                                .FromAnyState("Hidden")
                                                .If("Hide")
                                                .FromAnyState("Hidden")
                                                .If("moveEnd")
                                                .Build());
    // The names must match the animator's states. "Shown" runs the scale from 0.5 to 1.
    pointer->AddComponent<AnimatedPose>()->poses = {AnimatedPose::Scale("Hidden", 0, 0),
                                                    AnimatedPose::Scale("Shown", 0.5f, 1)};
    pointer->AddComponent<::buswash::TutorialBusCleaning>();
    return pointer;
}

}  // namespace scenes::bus_wash
