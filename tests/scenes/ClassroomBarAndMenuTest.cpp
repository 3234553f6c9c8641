// The room's progress bar and its right-hand menu, in the real room scene.
#include <gtest/gtest.h>

#include "classroom/GameProgressBar.h"
#include "classroom/Gameplay.h"
#include "classroom/ItemsSlider.h"
#include "classroom/MenuMoreOptions.h"
#include "classroom/SoundManagerCleaningClassroom.h"
#include "engine/animation/Animator.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/scenes/ClassroomRoomRun.h"

namespace {

using classroom::GameProgressBar;
using classroom::MenuMoreOptions;

// Opens the real room, then drives its progress bar and right-hand menu by calling the handlers
// directly and playing time forward. The helpers fetch both through Room() on each call and
// dereference what they find, so Enter() has to come first in every test. Bar tests compare the
// fill with the elapsed time, while menu tests look at flags, icons, stored settings and the
// carousel's active item.
class ClassroomBarAndMenuTest : public ::testing::Test, protected ClassroomRoomRun {
protected:
    static GameProgressBar& Bar() { return *Room().gameProgressBar; }
    static float Filled() { return Bar().ProgressFill->fillAmount(); }
    static MenuMoreOptions& Menu() { return *Room().RightMenuButtons->GetComponent<MenuMoreOptions>(); }
    static engine::Animator& Strip() { return *Menu().AnimRightMenu; }
};

TEST_F(ClassroomBarAndMenuTest, EachOfFourPiecesFillsAQuarterInHalfASecondAndTwoQuickOnesFillHalf) {
    Enter(1, 2);
    ASSERT_EQ(Bar().TotalSteps, 4);
    // A quarter in half a second is a rate of 0.5 a second, so one frame adds 0.25 * 2 * kFrame;
    // the checks allow for that much overshoot or lag.
    const float frameStep = 0.25f * 2 * kFrame;
    EXPECT_EQ(static_cast<engine::RectTransform*>(Bar().transform())->anchoredPosition(), Bar().endPosition);
    Room().ChangeProgressBar();
    // At that rate 0.4 s fills about 0.2, still short of the quarter.
    Play(0.4f);
    EXPECT_LT(Filled(), 0.25f);
    Play(0.2f);
    EXPECT_NEAR(Filled(), 0.25f, frameStep + 1e-4f);
    Room().ChangeProgressBar();
    Room().ChangeProgressBar();
    // Both pieces must fill at the same time: one after the other would need a full second and
    // stand near 0.55 by now.
    Play(0.6f);
    EXPECT_NEAR(Filled(), 0.75f, 3 * frameStep + 1e-4f);
}

TEST_F(ClassroomBarAndMenuTest, ANewShowingStartsEmptyWithTheNewTotal) {
    Enter(1, 2);
    Room().ChangeProgressBar();
    Play(0.6f);
    // Set before the showing, which works out step from it: 1 / 5 = 0.2. The quarter already
    // filled must be gone as well.
    Bar().TotalSteps = 5;
    Bar().ShowProgressBar();
    EXPECT_EQ(Filled(), 0);
    EXPECT_FLOAT_EQ(Bar().step, 0.2f);
    Room().ChangeProgressBar();
    Play(0.6f);
    EXPECT_NEAR(Filled(), 0.2f, 0.2f * 2 * kFrame + 1e-4f);
}

TEST_F(ClassroomBarAndMenuTest, APhaseWithoutStepsLeavesTheBarEmptyInsteadOfDividingByZero) {
    Enter(1, 2);
    Bar().TotalSteps = 0;
    Bar().ShowProgressBar();
    // With step at 0 a finished piece adds nothing, so the fill stays a real number.
    Room().ChangeProgressBar();
    Play(0.6f);
    EXPECT_EQ(Filled(), 0);
    EXPECT_EQ(Bar().step, 0);
    EXPECT_TRUE(engine::Debug::Contains("GameProgressBar: 0 steps"));
}

TEST_F(ClassroomBarAndMenuTest, TheMenuOpensSmallWhileCleaningAndLargeWhileDecoratingBlockingClicksHalfASecond) {
    Enter(1, 2);
    Menu().btnRightMenuClicked();
    EXPECT_TRUE(Menu().bRightMenu);
    EXPECT_TRUE(Strip().GetBool("bOpen"));
    EXPECT_FALSE(Strip().GetBool("LargeMenu"));
    EXPECT_TRUE(ClicksBlocked());
    // The two plays bracket the half second: still blocked at 0.45 s, free again at 0.55 s.
    Play(0.45f);
    EXPECT_TRUE(ClicksBlocked());
    Play(0.1f);
    EXPECT_FALSE(ClicksBlocked());
    EXPECT_FALSE(Menu().OpenMenuIcon->enabled()) << "the open animation's end swaps the icons";
    EXPECT_TRUE(Menu().CloseMenuIcon->enabled());
    Menu().CloseRightMenu();
    EXPECT_FALSE(Menu().bRightMenu);
    // No time is played after closing, so the icons must swap back within the call itself.
    EXPECT_TRUE(Menu().OpenMenuIcon->enabled());

    // The phase is set by hand, and the menu was closed above, so the next click opens it anew and
    // picks the size for phase 3.
    Room().GamePhase = 3;
    Menu().btnRightMenuClicked();
    EXPECT_TRUE(Strip().GetBool("LargeMenu"));
}

TEST_F(ClassroomBarAndMenuTest, TheSoundButtonSwitchesTheClassroomSoundAndStoresIt) {
    using Sound = classroom::SoundManagerCleaningClassroom;
    Enter(1, 2);
    ASSERT_TRUE(Sound::SoundIsOn());
    EXPECT_TRUE(Menu().SoundOff->enabled()) << "the mark shows the sound that is on";
    Menu().btnSoundClicked();
    EXPECT_FALSE(Sound::SoundIsOn());
    // The default of -1 tells a key that was never written from a stored 0.
    EXPECT_EQ(engine::Settings::GetInt("SoundOn", -1), 0);
    EXPECT_EQ(engine::Settings::GetInt("MusicOn", -1), 1);
    EXPECT_FALSE(Menu().SoundOff->enabled());
    Play(0.4f);
    Menu().btnSoundClicked();
    EXPECT_TRUE(Sound::SoundIsOn());
    EXPECT_EQ(engine::Settings::GetInt("SoundOn", -1), 1);
}

TEST_F(ClassroomBarAndMenuTest, HomeAndFinishReopenTheCarouselOnTheRoom) {
    Enter(4, 2);
    classroom::ItemsSlider::ActiveItemNo = 1;
    Menu().btnFinishDecorating();
    EXPECT_EQ(classroom::ItemsSlider::ActiveItemNo.get(), 4) << "the room controller got \"FinishLevel\"";
    // Put back to 1 before the second button, or the 4 left by the first would pass the check for
    // it.
    classroom::ItemsSlider::ActiveItemNo = 1;
    Menu().btnHomeClicked();
    EXPECT_EQ(classroom::ItemsSlider::ActiveItemNo.get(), 4);
}

}  // namespace
