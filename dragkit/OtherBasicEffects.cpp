/*
 * Runs simple effects on its own object, skipping whatever component is absent. Both fades share
 * one path: the public method sets the starting colour and activates the object, StartFade
 * replaces a running fade and sets direction and step, and Fade moves the alpha until FinishFade
 * settles the end state. RegisterMethods makes the effects available by name.
 */
#include "dragkit/OtherBasicEffects.h"

#include "dragkit/ItemDrag.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Debug.h"
#include "engine/ui/Image.h"

namespace dragkit {

void OtherBasicEffects::Effect_Destroy() { engine::Object::Destroy(gameObject()); }

void OtherBasicEffects::Effect_EnableDragableItem(bool enabled) {
    // The switch reaches the colliders of the item's targets as well as its own collider and body,
    // and empty target entries are skipped.
    if (auto* drag = GetComponent<ItemDrag>()) {
        drag->isDraggable = enabled;
        for (const auto& target : drag->targets)
            if (target) target->SetEnabled(enabled);
    }
    if (auto* collider = GetComponent<engine::Collider2D>()) collider->SetEnabled(enabled);
    if (auto* body = GetComponent<engine::Rigidbody2D>()) body->SetSimulated(enabled);
}

void OtherBasicEffects::Effect_PlayAnimation(std::string animStateName) {
    if (auto* animator = GetComponent<engine::Animator>()) animator->Play(animStateName);
}

void OtherBasicEffects::Effect_StopAnimation() {
    if (auto* animator = GetComponent<engine::Animator>()) animator->SetEnabled(false);
}

void OtherBasicEffects::IncreaseAnimatorCounter() {
    auto* animator = GetComponent<engine::Animator>();
    if (!animator) return;
    // The count is read back from the animator each time, so a value set elsewhere is carried on:
    // 3 becomes 4 whatever animatorCounter_ held.
    animatorCounter_ = animator->GetInteger(kCounterParameter) + 1;
    animator->SetInteger(kCounterParameter, animatorCounter_);
}

engine::Image* OtherBasicEffects::OwnImage() {
    // The image is looked up once and then kept; while there is none, each call searches again and
    // logs a warning.
    if (!image_) image_ = engine::Ref<engine::Image>(GetComponent<engine::Image>());
    if (!image_) engine::Debug::LogWarning(engine::Concat("No image to fade on ", name()));
    return image_.get();
}

void OtherBasicEffects::Effect_SoftAppear(float ammount) {
    engine::Image* image = OwnImage();
    if (!image) return;
    // The image is made clear before the object is activated, so it does not show at its former
    // opacity first.
    image->SetColor({1, 1, 1, 0});
    gameObject()->SetActive(true);
    StartFade(true, ammount);
}

void OtherBasicEffects::Effect_SoftDisappear(float ammount) {
    engine::Image* image = OwnImage();
    if (!image) return;
    image->SetColor(engine::Color::white());
    gameObject()->SetActive(true);
    StartFade(false, ammount);
}

void OtherBasicEffects::StartFade(bool appearing, float ammount) {
    // The old fade has to stop before the fields below change, because Fade reads appearing_ and
    // alphaStep_ at each pass and would otherwise turn to the new direction.
    StopRoutine(kFadeRoutine);
    appearing_ = appearing;
    alphaStep_ = appearing ? ammount : -ammount;
    StartRoutine(kFadeRoutine, Fade(ammount));
}

// Appearing ends at full opacity; disappearing ends with the object switched off and its image opaque
// again for the next showing. A step that is not positive would never arrive, so it finishes at once.
engine::Routine OtherBasicEffects::Fade(float ammount) {
    co_await engine::EndOfFrame();
    // With an amount of 0.25 an appearing image goes through 0.25, 0.5 and 0.75 to 1 in four
    // passes, one fixed step apart. The image is tested afresh after each wait.
    while (image_ && ammount > 0) {
        engine::Color color = image_->color();
        color.a += alphaStep_;
        image_->SetColor(color);
        if (appearing_ ? color.a >= 1 - kAlphaTolerance : color.a <= kAlphaTolerance) break;
        co_await engine::FixedStep();
    }
    FinishFade();
}

void OtherBasicEffects::FinishFade() {
    if (!image_) return;
    image_->SetColor(engine::Color::white());
    if (!appearing_) gameObject()->SetActive(false);
}

void OtherBasicEffects::RegisterMethods(engine::MethodRegistrar<OtherBasicEffects>& m) {
    // The names are plain text, so renaming a method does not change the name it is registered
    // under.
    m.Add("Effect_Destroy", &OtherBasicEffects::Effect_Destroy)
        .Add("Effect_EnableDragableItem", &OtherBasicEffects::Effect_EnableDragableItem)
        .Add("Effect_PlayAnimation", &OtherBasicEffects::Effect_PlayAnimation)
        .Add("Effect_StopAnimation", &OtherBasicEffects::Effect_StopAnimation)
        .Add("IncreaseAnimatorCounter", &OtherBasicEffects::IncreaseAnimatorCounter)
        .Add("Effect_SoftAppear", &OtherBasicEffects::Effect_SoftAppear)
        .Add("Effect_SoftDisappear", &OtherBasicEffects::Effect_SoftDisappear);
}

}  // namespace dragkit
