/*
 * Checks the settings panel that switches sound and music separately and shows an off mark for
 * each. The stored keys are written before the engine starts, and the panel's first frame turns
 * them into SoundManager's static values and the visibility of the marks. Later flips are expected
 * to update the statics, the marks and the store together. No sound manager object exists in this
 * scene, so its static fields are used on their own.
 */
#include "shell/SoundSettings.h"

#include "engine/core/FindObjects.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "shell/SoundManager.h"
#include "tests/shell/ShellTestSupport.h"

namespace {

using engine::Settings;
using shell::SoundManager;
using shell::SoundSettings;

void BuildSettingsPanel() {
    // Both marks start hidden, so one that is shown later was switched on by the panel.
    for (const char* mark : {"SoundOnOff", "MusicOnOff"})
        engine::GameObject::Create<engine::RectTransform>(mark)->AddComponent<engine::Image>()->SetEnabled(false);
    Make<SoundSettings>("SettingsPanel");
}

class SoundSettingsTest : public ShellTest {
protected:
    SoundSettingsTest() : ShellTest({{"Settings", BuildSettingsPanel}}) {}
    void StartWith(std::optional<int> sound, std::optional<int> music) {
        if (sound) Settings::SetInt("SoundOn", *sound);
        if (music) Settings::SetInt("MusicOn", *music);
        engine_.Start();
        Frames(1);
        panel = engine::FindObjectOfType<SoundSettings>();
    }
    static bool MarkShown(const char* mark) {
        return engine::GameObject::Find(mark)->GetComponent<engine::Image>()->enabled();
    }
    SoundSettings* panel = nullptr;
};

// Uses both spellings of off, 0 for sound and 2 for music. Each keeps its stored value in the
// static field, and each shows its mark.
TEST_F(SoundSettingsTest, FirstFrameShowsTheOffMarksOfStoredOffSwitches) {
    StartWith(0, 2);
    EXPECT_EQ(SoundManager::soundOn, 0);
    EXPECT_EQ(SoundManager::musicOn, 2);
    EXPECT_TRUE(MarkShown("SoundOnOff"));
    EXPECT_TRUE(MarkShown("MusicOnOff"));
}

TEST_F(SoundSettingsTest, WithoutStoredKeysBothAreOn) {
    StartWith(std::nullopt, std::nullopt);
    EXPECT_FALSE(MarkShown("SoundOnOff"));
    EXPECT_FALSE(MarkShown("MusicOnOff"));
}

// Flipping sound leaves music on, yet both keys are written: "SoundOn" becomes 0 and "MusicOn"
// becomes 1. The panel writes off as 0, where the sound manager's own toggle writes 2. The default
// of -1 would reveal a key that was never stored.
TEST_F(SoundSettingsTest, EachSwitchFlipsAloneAndStoresBoth) {
    StartWith(std::nullopt, std::nullopt);
    panel->SoundOnOff();
    EXPECT_EQ(SoundManager::soundOn, 0);
    EXPECT_TRUE(MarkShown("SoundOnOff"));
    EXPECT_FALSE(MarkShown("MusicOnOff"));
    EXPECT_EQ(Settings::GetInt("SoundOn", -1), 0);
    EXPECT_EQ(Settings::GetInt("MusicOn", -1), 1);
    panel->MusicOnOff();
    EXPECT_EQ(Settings::GetInt("MusicOn", -1), 0);
    panel->SoundOnOff();
    EXPECT_EQ(SoundManager::soundOn, 1);
    EXPECT_FALSE(MarkShown("SoundOnOff"));
}

// An off value of 2, as the sound manager's toggle stores it, must flip to 1 just as 0 does, and
// the mark must disappear.
TEST_F(SoundSettingsTest, AnOffWrittenAsTwoFlipsOn) {
    StartWith(2, 1);
    panel->SoundOnOff();
    EXPECT_EQ(SoundManager::soundOn, 1);
    EXPECT_FALSE(MarkShown("SoundOnOff"));
}

}  // namespace
