/*
 * Averages the rates of single frames over an interval and writes the mean to the text component
 * fetched in Start. Update gathers the sum, the frame count and the remaining time, and all three
 * start anew once the interval is over.
 */
#include "shell/FPS_Counter.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/platform/Time.h"
#include "engine/ui/Text.h"

namespace shell {

void FPS_Counter::Start() {
    timeLeft_ = updateInterval;
    text_ = engine::Ref<engine::Text>(GetComponent<engine::Text>());
}

void FPS_Counter::Update() {
    const float frameTime = engine::Time::unscaledDeltaTime();
    if (frameTime <= 0) return;  // a frame that took no time has no rate
    timeLeft_ -= frameTime;
    accumulatedRate_ += 1.0f / frameTime;
    ++frames_;
    if (timeLeft_ > 0) return;
    // At least one frame was counted above, so the divisor is never zero. Frames of 0.01 s and
    // 0.02 s give (100 + 50) / 2 = 75.
    const float rate = accumulatedRate_ / static_cast<float>(frames_);
    if (text_) {
        char shown[32];
        std::snprintf(shown, sizeof shown, "%.2f FPS", static_cast<double>(rate));
        text_->SetText(shown);
        text_->SetColor(rate < kSlowRate ? engine::Color::yellow() : engine::Color::green());
    }
    accumulatedRate_ = 0;
    frames_ = 0;
    timeLeft_ = updateInterval;
}

}  // namespace shell
