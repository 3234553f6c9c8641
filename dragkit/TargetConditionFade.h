#pragma once

#include "dragkit/TargetConditionBase.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace dragkit {

// The target's own image fades by fadeAmount / 1000 of alpha per evaluation step; once the alpha reaches
// its limit the target is done and switches its collider off, so no item counts it again. The fade-in and
// fade-out conditions differ only in the direction.
class TargetConditionFade : public TargetConditionBase {
public:
    float fadeAmount = 0;

    void Start() override;
    void TargetCondition() override;

protected:
    explicit TargetConditionFade(float direction) : direction_(direction) {}

private:
    bool LimitReached(float alpha) const { return direction_ > 0 ? alpha >= 1 : alpha <= 0; }

    float direction_;
    engine::Ref<engine::Image> image_;
    bool done_ = false;
};

class TargetCondition_FadeIn : public engine::BehaviourOf<TargetCondition_FadeIn, TargetConditionFade> {
public:
    TargetCondition_FadeIn() : BehaviourOf(1.0f) {}
};

class TargetCondition_FadeOut : public engine::BehaviourOf<TargetCondition_FadeOut, TargetConditionFade> {
public:
    TargetCondition_FadeOut() : BehaviourOf(-1.0f) {}
};

}  // namespace dragkit
