// Every scene of the game builds, wakes and runs a few seconds without an error in the log, on every
// screen shape. A misspelt method name in a scene-data binding, a missing template or a broken reference
// shows up here.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <tuple>

#include "ScreenSizes.h"
#include "engine/ads/Adverts.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Screen.h"
#include "scenes/SceneList.h"
#include "tests/support/LogSupport.h"

namespace scenes::testing {
namespace {

class SceneListTest : public ::testing::TestWithParam<std::tuple<std::string, ScreenSize>> {};

TEST_P(SceneListTest, BuildsAndRunsWithoutErrors) {
    const auto& [scene, screen] = GetParam();
    engine::Debug::ClearRecord();
    engine::EngineOptions options;
    options.scenes = scenes::GameSceneList();
    options.assetsPath = SCHOOLDAY_SOURCE_DIR "/assets";
    engine::Engine engine(std::move(options));
    engine::Screen::SetResolution(screen.width, screen.height);
    engine::ads::Adverts::UseSimulatedBackend();
    engine.Start();
    engine::SceneManager::LoadScene(scene);
    engine.Run(2.0f);  // the splash moves on after 2.5 s
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, scene);
    EXPECT_THAT(Errors(), ::testing::IsEmpty());
}

std::vector<std::string> SceneNames() {
    std::vector<std::string> names;
    for (const engine::SceneInfo& s : scenes::GameSceneList()) names.push_back(s.name);
    return names;
}

INSTANTIATE_TEST_SUITE_P(Game, SceneListTest,
                         ::testing::Combine(::testing::ValuesIn(SceneNames()), ::testing::ValuesIn(kScreenSizes)),
                         [](const auto& info) { return SceneOnScreen(info.param); });

TEST(SceneList, StartsWithTheSplashScene) { EXPECT_EQ(scenes::GameSceneList().front().name, "SplashScene"); }

}  // namespace
}  // namespace scenes::testing
