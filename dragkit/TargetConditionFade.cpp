/*
 * Fades the target's image one step per evaluation and reports the target done at the limit.
 */
#include "dragkit/TargetConditionFade.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Debug.h"
#include "engine/ui/Image.h"

namespace dragkit {

void TargetConditionFade::Start() {
    image_ = engine::Ref<engine::Image>(gameObject()->GetComponent<engine::Image>());
    if (!image_) throw std::runtime_error("Image component is missing!");
}

void TargetConditionFade::TargetCondition() {
    if (done_ || !image_) return;
    engine::Color color = image_->color();
    // The limit is tested before stepping, so completion comes one call after reaching it: from
    // alpha 0 with fadeAmount 250, four calls fade in and the fifth reports.
    if (LimitReached(color.a)) {
        engine::Debug::Log("Aplha limit reached: ", color.a);
        done_ = true;
        if (auto* collider = gameObject()->GetComponent<engine::Collider2D>()) collider->SetEnabled(false);
        event_TargetDone.Invoke();
        return;
    }
    color.a += direction_ * fadeAmount / 1000.0f;
    image_->SetColor(color);
}

}  // namespace dragkit
