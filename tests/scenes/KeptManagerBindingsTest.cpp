// A scene opened straight away (a test, a shortcut, a restored session) is built before the splash has made
// the managers that the run keeps: its buttons must still reach those managers once they exist.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ads/Adverts.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "scenes/kit/SoundSource.h"
#include "scenes/shell/ShellScenes.h"
#include "shell/AdsManager.h"
#include "shell/SoundManager.h"
#include "tests/support/LogSupport.h"

namespace {

using engine::GameObject;

class KeptManagerBindingsTest : public ::testing::Test {
protected:
    KeptManagerBindingsTest() : engine_(Options()) {
        engine::Debug::ClearRecord();
        engine::ads::Adverts::UseSimulatedBackend();
        engine_.Start();
        engine_.Run(0.1f);
    }

    static engine::EngineOptions Options() {
        engine::EngineOptions options;
        options.scenes = {{"MapScene", scenes::BuildMapScene}};
        return options;
    }
    // Clicks the button at the path below "Canvas", open or not.
    static void Click(const char* path) {
        GameObject::Find("Canvas")->transform()->Find(path)->GetComponent<engine::Button>()->onClick.Invoke();
    }
    static constexpr const char* kInfo = "Menus/MainMenu/ButtonsHolder/AnimationHolder/ButtonInfo";

    engine::Engine engine_;
};

TEST_F(KeptManagerBindingsTest, AButtonClicksWithTheSoundManagerMadeAfterTheScene) {
    ASSERT_EQ(shell::SoundManager::Instance(), nullptr);
    Click(kInfo);  // no manager yet: silent, and no error
    EXPECT_EQ(engine::AudioSource::PlayCount("ButtonClick"), 0);

    auto* sound = GameObject::Create("SoundManager")->AddComponent<shell::SoundManager>();
    sound->buttonClick = scenes::SoundSource(sound->transform(), "ButtonClick", 0.2f);
    engine_.Run(0.1f);
    Click(kInfo);
    EXPECT_EQ(engine::AudioSource::PlayCount("ButtonClick"), 1);
    EXPECT_THAT(Errors(), ::testing::IsEmpty());
}

TEST_F(KeptManagerBindingsTest, TheVideoDialogAsksTheAdvertManagerMadeAfterTheScene) {
    ASSERT_EQ(shell::AdsManager::Instance(), nullptr);
    GameObject::Create("Adverts")->AddComponent<shell::AdsManager>();
    engine_.Run(2.0f);  // the first video loads
    Click("PopUps/PopUpDialog/AnimationHolder/Body/ButtonsHolder/ButtonYes");
    engine_.Run(6.0f);
    EXPECT_TRUE(engine::Debug::Contains("REWARDED"));
    EXPECT_THAT(Errors(), ::testing::IsEmpty());
}

}  // namespace
