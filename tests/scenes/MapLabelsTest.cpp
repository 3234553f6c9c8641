// The names under the map's mini-game pictures read on every screen shape: round the letters of each lies
// nothing of the road, its stripes or the pond that the stretched map puts behind one name or another, only a
// colour the dark letters stand out on as text must.
#include <gtest/gtest.h>

#include <string>

#include "GameRun.h"
#include "ScreenSizes.h"
#include "TextContrast.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/software/FrameBuffer.h"
#include "tests/support/CaseNames.h"

namespace scenes::testing {
namespace {

const char* const kButtons[] = {"ButtonClassroom", "ButtonBusWash",   "ButtonDoctor",      "ButtonPacking",
                                "ButtonKitchen",   "ButtonArtSchool", "ButtonSchoolTests", "ButtonConnectLines"};

class MapLabelsTest : public ::testing::TestWithParam<ScreenSize> {};

TEST_P(MapLabelsTest, EveryNameLiesOnAColourItsLettersStandOutOn) {
    GameRun run(GetParam().width, GetParam().height);
    run.Open("MapScene", 3);
    ASSERT_EQ(engine::SceneManager::GetActiveScene().name, "MapScene");
    const engine::FrameBuffer& frame = run.Render();
    for (const char* button : kButtons) {
        const engine::GameObject* label = engine::GameObject::Find(std::string("Canvas/Buttons/") + button + "/Label");
        ASSERT_TRUE(label) << button;
        EXPECT_GE(WeakestContrastBehind(frame, *label), kTextContrast)
            << button << ": the weakest contrast of the letters against behind them";
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, MapLabelsTest, ::testing::ValuesIn(kScreenSizes), CaseName());

}  // namespace
}  // namespace scenes::testing
