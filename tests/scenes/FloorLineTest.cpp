// In every room of the game, on every screen shape, the wall and the floor meet at a line a child can see:
// a row of dark pixels across the room, darker than the wall above it and the floor below it; and the
// connect-lines teacher stands on her floor.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>

#include "FloorLine.h"
#include "GameRun.h"
#include "ScreenSizes.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "scenes/connectlines/ConnectLinesArt.h"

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
    {"ConnectLinesScene", "Floor", art::connectlines::kFloorLineShare},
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

// How far below the floor line the soles may stand, as a share of the screen's height: on the floor near the
// wall, not out in the room.
constexpr float kSolesBelowLineShare = 0.04f;

class TeacherOnTheFloorTest : public ::testing::TestWithParam<ScreenSize> {};

// As she introduces the puzzle: her soles on the floor just in front of its line, and all of her on the screen.
TEST_P(TeacherOnTheFloorTest, TheConnectLinesTeacherStandsOnTheFloorJustInFrontOfItsLine) {
    GameRun run(GetParam().width, GetParam().height);
    run.Open("ConnectLinesScene", kSettle);
    engine::GameObject* teacher = engine::GameObject::Find("Stewardess/StewardessCharacter");
    engine::GameObject* floor = engine::GameObject::Find("Floor");
    ASSERT_TRUE(teacher) << "introducing the puzzle";
    ASSERT_TRUE(floor);
    const engine::FrameBuffer& frame = run.Render();
    const DarkRow line = WidestDarkRowNear(frame, RowOf(floor, art::connectlines::kFloorLineShare));
    ASSERT_GE(line.share, kAcrossShare) << "the floor line shows";
    const engine::Bounds drawn = teacher->GetComponent<engine::Renderer>()->bounds();
    const engine::Vector2 soles =
        engine::Canvas::ScreenPointOf(*teacher->transform(), teacher->transform()->position());
    const engine::Vector2 low = engine::Canvas::ScreenPointOf(*teacher->transform(), drawn.min());
    const engine::Vector2 high = engine::Canvas::ScreenPointOf(*teacher->transform(), drawn.max());
    EXPECT_LE(soles.y, float(line.row)) << "the soles stand above the floor line, at row " << line.row;
    EXPECT_GE(soles.y, float(line.row) - kSolesBelowLineShare * float(frame.height()))
        << "the soles stand far out on the floor below the line at row " << line.row;
    EXPECT_GE(low.x, 0.0f) << "her left side is cut by the screen's edge";
    EXPECT_GE(low.y, 0.0f) << "her shadow is cut by the screen's foot";
    EXPECT_LE(high.x, float(frame.width()));
    EXPECT_LE(high.y, float(frame.height()));
}

INSTANTIATE_TEST_SUITE_P(Screens, TeacherOnTheFloorTest, ::testing::ValuesIn(kScreenSizes),
                         [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Rooms, FloorLineTest,
                         ::testing::Combine(::testing::ValuesIn(kRooms), ::testing::ValuesIn(kScreenSizes)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).scene) + "_" + std::get<1>(info.param).name;
                         });

}  // namespace
}  // namespace scenes::testing
