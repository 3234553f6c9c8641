#pragma once

#include <vector>

#include "dragkit/DragableObject.h"

namespace engine {
class Image;
}

namespace dragkit {

enum class EChangeOpacity { No = 0, FadeIn = 1, FadeOut = -1 };

// A draggable item that must be held (or, with `rub`, moved) over each target for `timeToHold` seconds.
// Meanwhile the target's "EffectsHolder" plays and its image fades in or out; the time held on each target
// is kept when the item leaves it and comes back.
class ItemHoldForPeriodOfTIme : public engine::BehaviourOf<ItemHoldForPeriodOfTIme, DragableObject> {
public:
    bool rub = false;
    float timeToHold = 1;
    EChangeOpacity opacityMultiplyer = EChangeOpacity::No;

    bool onPlace = false;

    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
    void EndDragMethod() override;

    // Seconds held so far on target `index`.
    float TimeOnTarget(int index) const;

private:
    engine::Collider2D* CurrentTarget() const;
    void LeaveTarget();

    engine::Ref<engine::Image> targetImage_;
    engine::Ref<engine::GameObject> effectsHolder_;
    std::vector<float> timers_;
    // Far from anywhere, so that the first step on a target always counts.
    engine::Vector3 lastPosition_{-1000, -1000, -1000};
};

}  // namespace dragkit
