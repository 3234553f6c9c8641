#pragma once

namespace engine {
class Transform;
}

namespace scenes {

// The daily-reward panel "DailyReward" with its six day slots, the coin counter and the collect buttons.
// It waits above the screen and slides in when a new reward day has come.
void DailyRewardPanel(engine::Transform* canvas);

}  // namespace scenes
