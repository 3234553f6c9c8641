#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/RunStatic.h"
#include "engine/platform/Clock.h"

namespace engine {
class Text;
}

namespace shell {

// How today relates to the date of the last quit, pause or collection.
enum class RewardDay {
    SameDay,       // nothing to show
    NextDay,       // the reward day moves on by one
    Gap,           // back to day 1
    GapSameMonth,  // back to day 1, announced on "DayOne"
};

// The rule of the daily reward. A February that ends on the 28th or 29th counts as ending on either, so
// 28 February to 1 March is the next day in every year.
RewardDay ClassifyRewardDay(const engine::DateTime& last, const engine::DateTime& today);

// The daily-reward panel "DailyReward": six day slots and a coin counter. On its first frame it compares
// today with the date stored at the last quit, pause or collection ("VremeQuit", written as
// "2024-01-31 13:05:07"), moves the reward day ("LevelReward", 1 to 6) on by one on the next calendar
// day, starts again at day 1 after a longer gap, and shows the panel; a day it counts stores the time at
// once, so it is counted once however the panel is left. The collect buttons count the day's coins up on
// the panel (day 6 its gift of 1000); the coins are shown, not stored.
class DailyRewards : public engine::BehaviourOf<DailyRewards> {
public:
    static constexpr const char* kPanelPath = "DailyReward";
    static constexpr const char* kCoinTextPath = "DailyReward/AnimationHolder/Body/CoinsHolder/AnimationHolder/Text";
    static constexpr const char* kQuitKey = "VremeQuit";
    static constexpr const char* kLevelKey = "LevelReward";
    static constexpr int kDays = 6;

    static inline const std::array<int, 7> DailyRewardAmount{0, 100, 200, 300, 400, 500, 1000};
    static inline engine::RunStatic<int> LevelReward{0};
    bool rewardCompleted = false;

    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void Collect();
    void TakeReward();
    void TakeSixthReward() { rewardCompleted = true; }
    void HideAfterSixtDay();

    // The coin count-up on the panel, started by its name "moneyCounter".
    engine::Routine moneyCounter(int amount);

    static void RegisterMethods(engine::MethodRegistrar<DailyRewards>& m);

private:
    static void StoreQuitTime();
    static std::optional<int> StoredLevel();
    void ShowDay(int slot, const char* announcer);
    int ShownCoins() const;
    static void Play(const std::string& path, const char* state);

    engine::Ref<engine::Text> coinText_;
};

}  // namespace shell
