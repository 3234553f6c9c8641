/*
 * Turns named animation events into small one-shot effects: a sound, an object switched on or off,
 * or a camera animation. The handlers do not depend on each other and keep no state here; each
 * looks up its target at the moment it fires and does nothing when that target is absent. The
 * paired enable and disable events share one private setter, so the object path is written only
 * once.
 */
#include "kitchen/AnimEventsFoodMaker.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "kitchen/SoundManagerPotionMaker.h"

namespace kitchen {

namespace {
// Gives null both when there is no main camera and when the path is not found below it, so callers
// need a single check.
engine::Transform* MainCameraChild(const char* path) {
    engine::Camera* camera = engine::Camera::main();
    return camera ? camera->transform()->Find(path) : nullptr;
}
}  // namespace

void AnimEventsFoodMaker::PlayMixer() { SoundManagerPotionMaker::PlaySound("Mixer"); }

void AnimEventsFoodMaker::FoodExitsMixer() { SoundManagerPotionMaker::PlaySound("FoodOutOfMixer"); }

void AnimEventsFoodMaker::PlayLogoSound() {
    if (auto* source = gameObject()->GetComponent<engine::AudioSource>()) source->Play();
}

void AnimEventsFoodMaker::TurnOffGameLoadingHolder() {
    // Switches off the parent and not this object, so whatever else hangs below that parent
    // disappears too. An object without a parent is left as it is.
    if (engine::Transform* parent = transform()->parent()) parent->gameObject()->SetActive(false);
}

void AnimEventsFoodMaker::DisablePopup() { gameObject()->SetActive(false); }

void AnimEventsFoodMaker::EnableGestureBlocker() { SetGestureBlocker(true); }
void AnimEventsFoodMaker::DisableGestureBlocker() { SetGestureBlocker(false); }

void AnimEventsFoodMaker::SetGestureBlocker(bool on) {
    if (engine::Transform* blocker = MainCameraChild("GestureBlocker")) blocker->gameObject()->SetActive(on);
}

void AnimEventsFoodMaker::EnableBall() { SetBall(true); }
void AnimEventsFoodMaker::DisableBall() { SetBall(false); }

void AnimEventsFoodMaker::SetBall(bool on) {
    if (engine::Transform* ball = transform()->Find("Ball_LP")) ball->gameObject()->SetActive(on);
}

// The animator belongs to the main camera's object, not to the object that received the event.
void AnimEventsFoodMaker::WaterDrops() {
    if (engine::Camera* camera = engine::Camera::main())
        if (auto* animator = camera->gameObject()->GetComponent<engine::Animator>()) animator->Play("TestWaterCamera");
}

void AnimEventsFoodMaker::RegisterMethods(engine::MethodRegistrar<AnimEventsFoodMaker>& m) {
    using Self = AnimEventsFoodMaker;
    m.Add("PlayMixer", &Self::PlayMixer)
        .Add("FoodExitsMixer", &Self::FoodExitsMixer)
        .Add("PlayLogoSound", &Self::PlayLogoSound)
        .Add("TurnOffGameLoadingHolder", &Self::TurnOffGameLoadingHolder)
        .Add("DisablePopup", &Self::DisablePopup)
        .Add("EnableGestureBlocker", &Self::EnableGestureBlocker)
        .Add("DisableGestureBlocker", &Self::DisableGestureBlocker)
        .Add("EnableBall", &Self::EnableBall)
        .Add("DisableBall", &Self::DisableBall)
        .Add("WaterDrops", &Self::WaterDrops);
}

}  // namespace kitchen
