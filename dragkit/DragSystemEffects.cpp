#include "dragkit/DragSystemEffects.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Debug.h"
#include "engine/ui/Image.h"

namespace dragkit {

void DragSystemEffects::OnEnable() {
    image_ = engine::Ref<engine::Image>(GetComponent<engine::Image>());
    rubCounter_ = 0;
}

// Each call moves the alpha by one step and does not clamp it, so a step that overshoots leaves the alpha
// past its end; the call after that reports done, as does every further one.
void DragSystemEffects::FadeImage(float fadeAmount) {
    if (!image_) {
        engine::Debug::Log("Image component missing!");
        return;
    }
    engine::Color color = image_->color();
    if ((fadeAmount > 0 && color.a < 1) || (fadeAmount < 0 && color.a > 0)) {
        color.a += fadeAmount;
        image_->SetColor(color);
        return;
    }
    targetDone.Invoke();
    engine::Debug::Log("Aplha limit reached: ", color.a);
}

void DragSystemEffects::Rubbing(int rubs) {
    if (rubCounter_ < rubs) {
        ++rubCounter_;
        return;
    }
    targetDone.Invoke();
    engine::Debug::Log("Rub limit reached: ", rubCounter_);
}

void DragSystemEffects::EnableTarget() { gameObject()->SetActive(true); }

void DragSystemEffects::RegisterMethods(engine::MethodRegistrar<DragSystemEffects>& m) {
    m.Add("FadeImage", &DragSystemEffects::FadeImage)
        .Add("Rubbing", &DragSystemEffects::Rubbing)
        .Add("EnableTarget", &DragSystemEffects::EnableTarget);
}

}  // namespace dragkit
