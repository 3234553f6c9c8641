#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace dragkit {

// Small effects on its own object for scene data to bind to drag events, buttons and animation events:
// destroy it, switch its ItemDrag on or off, play or stop its animation, raise its animation counter, and
// fade its image in or out.
class OtherBasicEffects : public engine::BehaviourOf<OtherBasicEffects> {
public:
    static constexpr const char* kCounterParameter = "Counter";
    static constexpr const char* kFadeRoutine = "SoftFade";
    // Steps such as 0.05 add up to a hair under 1; that counts as arrived.
    static constexpr float kAlphaTolerance = 1e-4f;

    void Effect_Destroy();
    void Effect_EnableDragableItem(bool enabled);
    void Effect_PlayAnimation(std::string animStateName);
    void Effect_StopAnimation();
    void IncreaseAnimatorCounter();
    // Fade the image in from clear, or out to nothing, by `ammount` of alpha per fixed step. A new fade
    // replaces a running one; a step that is not positive finishes the fade at once.
    void Effect_SoftAppear(float ammount);
    void Effect_SoftDisappear(float ammount);

    static void RegisterMethods(engine::MethodRegistrar<OtherBasicEffects>& m);

private:
    engine::Image* OwnImage();
    void StartFade(bool appearing, float ammount);
    engine::Routine Fade(float ammount);
    void FinishFade();

    int animatorCounter_ = 0;
    engine::Ref<engine::Image> image_;
    bool appearing_ = true;
    float alphaStep_ = 0;
};

}  // namespace dragkit
