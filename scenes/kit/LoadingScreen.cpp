/*
 * Builds the panel that covers a scene while another is loaded, and registers it with the menu
 * manager. An Animator on the picture supplies only states and timing; AnimatedPose on the same
 * object reads the current state and turns it into a position. The holder stays still and carries
 * the CanvasGroup, so blocking touches is independent of the slide.
 */
#include "scenes/kit/LoadingScreen.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "scenes/kit/SceneBuilder.h"
#include "scenes/kit/art/AnimatedPose.h"
#include "shell/MenuManager.h"

namespace scenes {

namespace {

// No transition leads into LoadingArriving or LoadingDeparting, so each has to be played by name.
// After its one second, an exit time of 1 passes on to the resting state that follows it. The
// controller is built on the first call and shared by later ones.
std::shared_ptr<const engine::AnimatorController> LoadingAnimation() {
    static const auto controller = engine::AnimatorControllerBuilder("Loading")
                                       .State("Hidden", 1.0f)
                                       .Loop()
                                       .State("LoadingArriving", 1.0f)
                                       .State("LoadingShown", 1.0f)
                                       .Loop()
                                       .State("LoadingDeparting", 1.0f)
                                       .Transition("LoadingArriving", "LoadingShown")
                                       .ExitTime(1.0f)
                                       .Transition("LoadingDeparting", "Hidden")
                                       .ExitTime(1.0f)
                                       .Build();
    return controller;
}

}  // namespace

void LoadingHolder(shell::MenuManager* manager, engine::Transform* canvas, std::shared_ptr<engine::Sprite> picture) {
    using art::AnimatedPose;
    engine::GameObject* holder = UiObject("LoadingHolder", canvas, Place::Fill());
    holder->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
    engine::Image* screen = UiImage("LoadingScreen", holder->transform(), std::move(picture), Place::Fill());
    screen->gameObject()->AddComponent<engine::Animator>(LoadingAnimation());
    auto* pose = screen->gameObject()->AddComponent<AnimatedPose>();
    // Hidden above the screen of any landscape shape: matched halfway between width and height, the
    // canvas is at most sqrt(1920 x 1080) = 1440 units tall (on a square screen).
    const engine::Vector3 shown{0, 0, 0}, hidden{0, 1440, 0};
    // Each pose starts where the state before it ends, so the picture does not jump at a change of
    // state. A quarter of the way into LoadingArriving the easing gives about 0.156, which puts
    // the picture at y = 1440 - 225 = 1215.
    pose->poses = {AnimatedPose::Move("Hidden", hidden, hidden), AnimatedPose::Move("LoadingArriving", hidden, shown),
                   AnimatedPose::Move("LoadingShown", shown, shown),
                   AnimatedPose::Move("LoadingDeparting", shown, hidden)};
    manager->loadingHolder = holder;
}

}  // namespace scenes
