// In every room of the game, on every screen shape, the wall and the floor meet at a line a child can see:
// a row of dark pixels across the room, darker than the wall above it and the floor below it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <tuple>

#include "Contrast.h"
#include "GameRun.h"
#include "ScreenSizes.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Renderer.h"
#include "engine/render/software/FrameBuffer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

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
    {"DressUpBoy", "Canvas/Background", 150.0f / 480},
    {"DressUpGirl", "Canvas/Background", 150.0f / 480},
    {"SchoolLunchScene", "Kitchen/Floor", 351.0f / 360},
    {"ArtSchoolScene", "Canvas/Background", 110.0f / 480},
    {"SelectCar", "Canvas/Background", 30.0f / 108},
    {"SchoolBusCleanUpScene", "Canvas/SalonBG", 30.0f / 108},
};
void PrintTo(const Room& r, std::ostream* out) { *out << r.scene; }

// Seconds of game time from opening a room to the look that is checked: as a child first sees it, its curtain
// lifted, before a teacher's introduction gives way to the menus.
constexpr float kSettle = 4.0f;

// A pixel of the line is this much darker than the pixels a little above and below it (3:1, as for a
// control's outline).
constexpr float kLineContrast = 3.0f;
// How far above and below, as a share of the screen's height: past the line's own width.
constexpr float kNeighbourShare = 0.012f;
// How far from where the picture puts it the line may be found, as a share of the screen's height.
constexpr float kPlaceShare = 0.006f;
// The share of the screen's width the line must run across: the rest may be hidden by what stands in front of
// it (a child, a menu, the suitcase that leaves less than a tenth of it in sight on a tall phone).
constexpr float kAcrossShare = 0.06f;

float LuminanceAt(const engine::FrameBuffer& frame, int x, int y) {
    return Luminance(engine::Color(frame.GetPixel(x, y)));
}

bool DarkerThan(float line, float other) { return line < other && ContrastRatio(line, other) >= kLineContrast; }

// The screen row, counted from the bottom as the frame counts them, at that share of the picture's height.
float RowOf(engine::GameObject* picture, float share) {
    std::array<engine::Vector3, 2> ends;
    if (const auto* ui = dynamic_cast<const engine::RectTransform*>(picture->transform())) {
        const auto corners = ui->GetWorldCorners();
        ends = {corners[0], corners[1]};
    } else {
        const engine::Bounds b = picture->GetComponent<engine::Renderer>()->bounds();
        ends = {b.min(), engine::Vector3{b.min().x, b.max().y, b.min().z}};
    }
    const float foot = engine::Canvas::ScreenPointOf(*picture->transform(), ends[0]).y;
    const float top = engine::Canvas::ScreenPointOf(*picture->transform(), ends[1]).y;
    return foot + (top - foot) * share;
}

// The largest share of a row's pixels, near the given one, that are darker than those above and below them.
float WidestDarkRowNear(const engine::FrameBuffer& frame, float row) {
    const int w = frame.width(), h = frame.height();
    const int gap = std::max(4, int(float(h) * kNeighbourShare));
    const int reach = std::max(2, int(float(h) * kPlaceShare));
    float widest = 0;
    for (int y = int(row) - reach; y <= int(row) + reach; ++y) {
        int dark = 0;
        for (int x = 0; x < w; ++x) {
            const float line = LuminanceAt(frame, x, y);
            dark +=
                DarkerThan(line, LuminanceAt(frame, x, y - gap)) && DarkerThan(line, LuminanceAt(frame, x, y + gap));
        }
        widest = std::max(widest, float(dark) / float(w));
    }
    return widest;
}

class FloorLineTest : public ::testing::TestWithParam<std::tuple<Room, ScreenSize>> {};

TEST_P(FloorLineTest, TheWallMeetsTheFloorAtAVisibleLine) {
    const auto& [room, screen] = GetParam();
    GameRun run(screen.width, screen.height);
    run.Open(room.scene, kSettle);
    ASSERT_EQ(engine::SceneManager::GetActiveScene().name, room.scene);
    engine::GameObject* picture = engine::GameObject::Find(room.picture);
    ASSERT_TRUE(picture) << room.picture;
    const float row = RowOf(picture, room.floorTop);
    EXPECT_GE(WidestDarkRowNear(run.Render(), row), kAcrossShare)
        << "the widest share of a row near row " << int(row) << " that is darker than round it";
}

INSTANTIATE_TEST_SUITE_P(Rooms, FloorLineTest,
                         ::testing::Combine(::testing::ValuesIn(kRooms), ::testing::ValuesIn(kScreenSizes)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).scene) + "_" + std::get<1>(info.param).name;
                         });

}  // namespace
}  // namespace scenes::testing
