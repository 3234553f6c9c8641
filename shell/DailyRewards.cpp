#include "shell/DailyRewards.h"

#include <algorithm>
#include <charconv>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace shell {

RewardDay ClassifyRewardDay(const engine::DateTime& last, const engine::DateTime& today) {
    const bool sameMonth = last.year == today.year && last.month == today.month;
    const int64_t days = engine::DateTime::DaysBetween(last.Date(), today.Date());
    if (sameMonth && days < 1) return RewardDay::SameDay;
    const bool februaryEnd =
        last.month == 2 && last.day >= 28 && today.year == last.year && today.month == 3 && today.day == 1;
    if (days == 1 || februaryEnd) return RewardDay::NextDay;
    return sameMonth ? RewardDay::GapSameMonth : RewardDay::Gap;
}

std::optional<int> DailyRewards::StoredLevel() {
    if (!engine::Settings::HasKey(kLevelKey)) return std::nullopt;
    const int stored = engine::Settings::GetInt(kLevelKey);
    if (stored >= 0 && stored <= kDays) return stored;
    engine::Debug::LogWarning(engine::Concat("DailyRewards: stored \"LevelReward\" ", stored, " is not a day; day 0"));
    return 0;
}

void DailyRewards::Start() {
    if (engine::GameObject* text = engine::GameObject::Find(kCoinTextPath))
        coinText_ = engine::Ref<engine::Text>(text->GetComponent<engine::Text>());
    if (coinText_) coinText_->SetText("0");
    const engine::DateTime today = engine::Clock::Today();
    if (const std::optional<int> stored = StoredLevel()) LevelReward = *stored;

    if (!engine::Settings::HasKey(kQuitKey)) {
        engine::Settings::SetInt(kLevelKey, 0);
        engine::Settings::Save();
        return;
    }
    const std::string storedQuit = engine::Settings::GetString(kQuitKey);
    const std::optional<engine::DateTime> last = engine::DateTime::Parse(storedQuit);
    if (!last) {
        // An unreadable date is taken as a first run: no reward is shown until the next quit stores one.
        engine::Debug::LogWarning(engine::Concat("DailyRewards: unreadable \"VremeQuit\" \"", storedQuit, "\""));
        engine::Settings::SetInt(kLevelKey, 0);
        engine::Settings::Save();
        return;
    }

    switch (ClassifyRewardDay(*last, today)) {
        case RewardDay::SameDay: return;
        case RewardDay::NextDay:
            LevelReward = LevelReward < kDays ? LevelReward + 1 : 1;
            ShowDay(LevelReward, nullptr);
            break;
        case RewardDay::Gap:
            LevelReward = 1;
            ShowDay(1, nullptr);
            break;
        case RewardDay::GapSameMonth:
            LevelReward = 1;
            ShowDay(1, "DayOne");
            break;
    }
    // The day is counted now: whether the child collects or closes the panel, the map that comes back
    // later today finds the same day.
    engine::Settings::SetInt(kLevelKey, LevelReward);
    StoreQuitTime();
}

// Brings the panel in and lights the day's slot; `announcer` names another object to play the slot's
// animation on.
void DailyRewards::ShowDay(int slot, const char* announcer) {
    Play(kPanelPath, "DailyRewardArrival");
    const std::string slotName = engine::Concat("Day", slot);
    if (engine::GameObject* image = engine::GameObject::Find(slotName + "/Image")) {
        if (auto* graphic = image->GetComponent<engine::Image>()) graphic->SetColor(engine::Color::white());
    } else {
        engine::Debug::LogWarning(engine::Concat("DailyRewards: no slot image \"", slotName, "/Image\""));
    }
    Play(announcer ? std::string(announcer) : slotName, "DailyRewardDay");
}

void DailyRewards::Play(const std::string& path, const char* state) {
    engine::GameObject* object = engine::GameObject::Find(path);
    auto* animator = object ? object->GetComponent<engine::Animator>() : nullptr;
    if (!animator) {
        engine::Debug::LogWarning(engine::Concat("DailyRewards: no animation on \"", path, "\" for ", state));
        return;
    }
    animator->Play(state);
}

void DailyRewards::StoreQuitTime() {
    engine::Settings::SetString(kQuitKey, engine::Clock::Now().ToString());
    engine::Settings::Save();
}

void DailyRewards::OnApplicationPause(bool paused) {
    if (paused) StoreQuitTime();
}

void DailyRewards::OnApplicationQuit() { StoreQuitTime(); }

void DailyRewards::Collect() { TakeReward(); }

// Day 6 counts its gift like any other day, so its tick also sends the panel away.
void DailyRewards::TakeReward() {
    if (rewardCompleted) return;
    if (LevelReward >= 0 && LevelReward <= kDays)
        StartRoutine("moneyCounter", moneyCounter(DailyRewardAmount[static_cast<size_t>(LevelReward.get())]));
    rewardCompleted = true;
}

void DailyRewards::HideAfterSixtDay() { Play(kPanelPath, "DailyRewardDeparting"); }

int DailyRewards::ShownCoins() const {
    if (!coinText_) return 0;
    const std::string& shown = coinText_->text();
    int value = 0;
    const auto [end, error] = std::from_chars(shown.data(), shown.data() + shown.size(), value);
    return error == std::errc() ? value : 0;
}

// Counts up in tenths of the amount, 0.07 s apart; the last step stops on the sum, so an amount that is
// not a multiple of 10 ends too.
engine::Routine DailyRewards::moneyCounter(int amount) {
    int current = ShownCoins();
    const int sum = current + std::max(0, amount);
    const int step = std::max(1, amount / 10);
    while (current != sum) {
        current = std::min(sum, current + step);
        if (coinText_) coinText_->SetText(std::to_string(current));
        co_await engine::Wait(0.07);
    }
    StoreQuitTime();
    co_await engine::Wait(0.2);
    Play(kPanelPath, "DailyRewardDeparting");
}

void DailyRewards::RegisterMethods(engine::MethodRegistrar<DailyRewards>& m) {
    m.Add("Collect", &DailyRewards::Collect)
        .Add("TakeReward", &DailyRewards::TakeReward)
        .Add("TakeSixthReward", &DailyRewards::TakeSixthReward)
        .Add("HideAfterSixtDay", &DailyRewards::HideAfterSixtDay);
}

}  // namespace shell
