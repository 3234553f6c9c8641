// In every room of the game, on every screen shape, the wall and the floor meet at a line a child can see:
// a row of dark pixels across the room, darker than the wall above it and the floor below it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>

#include "FloorLine.h"
#include "GameRun.h"
#include "ScreenSizes.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace scenes::testing {
namespace {

// A room: the scene, the picture that holds its floor and the height, as a share of that picture from its
// foot, where the floor meets the wall.
struct Room {
    const char* scene;
    const char* picture;
    float floorTop;
};
const Room kRooms[] = {
    {"ClassroomCleanUpScene", "SceneGraphics/Floor", 106.0f / 112},
    {"PackingHome", "Canvas/Background", 150.0f / 480},
    {"DressUpBoy", "Canvas/Background", 185.0f / 480},
    {"DressUpGirl", "Canvas/Background", 185.0f / 480},
    {"SchoolLunchScene", "Kitchen/Floor", 351.0f / 360},
    {"ArtSchoolScene", "Canvas/Background", 110.0f / 480},
    {"SelectCar", "Canvas/Background", 30.0f / 108},
    {"SchoolBusCleanUpScene", "Canvas/SalonBG", 30.0f / 108},
};
void PrintTo(const Room& r, std::ostream* out) { *out << r.scene; }

// Seconds of game time from opening a room to the look that is checked: as a child first sees it, its curtain
// lifted, before a teacher's introduction gives way to the menus.
constexpr float kSettle = 4.0f;

// The share of the screen's width the line must run across: the rest may be hidden by what stands in front of
// it (a child, a menu, the suitcase that leaves less than a tenth of it in sight on a tall phone).
constexpr float kAcrossShare = 0.06f;

class FloorLineTest : public ::testing::TestWithParam<std::tuple<Room, ScreenSize>> {};

TEST_P(FloorLineTest, TheWallMeetsTheFloorAtAVisibleLine) {
    const auto& [room, screen] = GetParam();
    GameRun run(screen.width, screen.height);
    run.Open(room.scene, kSettle);
    ASSERT_EQ(engine::SceneManager::GetActiveScene().name, room.scene);
    engine::GameObject* picture = engine::GameObject::Find(room.picture);
    ASSERT_TRUE(picture) << room.picture;
    const float row = RowOf(picture, room.floorTop);
    EXPECT_GE(WidestDarkRowNear(run.Render(), row).share, kAcrossShare)
        << "the widest share of a row near row " << int(row) << " that is darker than round it";
}

INSTANTIATE_TEST_SUITE_P(Rooms, FloorLineTest,
                         ::testing::Combine(::testing::ValuesIn(kRooms), ::testing::ValuesIn(kScreenSizes)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).scene) + "_" + std::get<1>(info.param).name;
                         });

}  // namespace
}  // namespace scenes::testing
