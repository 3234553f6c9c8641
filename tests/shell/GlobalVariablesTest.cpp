/*
 * Checks the state that outlives a scene: the GlobalVariables holder object and the static values
 * that go with it. The fixture starts the engine in Splash, whose builder makes one holder, and
 * moves to an empty MapScene by queuing a load and running frames. Building a second Engine stands
 * for a new run, which must put the statics back to their defaults. The last test needs no scene,
 * as it maps device orientations directly.
 */
#include "shell/GlobalVariables.h"

#include "engine/core/FindObjects.h"
#include "engine/platform/Screen.h"
#include "tests/shell/ShellTestSupport.h"

namespace {

using engine::DeviceOrientation;
using engine::ScreenOrientation;
using shell::GlobalVariables;

void BuildHolderScene() { Make<GlobalVariables>("GlobalVariables"); }

class GlobalVariablesTest : public ShellTest {
protected:
    GlobalVariablesTest() : ShellTest({{"Splash", BuildHolderScene}, EmptyScene("MapScene")}) { engine_.Start(); }

    static std::vector<engine::GameObject*> Holders() {
        std::vector<engine::GameObject*> out;
        for (auto* g : engine::FindObjectsOfType<GlobalVariables>()) out.push_back(g->gameObject());
        return out;
    }
};

TEST_F(GlobalVariablesTest, HolderSurvivesSceneLoadsAndARevisitedSceneBringsNoSecond) {
    engine::Ref<engine::GameObject> holder(Holders().at(0));
    engine::SceneManager::LoadScene("MapScene");
    Frames(1);
    EXPECT_TRUE(holder);
    // Loading Splash again runs BuildHolderScene again, so a second holder is made. Matching the
    // one remaining object against the old pointer shows that the newcomer goes and the original
    // stays.
    engine::SceneManager::LoadScene("Splash");
    Frames(2);
    EXPECT_THAT(Holders(), ::testing::ElementsAre(holder.get()));
}

TEST_F(GlobalVariablesTest, StateLastsAcrossScenesAndEachRunStartsAfresh) {
    GlobalVariables::SetPlayLoadingDepart(true);
    GlobalVariables::SetMgDrawShaper_SavedProgres("1!2#0!0");
    GlobalVariables::lastScreenOrientation = ScreenOrientation::Portrait;
    GlobalVariables::juices[2] = engine::Color::red();
    engine::SceneManager::LoadScene("MapScene");
    Frames(1);
    EXPECT_TRUE(GlobalVariables::playLoadingDepart());
    EXPECT_EQ(GlobalVariables::mgDrawShaper_SavedProgres(), "1!2#0!0");

    // Constructing the engine is enough to reset the statics; it is never started, and the
    // fixture's own engine is still alive.
    engine::Engine nextRun;
    EXPECT_FALSE(GlobalVariables::playLoadingDepart());
    EXPECT_EQ(GlobalVariables::mgDrawShaper_SavedProgres(), "");
    EXPECT_EQ(GlobalVariables::selectedCharacterIndex(), 0);
    EXPECT_EQ(GlobalVariables::lastScreenOrientation.get(), ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(GlobalVariables::mapScreenOrientation.get(), ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(GlobalVariables::juices.get()[2], engine::Color::clear());
}

TEST_F(GlobalVariablesTest, DisableLogSilencesTheLog) {
    ASSERT_TRUE(Holders().at(0)->GetComponent<GlobalVariables>()->CallMethod("DisableLog", std::string("x")));
    engine::Debug::Log("after");
    EXPECT_FALSE(Logged("after"));
}

TEST(GlobalVariablesOrientation, OnlyRealDeviceOrientationsAreScreenOrientations) {
    EXPECT_EQ(GlobalVariables::ScreenOrientationOf(DeviceOrientation::PortraitUpsideDown),
              ScreenOrientation::PortraitUpsideDown);
    EXPECT_EQ(GlobalVariables::ScreenOrientationOf(DeviceOrientation::LandscapeRight),
              ScreenOrientation::LandscapeRight);
    // A device lying flat or in an unknown position gives an empty optional, so callers must check
    // before using the value.
    for (auto flat : {DeviceOrientation::FaceUp, DeviceOrientation::FaceDown, DeviceOrientation::Unknown})
        EXPECT_FALSE(GlobalVariables::ScreenOrientationOf(flat).has_value());
}

}  // namespace
