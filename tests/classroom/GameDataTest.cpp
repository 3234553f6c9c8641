/*
 * Checks how the star total is stored and how it opens the six rooms. The total and the room list
 * are static in GameData: Init fills them, SetStarsToPP applies a changed total to the rooms, and
 * GetStarsFromPP reads the stored text back through StarCode.
 */
#include <gtest/gtest.h>

#include "classroom/GameData.h"
#include "classroom/StarCode.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Settings.h"
#include "tests/shell/ShellTestSupport.h"

namespace {

using classroom::GameData;
using classroom::StarCode;

class GameDataTest : public ShellTest {};

TEST_F(GameDataTest, StarTotalsSurviveTheStoredForm) {
    for (int stars : {0, 1, 99, 100, 9999}) {
        const std::string text = StarCode::Encode(stars);
        // The stored text must not contain a single digit, so the total cannot be read off it.
        EXPECT_EQ(text.find_first_of("0123456789"), std::string::npos) << text;
        EXPECT_EQ(StarCode::Decode(text), stars) << text;
    }
}

TEST_F(GameDataTest, FirstRunOpensTheFirstTwoRoomsOnly) {
    GameData::Init();
    EXPECT_EQ(GameData::TotalStars.get(), 0);
    ASSERT_EQ(GameData::ItemsDataList.get().size(), 6u);
    const bool open[] = {true, true, false, false, false, false};
    for (int room = 1; room <= 6; ++room) EXPECT_EQ(GameData::Room(room)->unlocked, open[room - 1]) << room;
}

TEST_F(GameDataTest, RoomsOpenAtTheirStarThresholds) {
    GameData::Init();
    const int thresholds[] = {0, 0, 5, 15, 50, 100};
    for (int room = 1; room <= 6; ++room) {
        // The thresholds rise, so no room is opened early by the round before it: room 3 opens at
        // 5, and room 4 is then tried with 14 and 15. Rooms 1 and 2 stay open even at -1.
        GameData::TotalStars = thresholds[room - 1] - 1;
        GameData::SetStarsToPP();
        EXPECT_EQ(GameData::Room(room)->unlocked, room <= 2) << room;
        GameData::TotalStars = thresholds[room - 1];
        GameData::SetStarsToPP();
        EXPECT_TRUE(GameData::Room(room)->unlocked) << room;
    }
}

TEST_F(GameDataTest, SecondInitNeitherDuplicatesRoomsNorReloadsTheTotal) {
    GameData::Init();
    GameData::TotalStars = 7;
    // A different stored total, 40, would show up if the second Init read it again.
    engine::Settings::SetString("Data1", StarCode::Encode(40));
    GameData::Init();
    EXPECT_EQ(GameData::ItemsDataList.get().size(), 6u);
    EXPECT_EQ(GameData::TotalStars.get(), 7);
}

TEST_F(GameDataTest, AStoredTotalThatDoesNotDecodeCountsNoStars) {
    for (const char* text : {"", "hello", "12", "KqKqKqKq", "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"}) {
        engine::Settings::SetString("Data1", text);
        GameData::GetStarsFromPP();
        EXPECT_EQ(GameData::TotalStars.get(), 0) << text;
    }
    EXPECT_TRUE(Logged("is not a star count"));
}

TEST_F(GameDataTest, AStoredCodeOpensItsRoomWhateverTheTotal) {
    GameData::Init();
    GameData::Unlocked = "q7w3y6";
    GameData::SetUnloceked();
    EXPECT_TRUE(GameData::Room(6)->unlocked);
    // The total is still 0, so only the code can have opened room 6.
    EXPECT_FALSE(GameData::Room(5)->unlocked);
}

}  // namespace
