/*
 * Checks the daily reward from the date rule up to the panel on the real map. Two settings carry
 * the state between runs: "VremeQuit", the time last stored, and "LevelReward", the reward day
 * from 0 to 6. Tests write both and set the clock before the scene is built, because the panel
 * decides as it starts whether to move the day on and slide in. They then collect or close and
 * look at the settings, the animations played and the coin text. Most tests use a small hand-built
 * panel; the last group uses the map scene.
 */
#include <cstdio>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerBuilder.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/shell/ShellScenes.h"
#include "shell/DailyRewards.h"
#include "tests/shell/ShellTestSupport.h"

namespace shell {
namespace {

using engine::DateTime;
using engine::Settings;

// A stored date, the current date and the class expected for the pair. Hours and minutes left out
// are zero.
struct DateCase {
    DateTime last;
    DateTime today;
    RewardDay expected;
};

class RewardDayTest : public ::testing::TestWithParam<DateCase> {};

TEST_P(RewardDayTest, ClassifiesTheLastDateAgainstToday) {
    EXPECT_EQ(ClassifyRewardDay(GetParam().last, GetParam().today), GetParam().expected);
}

// Calendar days count, not elapsed hours: 22:00 on 31 January to 08:00 on 1 February is only ten
// hours but a next day, while 07:00 to 21:00 on 9 May stays the same day. A stored date later than
// today, 12 May against 9 May, also counts as the same day. Missed days give GapSameMonth within
// one month, as from 9 to 11 May, and Gap across months, as from 30 January to 1 February.
INSTANTIATE_TEST_SUITE_P(Dates, RewardDayTest,
                         ::testing::Values(DateCase{{2025, 1, 31, 22}, {2025, 2, 1, 8}, RewardDay::NextDay},
                                           DateCase{{2025, 1, 30}, {2025, 2, 1}, RewardDay::Gap},
                                           DateCase{{2025, 2, 28}, {2025, 3, 1}, RewardDay::NextDay},
                                           DateCase{{2024, 2, 28}, {2024, 3, 1}, RewardDay::NextDay},
                                           DateCase{{2024, 2, 29}, {2024, 3, 1}, RewardDay::NextDay},
                                           DateCase{{2025, 12, 31}, {2026, 1, 1}, RewardDay::NextDay},
                                           DateCase{{2025, 1, 31}, {2025, 3, 1}, RewardDay::Gap},
                                           DateCase{{2025, 3, 31}, {2026, 1, 1}, RewardDay::Gap},
                                           DateCase{{2025, 5, 9, 23, 59}, {2025, 5, 10}, RewardDay::NextDay},
                                           DateCase{{2025, 5, 9, 7}, {2025, 5, 9, 21}, RewardDay::SameDay},
                                           DateCase{{2025, 5, 12}, {2025, 5, 9}, RewardDay::SameDay},
                                           DateCase{{2025, 5, 9}, {2025, 5, 11}, RewardDay::GapSameMonth}),
                         // "From20250131T2200To20250201T0800"
                         [](const ::testing::TestParamInfo<DateCase>& info) {
                             // GoogleTest needs unique test names made of letters, digits and
                             // underscores, so the stamp has no separators and includes the time.
                             // It takes 13 characters and the terminator, which fits the 16 bytes.
                             const auto stamp = [](const DateTime& d) {
                                 char text[16];
                                 std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d", d.year, d.month, d.day,
                                               d.hour, d.minute);
                                 return std::string(text);
                             };
                             return "From" + stamp(info.param.last) + "To" + stamp(info.param.today);
                         });

// The panel as scene data holds it: six slots, "DayOne", the coin text, and the animations.
void BuildPanel() {
    // Builds a controller that rests in a looping "Idle" and has one or two named states, which
    // the tests later look for with HasPlayed. A null second name leaves that state out.
    auto states = [](const char* a, const char* b) {
        auto builder = engine::AnimatorControllerBuilder("Reward").State("Idle").Loop().State(a);
        if (b) builder.State(b);
        return builder.Build();
    };
    engine::GameObject* panel = engine::GameObject::Create("DailyReward");
    panel->AddComponent<engine::Animator>(states("DailyRewardArrival", "DailyRewardDeparting"));
    for (int i = 1; i <= 6; ++i) {
        engine::GameObject* slot = engine::GameObject::Create(engine::Concat("Day", i), panel->transform());
        // The picture starts at alpha 0.4, so an alpha of exactly 1 means that the slot has been
        // lit.
        slot->AddComponent<engine::Animator>(states("DailyRewardDay", nullptr));
        engine::GameObject::Create("Image", slot->transform())
            ->AddComponent<engine::Image>()
            ->SetColor({1, 1, 1, 0.4f});
    }
    // Separate from the slot "Day1": a restart after a gap is announced here, while the normal
    // step from day six to day one plays on "Day1".
    engine::GameObject::Create("DayOne", panel->transform())
        ->AddComponent<engine::Animator>(states("DailyRewardDay", nullptr));
    // Each new object becomes the parent of the next, which gives the nested path
    // AnimationHolder/Body/CoinsHolder/AnimationHolder/Text. The last one holds the coin text.
    engine::Transform* holder = panel->transform();
    for (const char* name : {"AnimationHolder", "Body", "CoinsHolder", "AnimationHolder", "Text"})
        holder = engine::GameObject::Create(name, holder)->transform();
    holder->gameObject()->AddComponent<engine::Text>();
    // Added last, when the slots, animators and coin text it works with are already in place.
    panel->AddComponent<DailyRewards>();
}

class DailyRewardsTest : public ShellTest {
protected:
    DailyRewardsTest() : ShellTest({{"MapScene", BuildPanel}}) {}

    // Starts the game on `today`, the last quit having been at `last` on reward day `level`.
    void StartOn(DateTime today, std::optional<DateTime> last, std::optional<int> level) {
        // A missing value leaves its setting unwritten, which is how a first run is made. The
        // settings and the clock have to be in place before the engine starts, as the panel reads
        // them then.
        if (last) Settings::SetString("VremeQuit", last->ToString());
        if (level) Settings::SetInt("LevelReward", *level);
        engine::Clock::Set(today);
        engine_.Start();
        Frames(2);
    }
    static bool Played(const std::string& path, const char* state) {
        return engine::GameObject::Find(path)->GetComponent<engine::Animator>()->HasPlayed(state);
    }
    // Compares for exact equality, which works because the alpha is set to 1 outright and not
    // faded towards it.
    static bool Lit(int slot) {
        return engine::GameObject::Find(engine::Concat("Day", slot, "/Image"))
                   ->GetComponent<engine::Image>()
                   ->color()
                   .a == 1;
    }
    static std::string Coins() {
        return engine::GameObject::Find(DailyRewards::kCoinTextPath)->GetComponent<engine::Text>()->text();
    }
    static DailyRewards* Rewards() { return engine::GameObject::Find("DailyReward")->GetComponent<DailyRewards>(); }
};

TEST_F(DailyRewardsTest, TheNextDayMovesTheRewardOnAndShowsItsSlot) {
    StartOn({2025, 3, 10, 9}, DateTime{2025, 3, 9, 20}, 2);
    EXPECT_EQ(DailyRewards::LevelReward, 3);
    EXPECT_EQ(Settings::GetInt("LevelReward"), 3);
    EXPECT_TRUE(Played("DailyReward", "DailyRewardArrival"));
    EXPECT_TRUE(Lit(3));
    EXPECT_TRUE(Played("Day3", "DailyRewardDay"));
    // The reward day has moved on, but no coins are counted before Collect.
    EXPECT_EQ(Coins(), "0");
}

TEST_F(DailyRewardsTest, DaySixIsFollowedByDayOne) {
    StartOn({2025, 3, 10}, DateTime{2025, 3, 9}, 6);
    EXPECT_EQ(Settings::GetInt("LevelReward"), 1);
    // The day wraps from 6 to 1 without a gap, so the slot itself plays and not "DayOne".
    EXPECT_TRUE(Played("Day1", "DailyRewardDay"));
}

TEST_F(DailyRewardsTest, AGapWithinTheMonthStartsAgainAndAnnouncesOnDayOne) {
    // Two days were missed, so day 4 is lost and the count starts again at 1. The slot's picture
    // is still lit, but the animation plays on "DayOne".
    StartOn({2025, 3, 12}, DateTime{2025, 3, 9}, 4);
    EXPECT_EQ(Settings::GetInt("LevelReward"), 1);
    EXPECT_TRUE(Lit(1));
    EXPECT_TRUE(Played("DayOne", "DailyRewardDay"));
    EXPECT_FALSE(Played("Day1", "DailyRewardDay"));
}

TEST_F(DailyRewardsTest, ASecondStartOnTheSameDayShowsNothingAndKeepsTheDay) {
    StartOn({2025, 3, 9, 18}, DateTime{2025, 3, 9, 8}, 4);
    EXPECT_FALSE(Played("DailyReward", "DailyRewardArrival"));
    EXPECT_EQ(Settings::GetInt("LevelReward"), 4);
    EXPECT_FALSE(Lit(4));
}

TEST_F(DailyRewardsTest, AFirstRunStoresDayZeroAndShowsNothing) {
    StartOn({2025, 3, 10}, std::nullopt, std::nullopt);
    // The default of -1 tells a stored zero from a setting that was never written.
    EXPECT_EQ(Settings::GetInt("LevelReward", -1), 0);
    EXPECT_FALSE(Played("DailyReward", "DailyRewardArrival"));
}

TEST_F(DailyRewardsTest, AnUnreadableDateCountsAsAFirstRun) {
    // The stored form is like "2025-03-09 20:00:00"; this text does not match it. The saved day 3
    // is then dropped as well and replaced by 0.
    Settings::SetString("VremeQuit", "09/03/2025 8:00:00 PM");
    StartOn({2025, 3, 10}, std::nullopt, 3);
    EXPECT_EQ(Settings::GetInt("LevelReward", -1), 0);
    EXPECT_FALSE(Played("DailyReward", "DailyRewardArrival"));
    EXPECT_TRUE(Logged("unreadable \"VremeQuit\""));
}

TEST_F(DailyRewardsTest, AStoredDayOutsideTheTableCountsAsDayZero) {
    // Day 41 is taken as 0, and the next day moves it on to 1, which pays 100.
    StartOn({2025, 3, 10}, DateTime{2025, 3, 9}, 41);
    EXPECT_EQ(Settings::GetInt("LevelReward"), 1);
    Rewards()->Collect();
    Seconds(1.5);
    EXPECT_EQ(Coins(), "100");
}

TEST_F(DailyRewardsTest, CollectingCountsTheCoinsUpOnceThenStoresTheTimeAndLeaves) {
    StartOn({2025, 3, 10, 9}, DateTime{2025, 3, 9}, 1);
    // Starting already stored 09:00, so the clock moves to 09:30 to show that collecting stores
    // the time again.
    engine::Clock::Set({2025, 3, 10, 9, 30});
    Rewards()->Collect();
    Rewards()->Collect();
    // Day 2 pays 200 in ten steps of 0.07 s, about 0.7 s in all. At 0.3 s the count is partway, at
    // 0.75 s it is complete, and by 1.0 s the panel has been sent away.
    Seconds(0.3);
    EXPECT_NE(Coins(), "0");
    EXPECT_NE(Coins(), "200") << "ten steps 0.07 s apart";
    Seconds(0.45);
    EXPECT_EQ(Coins(), "200") << "a second collect adds nothing";
    EXPECT_EQ(Settings::GetString("VremeQuit"), "2025-03-10 09:30:00");
    EXPECT_FALSE(Played("DailyReward", "DailyRewardDeparting"));
    Seconds(0.25);
    EXPECT_TRUE(Played("DailyReward", "DailyRewardDeparting"));
    EXPECT_TRUE(Rewards()->rewardCompleted);
}

TEST_F(DailyRewardsTest, AnAmountThatIsNotAMultipleOfTenStillEnds) {
    StartOn({2025, 3, 10}, DateTime{2025, 3, 9}, 1);
    // Starts the routine directly, so the amount need not belong to a reward day. Ten whole steps
    // of 10 reach only 100, so the routine must also bring in the last 5 and still finish.
    Rewards()->StartRoutine("moneyCounter", Rewards()->moneyCounter(105));
    Seconds(2.0);
    EXPECT_EQ(Coins(), "105");
    EXPECT_TRUE(Played("DailyReward", "DailyRewardDeparting"));
}

TEST_F(DailyRewardsTest, DaySixsTickCountsItsGiftAndSendsThePanelAway) {
    // The stored day 5 moves on to 6, whose gift is 1000 coins.
    StartOn({2025, 3, 10}, DateTime{2025, 3, 9}, 5);
    ASSERT_EQ(DailyRewards::LevelReward, 6);
    Rewards()->Collect();
    Seconds(1.5);
    EXPECT_EQ(Coins(), "1000");
    EXPECT_TRUE(Rewards()->rewardCompleted);
    EXPECT_TRUE(Played("DailyReward", "DailyRewardDeparting"));
}

TEST_F(DailyRewardsTest, ACountedDayStoresTheTimeAtOnceAndPausingStoresItAgain) {
    StartOn({2025, 3, 10, 8, 15}, DateTime{2025, 3, 9}, 2);
    // Stored without any Collect, so a panel that is left alone still uses up the day. The pause
    // then replaces it with the later time.
    EXPECT_EQ(Settings::GetString("VremeQuit"), "2025-03-10 08:15:00");
    engine::Clock::Set({2025, 3, 10, 17, 5, 2});
    Rewards()->OnApplicationPause(true);
    EXPECT_EQ(Settings::GetString("VremeQuit"), "2025-03-10 17:05:02");
}

namespace scenes_map {

// Runs the same rules on the real map scene, where the panel is tapped through its own buttons.
class MapDailyRewardTest : public ShellTest {
protected:
    MapDailyRewardTest() : ShellTest({{"MapScene", scenes::BuildMapScene}}) {}
    static engine::GameObject* Panel() { return engine::GameObject::Find("Canvas/DailyReward"); }
    static void Tap(const char* button) {
        // Only starts the gesture; the caller has to run frames afterwards for the tap to land.
        engine::Input::Play(
            engine::InputScript().TapObject(engine::Concat("DailyReward/AnimationHolder/Body/", button)));
    }
};

// Whether two user-interface objects cover a common spot of the canvas.
bool Overlap(const char* a, const char* b) {
    // Corners 0 and 2 are used as the minimum and the maximum in world space. The comparison is
    // strict, so shared edges do not count as overlap.
    const auto corners = [](const char* path) {
        return static_cast<engine::RectTransform*>(engine::GameObject::Find(path)->transform())->GetWorldCorners();
    };
    const auto ca = corners(a), cb = corners(b);
    return ca[0].x < cb[2].x && cb[0].x < ca[2].x && ca[0].y < cb[2].y && cb[0].y < ca[2].y;
}

TEST_F(MapDailyRewardTest, OnANewDayTheMapsPanelSlidesInAndItsCollectButtonCountsTheCoins) {
    Settings::SetString("VremeQuit", DateTime{2025, 3, 9, 19}.ToString());
    Settings::SetInt("LevelReward", 2);
    engine::Clock::Set({2025, 3, 10, 8});
    engine_.Start();
    Seconds(1.0);
    engine::GameObject* panel = engine::GameObject::Find("Canvas/DailyReward");
    ASSERT_NE(panel, nullptr);
    // The panel rests at a local height near 0 when shown and above 1000 when away, which is how
    // these tests tell the two apart.
    EXPECT_NEAR(panel->transform()->localPosition().y, 0, 0.5f) << "the panel has arrived";
    EXPECT_EQ(engine::GameObject::Find("Day3/Image")->GetComponent<engine::Image>()->color().a, 1);
    // Invoking the click directly checks that the button is wired to the reward, without depending
    // on where a tap would land.
    engine::GameObject::Find("DailyReward/AnimationHolder/Body/ButtonCollect")
        ->GetComponent<engine::Button>()
        ->onClick.Invoke();
    Seconds(2.0);
    EXPECT_EQ(engine::GameObject::Find(DailyRewards::kCoinTextPath)->GetComponent<engine::Text>()->text(), "300");
    EXPECT_GT(panel->transform()->localPosition().y, 1000) << "the panel has left";
    EXPECT_EQ(Settings::GetString("VremeQuit"), "2025-03-10 08:00:00");
    // The panel logs no missing part, so the map scene supplies the objects it looks for.
    EXPECT_FALSE(engine::Debug::Contains("DailyRewards: no"));
}

// The map is built again on every return from a mini-game; the day the panel showed is not counted again,
// whichever way the panel was left.
TEST_F(MapDailyRewardTest, ADayIsCountedOnceWhetherThePanelIsClosedOrCollected) {
    // The first start only brings the engine up. The cases below write their own settings and
    // clock and load the map again.
    engine_.Start();
    Frames(1);
    for (const char* button : {"ButtonClose", "ButtonCollect"}) {
        // One next day, which moves 2 on to 3, and one gap across months, which puts 5 back to 1.
        // With two buttons this makes four rounds.
        for (const auto& [last, level] : {std::pair{DateTime{2025, 3, 9, 19}, 2}, std::pair{DateTime{2025, 2, 1}, 5}}) {
            SCOPED_TRACE(engine::Concat(button, " after ", last.ToString()));
            Settings::SetString("VremeQuit", last.ToString());
            Settings::SetInt("LevelReward", level);
            engine::Clock::Set({2025, 3, 10, 8});
            engine::SceneManager::LoadScene("MapScene");
            Seconds(1.0);
            const int counted = Settings::GetInt("LevelReward");
            EXPECT_EQ(counted, level == 2 ? 3 : 1);
            Tap(button);
            Seconds(2.0);
            EXPECT_GT(Panel()->transform()->localPosition().y, 1000) << "the panel has left";

            // Three hours later on the same date, the rebuilt map must find the day already
            // counted, whichever button closed the panel.
            engine::Clock::Set({2025, 3, 10, 11});
            engine::SceneManager::LoadScene("MapScene");
            Seconds(1.0);
            EXPECT_EQ(Settings::GetInt("LevelReward"), counted);
            EXPECT_GT(Panel()->transform()->localPosition().y, 1000) << "the panel stays away";
        }
    }
}

TEST_F(MapDailyRewardTest, DaySixsTickOnTheMapCountsTheGiftAndTheDayStaysCountedForTheRestOfIt) {
    Settings::SetString("VremeQuit", DateTime{2025, 3, 9, 19}.ToString());
    Settings::SetInt("LevelReward", 5);
    engine::Clock::Set({2025, 3, 10, 8});
    engine_.Start();
    Seconds(1.0);
    ASSERT_EQ(Settings::GetInt("LevelReward"), 6);
    EXPECT_FALSE(Overlap("Day6/Label", "DailyReward/AnimationHolder/Body/ButtonCollect")) << "the gift's label shows";
    Tap("ButtonCollect");
    Seconds(2.0);
    EXPECT_EQ(engine::GameObject::Find(DailyRewards::kCoinTextPath)->GetComponent<engine::Text>()->text(), "1000");
    EXPECT_GT(Panel()->transform()->localPosition().y, 1000) << "the panel has left";

    // Were the day counted again here, 6 would wrap to 1, so a stored 6 shows that the reload
    // changed nothing.
    engine::Clock::Set({2025, 3, 10, 16});
    engine::SceneManager::LoadScene("MapScene");
    Seconds(1.0);
    EXPECT_EQ(Settings::GetInt("LevelReward"), 6);
    EXPECT_GT(Panel()->transform()->localPosition().y, 1000) << "the panel stays away";
}

}  // namespace scenes_map
}  // namespace
}  // namespace shell
