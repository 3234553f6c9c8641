#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace shell {

// Shows the frame rate in its object's text every `updateInterval` seconds, yellow below 25 and green
// otherwise. It measures real frame time, so a paused game (time scale 0) still shows its frame rate.
class FPS_Counter : public engine::BehaviourOf<FPS_Counter> {
public:
    static constexpr float kSlowRate = 25.0f;

    float updateInterval = 0.5f;

    void Start() override;
    void Update() override;

private:
    float accumulatedRate_ = 0;
    int frames_ = 0;
    float timeLeft_ = 0;
    engine::Ref<engine::Text> text_;
};

}  // namespace shell
