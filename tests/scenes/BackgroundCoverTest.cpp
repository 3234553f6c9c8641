// The background of a scene covers the whole screen at every screen shape: no band of the camera's
// clear colour shows past its edges.
#include <gtest/gtest.h>

#include "ScreenSizes.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderSystem.h"
#include "scenes/SceneList.h"
#include "scenes/kit/art/Palette.h"
#include "tests/scenes/GameRun.h"
#include "tests/support/CaseNames.h"

namespace scenes::testing {
namespace {

class MapBackgroundTest : public ::testing::TestWithParam<ScreenSize> {};

// The map's picture is sky along its whole top edge; the camera clears in grass colour.
TEST_P(MapBackgroundTest, SkyReachesTheTopOfTheScreen) {
    GameRun run(GetParam().width, GetParam().height);
    run.Open("MapScene", 1.0f);
    const engine::FrameBuffer& frame = run.Render();
    ASSERT_EQ(frame.width(), GetParam().width);
    ASSERT_EQ(frame.height(), GetParam().height);
    // The frame's rows count from the bottom of the screen; the middle of the top row lies between the
    // corner buttons.
    const engine::Color32 grass = engine::Color32(art::palette::Grass);
    const int top = frame.height() - 1;
    int grassPixels = 0;
    for (int x = frame.width() / 4; x < frame.width() * 3 / 4; ++x) grassPixels += frame.GetPixel(x, top) == grass;
    EXPECT_EQ(grassPixels, 0) << "of the middle half of the top row";
}

INSTANTIATE_TEST_SUITE_P(Screens, MapBackgroundTest, ::testing::ValuesIn(kScreenSizes), CaseName());

}  // namespace
}  // namespace scenes::testing
