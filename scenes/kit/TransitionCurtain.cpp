/*
 * Builds a curtain that covers the whole view between scenes, along with a second camera that
 * draws nothing else. The Animator steps through lifting, open, falling and closed, and
 * AnimatedPose turns these states into heights. Curtain and logo have to be on kCurtainLayer,
 * which this camera alone shows and MainCamera masks out.
 */
#include "scenes/kit/TransitionCurtain.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "scenes/kit/art/AnimatedPose.h"
#include "scenes/kit/art/CurtainArt.h"

namespace scenes {

namespace {

using art::AnimatedPose;
using engine::GameObject;

// The scaled picture is 10 units high about its middle, so at 11 its lower edge is at 6, one unit
// above the top of the view at 5.
constexpr float kCurtainOpenHeight = 11.0f;

// Open has no way out but the trigger, which leads to Arriving from any state. Counted from
// "arrive", the curtain is down after 1 second, starts to lift at 2.5 and is open at 3.5, unless
// something else changes the state.
std::shared_ptr<const engine::AnimatorController> CurtainAnimation() {
    static const auto controller = engine::AnimatorControllerBuilder("Transition")
                                       .Trigger("arrive")
                                       .State("Departing", 1.0f)
                                       .State("Open", 1.0f)
                                       .Loop()
                                       .State("Arriving", 1.0f)
                                       .State("Closed", 1.5f)
                                       .Transition("Departing", "Open")
                                       .ExitTime(1.0f)
                                       .Transition("Arriving", "Closed")
                                       .ExitTime(1.0f)
                                       .Transition("Closed", "Departing")
                                       .ExitTime(1.0f)
                                       .FromAnyState("Arriving")
                                       .If("arrive")
                                       .Build();
    return controller;
}

}  // namespace

// The curtain "Transition" with its "Logo": it lifts as a scene starts and comes down on "arrive"; after a
// while down it lifts again by itself (when the scene behind it could not be opened).
void TransitionCurtain() {
    GameObject* cameraObject = GameObject::Create("TransitionCamera");
    cameraObject->transform()->SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->depth = 1;
    // Clearing only depth keeps the picture already drawn by the main camera; a solid colour here
    // would paint over the scene. The higher depth value makes this camera draw later.
    camera->clearFlags = engine::CameraClearFlags::Depth;
    camera->cullingMask = 1 << kCurtainLayer;

    GameObject* curtain = GameObject::Create("Transition");
    curtain->layer = kCurtainLayer;
    curtain->AddComponent<engine::SpriteRenderer>()->sprite = art::CurtainPicture();
    // The picture is 2.7 units high; the camera shows 10.
    curtain->transform()->SetLocalScale({10 / 2.7f, 10 / 2.7f, 1});
    curtain->AddComponent<engine::Animator>(CurtainAnimation());
    auto* pose = curtain->AddComponent<AnimatedPose>();
    const engine::Vector3 down{0, 0, 0}, up{0, kCurtainOpenHeight, 0};
    pose->poses = {AnimatedPose::Move("Departing", down, up), AnimatedPose::Move("Open", up, up),
                   AnimatedPose::Move("Arriving", up, down), AnimatedPose::Move("Closed", down, down)};

    GameObject* logo = GameObject::Create("Logo", curtain->transform());
    // A child does not take over its parent's layer. Left on the default one, the logo would be
    // drawn by the main camera and not with the curtain.
    logo->layer = kCurtainLayer;
    auto* logoSprite = logo->AddComponent<engine::SpriteRenderer>();
    logoSprite->sprite = art::LogoPicture();
    // Curtain and logo lie at the same depth, so the order puts the logo in front.
    logoSprite->sortingOrder = 1;
    // This multiplies with the curtain's scale of about 3.7, so the logo is drawn at about 1.3
    // times its picture's size.
    logo->transform()->SetLocalScale({0.35f, 0.35f, 1});
}

}  // namespace scenes
