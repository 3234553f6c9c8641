// Each room of the classroom's one room scene builds its own content only, counts its junk and its dirty
// objects' steps, and runs without a logged error.
#include <gtest/gtest.h>

#include "classroom/Clean.h"
#include "classroom/DragToLocation.h"
#include "classroom/Gameplay.h"
#include "classroom/MenuCleaningTools.h"
#include "engine/ads/Adverts.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Debug.h"
#include "scenes/SceneList.h"
#include "scenes/classroom/ClassroomRooms.h"
#include "tests/scenes/GameRun.h"

namespace {

// The parameter is the room number, from 1.
class ClassroomRoomsTest : public ::testing::TestWithParam<int>, protected GameRun {};

// Works out the expected counts from the room table and compares them with the static counters
// that the opened scene has filled.
TEST_P(ClassroomRoomsTest, BuildsOnlyTheChosenRoomAndCountsItsWork) {
    const int room = GetParam();
    classroom::Gameplay::roomNo = room;
    Open("ClassroomCleanUpScene");

    // Rooms count from 1 and the table from 0, so room 6 is entry 5.
    const scenes::classroom_rooms::RoomData& data = scenes::classroom_rooms::Rooms()[room - 1];
    int main = 0, commode = 0, steps = 0;
    for (const auto& piece : data.junk) {
        main += piece.destination == scenes::classroom_rooms::Destination::Main;
        commode += piece.destination == scenes::classroom_rooms::Destination::Commode;
    }
    // An object with a second tool takes two steps: three objects, one of them with a second tool,
    // make 4.
    for (const auto& dirt : data.dirt) steps += dirt.secondTool == classroom::ToolType::none ? 1 : 2;
    EXPECT_EQ(classroom::DragToLocation::ToClean.get(), main);
    // Only room 6 counts its commode pieces apart; in the other rooms this counter must stay 0.
    EXPECT_EQ(classroom::DragToLocation::ToClean_L2.get(), room == 6 ? commode : 0);
    EXPECT_EQ(classroom::Clean::CleanAndFixItemsCount.get(), steps);
    int slotted = 0;
    // Each cleaning step must belong to a tool slot, so the slots add up to the same number.
    for (int count : classroom::MenuCleaningTools::cleaningToolsItems.get()) slotted += count;
    EXPECT_EQ(slotted, steps);
    // Looks for all six room roots, so a leftover room fails as surely as an absent one.
    for (int other = 1; other <= 6; ++other)
        EXPECT_EQ(engine::GameObject::Find("Room" + std::to_string(other)) != nullptr, other == room) << other;
    ASSERT_NE(classroom::Gameplay::Instance(), nullptr);
    EXPECT_EQ(classroom::Gameplay::Instance()->GamePhase, 1);
    for (const engine::LogEntry& e : engine::Debug::Record()) EXPECT_NE(e.level, engine::LogLevel::Error) << e.text;
}

// The end of the range is left out, so this runs rooms 1 to 6.
INSTANTIATE_TEST_SUITE_P(Rooms, ClassroomRoomsTest, ::testing::Range(1, 7),
                         [](const ::testing::TestParamInfo<int>& info) { return "Room" + std::to_string(info.param); });

}  // namespace
