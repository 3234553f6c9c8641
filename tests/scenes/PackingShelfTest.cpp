// The things to pack stand on the room's shelf on every screen shape: under each of them lies the shelf, and
// no strip of the wall shows between the two.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "GameRun.h"
#include "ScreenSizes.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/software/FrameBuffer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/CaseNames.h"

namespace scenes::testing {
namespace {

// The top of the shelf in the room's picture, which fills the screen, as a share of its height from the foot.
constexpr float kShelfTop = 312.0f / 480;
// Rows of anti-aliasing at the shelf's top edge, where the wall and the shelf blend.
constexpr int kEdgeRows = 2;
// Rows just above the shelf's edge where an item's dark outline must show: fewer than its outline is wide on
// any screen, far fewer than the room a picture leaves under what it shows.
constexpr int kStandRows = 4;
// A pixel whose channels differ from the wall's by no more than this in all is the wall showing (a blend of
// an outline with a white or a wooden part may come as bright as the wall, never as blue).
constexpr float kSameAsWall = 0.06f;

// Whether the pixel shows the wall: it has the colour of the wall at the screen's left edge on its row, where
// the shelf does not reach.
bool ShowsTheWall(const engine::FrameBuffer& frame, int x, int y) {
    const engine::Color pixel(frame.GetPixel(x, y)), wall(frame.GetPixel(0, y));
    return std::abs(pixel.r - wall.r) + std::abs(pixel.g - wall.g) + std::abs(pixel.b - wall.b) <= kSameAsWall;
}

// A user-interface object's lower-left and upper-right corners on the screen, rows counted from the bottom.
std::pair<engine::Vector2, engine::Vector2> OnScreen(const engine::GameObject& object) {
    const auto corners = static_cast<const engine::RectTransform*>(object.transform())->GetWorldCorners();
    return {engine::Canvas::ScreenPointOf(*object.transform(), corners[0]),
            engine::Canvas::ScreenPointOf(*object.transform(), corners[2])};
}

class PackingShelfTest : public ::testing::TestWithParam<ScreenSize> {};

TEST_P(PackingShelfTest, EveryItemStandsOnTheShelf) {
    GameRun run(GetParam().width, GetParam().height);
    run.Open("PackingHome", 2);
    ASSERT_EQ(engine::SceneManager::GetActiveScene().name, "PackingHome");
    const engine::GameObject* background = engine::GameObject::Find("Canvas/Background");
    ASSERT_TRUE(background);
    const auto [roomFoot, roomTop] = OnScreen(*background);
    const int shelfTop = static_cast<int>(roomFoot.y + (roomTop.y - roomFoot.y) * kShelfTop);
    const engine::FrameBuffer& frame = run.Render();
    for (const char* item : {"ItemShirt", "ItemShoes", "ItemBook", "ItemBall"}) {
        const engine::GameObject* object = engine::GameObject::Find(item);
        ASSERT_TRUE(object) << item;
        const auto [foot, top] = OnScreen(*object);
        const int x = static_cast<int>((foot.x + top.x) / 2);
        // Just above the shelf, up the item's middle column: its outline, not the wall.
        int wallRows = 0;
        for (int y = shelfTop + kEdgeRows; y < shelfTop + kEdgeRows + kStandRows; ++y)
            wallRows += ShowsTheWall(frame, x, y);
        EXPECT_EQ(wallRows, 0) << item << ": rows of wall between it and the shelf";
        EXPECT_FALSE(ShowsTheWall(frame, x, shelfTop - kEdgeRows)) << item << ": the shelf under it";
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, PackingShelfTest, ::testing::ValuesIn(kScreenSizes), CaseName());

}  // namespace
}  // namespace scenes::testing
