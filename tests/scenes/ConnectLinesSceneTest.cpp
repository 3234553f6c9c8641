// The connect-lines scene as built for the game, where the puzzle alone cannot show it.
#include <gtest/gtest.h>

#include "engine/ads/Adverts.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/platform/Debug.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "scenes/SceneList.h"
#include "tests/scenes/GameRun.h"
#include "tests/scenes/ScreenSizes.h"
#include "tests/support/CaseNames.h"
#include "tests/support/ScratchFolder.h"

namespace scenes::testing {
namespace {

// Without a level file every level is locked; the select pop-up, which covers the top buttons, still
// leads home.
TEST(ConnectLinesScene, WithoutALevelFileTheSelectPopUpStillLeadsHome) {
    ScratchFolder emptyAssets;
    engine::EngineOptions options;
    options.scenes = scenes::GameSceneList();
    options.assetsPath = emptyAssets.path();
    engine::Engine engine(std::move(options));
    engine::ads::Adverts::UseSimulatedBackend();
    engine.Start();
    engine::SceneManager::LoadScene("ConnectLinesScene");
    engine.Run(7.5f);  // the teacher's introduction
    const engine::GameObject* popUp = engine::GameObject::Find("Canvas/PopUps/PopUpSelectLevel");
    ASSERT_TRUE(popUp && popUp->activeInHierarchy());
    engine::Input::TapObject("ButtonPopUpHome");
    engine.Run(3.0f);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "MapScene");
}

// The corners of a user-interface object on the screen, in pixels: lower left, then upper right.
std::pair<engine::Vector2, engine::Vector2> OnScreen(const char* path) {
    const engine::GameObject* object = engine::GameObject::Find(path);
    EXPECT_TRUE(object) << path;
    if (!object) return {};
    const auto corners = static_cast<engine::RectTransform*>(object->transform())->GetWorldCorners();
    return {engine::Canvas::ScreenPointOf(*object->transform(), corners[0]),
            engine::Canvas::ScreenPointOf(*object->transform(), corners[2])};
}

class ConnectLinesSceneOnScreen : public ::testing::TestWithParam<ScreenSize> {};

// While the level choice is open the top home button lies dimmed under it; the pop-up's own home button
// covers it exactly, so that the child sees one button and no grey copy peeking out beside it.
TEST_P(ConnectLinesSceneOnScreen, TheLevelChoicesHomeButtonCoversTheDimmedOne) {
    GameRun run(GetParam().width, GetParam().height);
    run.Open("ConnectLinesScene", 7.5f);  // the teacher's introduction
    const auto shown = OnScreen("Canvas/PopUps/PopUpSelectLevel/ButtonPopUpHome");
    const auto dimmed = OnScreen("Canvas/TopUI/ButtonHome");
    for (const auto& [a, b] : {std::pair{shown.first, dimmed.first}, std::pair{shown.second, dimmed.second}}) {
        EXPECT_NEAR(a.x, b.x, 1.0f);
        EXPECT_NEAR(a.y, b.y, 1.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ConnectLinesSceneOnScreen, ::testing::ValuesIn(kScreenSizes), CaseName());

}  // namespace
}  // namespace scenes::testing
