/*
 * Assembles a pop-up from a backdrop, a holder that scales and a body picture. The Animator sits
 * on the backdrop beside shell::Menu, while the pose sits on the holder, so that only the content
 * grows and the backdrop keeps covering the screen. The caller fills the returned body.
 */
#include "scenes/kit/MenuPopUp.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "scenes/kit/SceneBuilder.h"
#include "scenes/kit/art/AnimatedPose.h"
#include "shell/Menu.h"

namespace scenes {

using art::AnimatedPose;

namespace {
std::shared_ptr<const engine::AnimatorController> BuildMenuPanelAnimation(const std::string& whenOpened) {
    engine::AnimatorControllerBuilder builder("MenuPanel");
    builder.Bool("IsOpen").State("Closed", 0.3f).State("Open", 0.3f);
    // The event belongs to Open, the state added just before it, so this line has to stay after
    // that State call.
    if (!whenOpened.empty()) builder.Event(1, whenOpened);
    return builder.Transition("Closed", "Open").If("IsOpen").Transition("Open", "Closed").IfNot("IsOpen").Build();
}
}  // namespace

std::shared_ptr<const engine::AnimatorController> MenuPanelAnimation(const std::string& whenOpened) {
    // Panels without an event share one controller; each call with a name builds its own.
    static const auto plain = BuildMenuPanelAnimation({});
    return whenOpened.empty() ? plain : BuildMenuPanelAnimation(whenOpened);
}

PopUp MenuPopUp(engine::Transform* parent, const std::string& name, const PopUpLook& look) {
    engine::GameObject* popUp = UiImage(name, parent, nullptr, Place::Fill(), look.backdrop)->gameObject();
    auto* animator = popUp->AddComponent<engine::Animator>(MenuPanelAnimation());
    popUp->AddComponent<shell::Menu>();
    engine::GameObject* holder = UiObject("AnimationHolder", popUp->transform(), Place::Fill());
    auto* pose = holder->AddComponent<AnimatedPose>();
    // Without this the pose would look for an Animator on the holder, find none and leave the
    // scale alone.
    pose->animator = animator;
    pose->poses = {AnimatedPose::Scale("Open", 0.6f, 1.0f), AnimatedPose::Scale("Closed", 1.0f, 0.6f)};
    engine::Transform* body = UiImage("Body", holder->transform(), look.body,
                                      Place::At({0.5f, 0.5f}, look.bodyOffset, look.bodySize), look.bodyTint)
                                  ->transform();
    // Switched off last, once the whole tree below it has been built.
    popUp->SetActive(false);
    return {popUp, body};
}

}  // namespace scenes
