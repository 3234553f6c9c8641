// The connect-lines scene as built for the game, where the puzzle alone cannot show it.
#include <gtest/gtest.h>

#include "engine/ads/Adverts.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/platform/Debug.h"
#include "scenes/SceneList.h"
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

}  // namespace
}  // namespace scenes::testing
