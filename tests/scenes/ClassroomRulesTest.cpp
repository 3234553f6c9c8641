// The classroom's rules that the scenes rely on, each shown in the real home or room scene: the gift star,
// the room carousel's slots and locks, the room controller's guards, and the decorations' locks and choices.
#include <gtest/gtest.h>

#include <memory>

#include "classroom/GameData.h"
#include "classroom/Gameplay.h"
#include "classroom/HomeScene.h"
#include "classroom/ItemsSlider.h"
#include "classroom/MenuDecorations.h"
#include "classroom/StarCode.h"
#include "engine/ads/Adverts.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "shell/AdsManager.h"
#include "tests/scenes/GameRun.h"

namespace {

using classroom::GameData;
using classroom::Gameplay;
using classroom::ItemsSlider;

// The helpers look objects up in whichever scene is open, so a scene must be opened before they
// are used.
class ClassroomRulesTest : public ::testing::Test, protected GameRun {
protected:
    static std::string Label(const char* path) {
        engine::GameObject* object = engine::GameObject::Find(path);
        // A label that isn't there gives "(none)", so the comparison fails with a readable text
        // instead of following a null pointer.
        return object ? object->GetComponent<engine::Text>()->text() : "(none)";
    }
    static void Click(const char* path) {
        engine::GameObject* object = engine::GameObject::Find(path);
        ASSERT_NE(object, nullptr) << path;
        // Calls the button's handler directly, with no pointer involved, so this works wherever
        // the button lies on the screen. A failed ASSERT above leaves only this helper, and the
        // calling test goes on.
        object->GetComponent<engine::Button>()->onClick.Invoke();
    }
    // A tap at a point of the screen, given in viewport fractions.
    static void TapCarousel(ItemsSlider& slider, float x, float y) {
        auto pointer = std::make_shared<engine::PointerEventData>();
        // The slider wants pixels: on a 1920 x 1080 screen (0.5, 0.4) becomes (960, 432).
        pointer->position = {x * engine::Screen::width(), y * engine::Screen::height()};
        slider.OnPointerClick(*pointer);
    }
};

// The star has to show in three places: the total in memory, the saved setting and the label on
// the screen.
TEST_F(ClassroomRulesTest, AChildPickedOnTheFirstRunGivesOneGiftStarAndOpensTheRooms) {
    Open("HomeScene");
    classroom::HomeScene* home = classroom::HomeScene::Instance();
    ASSERT_NE(home, nullptr);
    home->CarouselSelected();
    home->CarouselSelected();  // a second selection during the entrance gives nothing more
    Play(2.5f);
    EXPECT_EQ(GameData::TotalStars.get(), 1);
    // The total is saved in encoded form, so the setting is compared with the code for 1 and not
    // with the digit.
    EXPECT_EQ(engine::Settings::GetString("Data1", ""), classroom::StarCode::Encode(1));
    EXPECT_EQ(Label("TextStars"), "1");
    // Long enough for the star to leave the scene; the total is read again to show that nothing
    // more arrives late.
    Play(4);
    EXPECT_EQ(engine::GameObject::Find("BigStar"), nullptr);
    EXPECT_EQ(GameData::TotalStars.get(), 1);
}

TEST_F(ClassroomRulesTest, TheWatchVideoStarGivesOneStarForAVideoAndGoes) {
    Play(1);  // the adverts load their first video while the game starts
    Open("HomeScene");
    ASSERT_TRUE(shell::AdsManager::videoReady.get()) << "the button refreshes the readiness when it shows";
    Click("BtnWatchVideo");
    // Covers the whole video and the award after it, which also takes the button away.
    Play(6);
    EXPECT_EQ(GameData::TotalStars.get(), 1);
    EXPECT_EQ(engine::Settings::GetString("Data1", ""), classroom::StarCode::Encode(1));
    EXPECT_EQ(Label("TextStars"), "1");
    EXPECT_EQ(engine::GameObject::Find("BtnWatchVideo"), nullptr);
}

TEST_F(ClassroomRulesTest, TheWatchVideoStarSaysSoWhenNoVideoIsReady) {
    Open("HomeScene");
    // Set after the scene opens, because the button refreshes the readiness when it shows and
    // would overwrite an earlier value.
    shell::AdsManager::videoReady = false;
    Click("BtnWatchVideo");
    Play(1);
    EXPECT_NE(engine::GameObject::Find("PopUps/PopUpMessage"), nullptr);
    EXPECT_EQ(GameData::TotalStars.get(), 0);
    EXPECT_NE(engine::GameObject::Find("BtnWatchVideo"), nullptr);
}

TEST_F(ClassroomRulesTest, TheCarouselReopensOnTheRoomLeftAndKeepsWithinItsSlots) {
    // Slot 2 holds no room, so rooms from 2 on sit one slot further: 2 is in slot 3 and 6 in slot
    // 7. Room 0 gives slot 2, and numbers past the last room stop at slot 7.
    const std::pair<int, int> roomToSlot[] = {{0, 2}, {1, 1}, {2, 3}, {4, 5}, {6, 7}, {7, 7}, {99, 7}};
    for (auto [room, slot] : roomToSlot) EXPECT_EQ(ItemsSlider::SlotOfRoom(room), slot) << room;
}

TEST_F(ClassroomRulesTest, ATapEntersOnlyAnOpenCentredRoomInsideTheTapWindow) {
    classroom::HomeScene::bSkipSelectChild = true;
    // Before the scene opens this holds a room number; the carousel then turns it into a slot, so
    // 3 reads as 4 below.
    ItemsSlider::ActiveItemNo = 3;  // room 3, locked at 0 stars
    Open("HomeScene");
    auto* slider = engine::GameObject::Find("RoomCarousel")->GetComponent<ItemsSlider>();
    ASSERT_TRUE(slider->b_Enabled);
    EXPECT_EQ(ItemsSlider::ActiveItemNo.get(), 4);
    EXPECT_EQ(Label("PanelCentre/Text"), "0/5");
    TapCarousel(*slider, 0.5f, 0.4f);
    EXPECT_TRUE(slider->b_Enabled) << "a locked room is not entered";
    // One slot back, from 4 to 3, is room 2, which is open with no stars.
    slider->btnPrevious();
    Play(1);
    // Each point misses the window in one direction only: the first two by their height, the last
    // two by their side position.
    for (auto [x, y] : {std::pair{0.5f, 0.1f}, {0.5f, 0.7f}, {0.2f, 0.4f}, {0.85f, 0.4f}}) {
        TapCarousel(*slider, x, y);
        EXPECT_TRUE(slider->b_Enabled) << x << "," << y;
    }
    TapCarousel(*slider, 0.5f, 0.4f);
    // The slider switches itself off once it accepts a tap, which is how an entry is told from a
    // refused tap.
    EXPECT_FALSE(slider->b_Enabled);
    EXPECT_EQ(Gameplay::roomNo.get(), 2);
}

TEST_F(ClassroomRulesTest, TheControllerEndsPhaseOneOnceAndGivesOneStarPerRoom) {
    Gameplay::roomNo = 2;
    Open("ClassroomCleanUpScene");
    Gameplay* gameplay = Gameplay::Instance();
    ASSERT_EQ(gameplay->GamePhase, 1);
    gameplay->CollectingItemsFinished();
    // The repeated report must not push the phase past 2.
    gameplay->CollectingItemsFinished();
    EXPECT_EQ(gameplay->GamePhase, 2);
    GameData::Init();
    // Reports three steps for each of the four tool slots, 12 in all, by which the room's star
    // must have been given.
    for (int slot = 1; slot <= 4; ++slot)
        for (int step = 0; step < 3; ++step) gameplay->ObjectCleaned(slot);
    EXPECT_TRUE(gameplay->starGiven());
    gameplay->ObjectCleaned(1);  // a late report
    // Just past the 1 s between the star and the decorating.
    Play(1.2f);
    EXPECT_EQ(GameData::TotalStars.get(), 1);
    EXPECT_EQ(gameplay->GamePhase, 3);
    // A report of collected junk that comes during decorating must not take the phase back to 2.
    gameplay->CollectingItemsFinished();
    EXPECT_EQ(gameplay->GamePhase, 3);
}

TEST_F(ClassroomRulesTest, TheNextRoomButtonEntersNoLockedRoomAndNothingPastTheLast) {
    GameData::Init();
    // The controller stands alone on a bare object with no room scene around it, so only its
    // choice of the next room is tested.
    Gameplay* gameplay = engine::GameObject::Create("Controller")->AddComponent<Gameplay>();
    Gameplay::roomNo = 2;
    gameplay->ChildClickNextLevel();
    EXPECT_EQ(Gameplay::roomNo.get(), 2) << "room 3 is locked at 0 stars";
    // The locked room is handed to the carousel as a room number, 3, and not as its slot, 4; the
    // room number itself stays at 2.
    EXPECT_EQ(ItemsSlider::ActiveItemNo.get(), 3);
    Gameplay::roomNo = 1;
    gameplay->ChildClickNextLevel();
    EXPECT_EQ(Gameplay::roomNo.get(), 2);
    Gameplay::roomNo = 6;
    gameplay->ChildClickNextLevel();
    EXPECT_EQ(Gameplay::roomNo.get(), 6);
}

TEST_F(ClassroomRulesTest, ALockedDecorationOffersAVideoAndSaysSoWhenNoneIsReady) {
    // Saved before the scene opens, so the room is built with bench set 2 in place of set 0.
    engine::Settings::SetInt("Benches", 2);
    Gameplay::bReturnFromMiniGame = true;  // straight into decorating
    Open("ClassroomCleanUpScene");
    EXPECT_TRUE(engine::GameObject::Find("SchoolBenches/AnimationHolder/Set2") != nullptr);
    EXPECT_EQ(engine::GameObject::Find("SchoolBenches/AnimationHolder/Set0"), nullptr);
    Click("ItemButton3");
    Play(0.5f);
    ASSERT_NE(engine::GameObject::Find("PopUps/PopUpDialogWatchVideo"), nullptr);
    // The video goes away while the dialog is already open, so the answer Yes has to test the
    // readiness again.
    shell::AdsManager::videoReady = false;
    Click("ButtonYes");
    Play(0.5f);
    EXPECT_NE(engine::GameObject::Find("PopUps/PopUpMessage"), nullptr);
    EXPECT_FALSE(engine::Settings::HasKey("WallsUnlocked"));
    Click("ItemButton1");
    // The default of -1 is no item, so a choice that was never saved fails here.
    EXPECT_EQ(engine::Settings::GetInt("Wall", -1), 1);
}

}  // namespace
