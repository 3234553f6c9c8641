/*
 * Drives the kitchen's sound manager through a two-scene engine and checks which of its sources
 * play. A test stores the settings it needs, starts the engine, then visits the kitchen, which is
 * when the manager is built, so switches are stored before the visit. The manager is reached
 * through static calls and a static instance, which exists only while the kitchen is loaded. The
 * thermometer test needs no visit and works on an object of its own.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Text.h"
#include "kitchen/AnimEventsPotionGame.h"
#include "kitchen/SoundManagerPotionMaker.h"
#include "tests/kitchen/KitchenTestSupport.h"

namespace kitchen {
namespace {

using engine::AudioSource;

// A run with the kitchen (build index 1, a music scene) and the map; the kitchen brings a manager with every
// sound of the table.
class KitchenSoundTest : public ShellTest {
protected:
    KitchenSoundTest() : ShellTest({EmptyScene("MapScene"), {"SchoolLunchScene", BuildKitchen}}) {
        AudioSource::ClearPlayRecord();
    }
    static void BuildKitchen() {
        // Index 1 is the kitchen's place in the constructor's scene list, where MapScene is 0.
        // Reordering that list would leave the kitchen without music.
        MakeSoundManager<SoundManagerPotionMaker>("SoundManagerPotionMaker")->musicSceneIndices = {1};
    }
    void Visit() {
        engine::SceneManager::LoadScene("SchoolLunchScene");
        Frames(2);
    }
    static bool Playing(const char* name) {
        auto* source = SoundManagerPotionMaker::Instance()->SourceNamed(name);
        // An unknown name reads as not playing. The instance itself is not checked, so this may be
        // called only while the kitchen is loaded.
        return source && source->isPlaying();
    }
};

TEST_F(KitchenSoundTest, WithNoSettingsBothKeysAreWrittenOnAndEverySoundPlays) {
    engine_.Start();
    Visit();
    // The fallback of -1 tells a key that was really written from one that is still missing.
    EXPECT_EQ(engine::Settings::GetInt("SoundOn", -1), 1);
    EXPECT_EQ(engine::Settings::GetInt("MusicOn", -1), 1);
    EXPECT_TRUE(Playing("Music")) << "the kitchen's arrival starts its music";
    for (const auto& [name, member] : SoundManagerPotionMaker::SoundTable()) {
        SoundManagerPotionMaker::PlaySound(name);
        EXPECT_TRUE(SoundManagerPotionMaker::IsSoundPlaying(name)) << name;
    }
}

struct GateCase {
    const char* name;
    int stored;
    bool plays;
};

class KitchenSoundGateTest : public KitchenSoundTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(KitchenSoundGateTest, TheStoredSoundSwitchGatesEverySound) {
    engine::Settings::SetInt("SoundOn", GetParam().stored);
    engine_.Start();
    Visit();
    SoundManagerPotionMaker::PlaySound("Mixer");
    EXPECT_EQ(Playing("Mixer"), GetParam().plays);
    EXPECT_EQ(Playing("Music"), GetParam().plays);
    EXPECT_EQ(SoundManagerPotionMaker::IsSoundPlaying("Mixer"), GetParam().plays);
}

// Both 2 and 0 must silence the sounds, so a test for nonzero or for "not 2" would each fail one
// case.
INSTANTIATE_TEST_SUITE_P(Values, KitchenSoundGateTest,
                         ::testing::Values(GateCase{"On", 1, true}, GateCase{"Off", 2, false},
                                           GateCase{"OffFromASettingsPanel", 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KitchenSoundTest, NamesMatchExactlyAndAMissingMusicKeyReadsAsOn) {
    engine::Settings::SetInt("SoundOn", 1);
    engine_.Start();
    Visit();
    EXPECT_EQ(SoundManagerPotionMaker::musicOn, 1);
    SoundManagerPotionMaker::PlaySound("mixer");
    SoundManagerPotionMaker::PlaySound("NoSuchSound");
    EXPECT_FALSE(Playing("Mixer"));
    EXPECT_FALSE(SoundManagerPotionMaker::IsSoundPlaying("NoSuchSound"));
}

TEST_F(KitchenSoundTest, ASecondVisitPlaysThroughItsOwnManager) {
    engine_.Start();
    Visit();
    ASSERT_NE(SoundManagerPotionMaker::Instance(), nullptr);
    engine::SceneManager::LoadScene("MapScene");
    Frames(2);
    // Leaving the kitchen must clear the instance; a stale pointer would send later sounds to a
    // destroyed manager.
    EXPECT_EQ(SoundManagerPotionMaker::Instance(), nullptr);
    Visit();
    SoundManagerPotionMaker* second = SoundManagerPotionMaker::Instance();
    ASSERT_NE(second, nullptr);
    SoundManagerPotionMaker::PlaySound("FoodOutOfMixer");
    EXPECT_TRUE(second->SourceNamed("FoodOutOfMixer")->isPlaying());
}

TEST_F(KitchenSoundTest, TheThermometerReadsOneStepAhead) {
    engine_.Start();
    auto* relay = Make<AnimEventsPotionGame>("Thermometer");
    relay->thermometerText = engine::GameObject::Create<engine::RectTransform>("Reading")->AddComponent<engine::Text>();
    std::vector<std::string> shown;
    for (int i = 0; i < 3; ++i) {
        relay->AddValueToThemometer();
        shown.push_back(relay->thermometerText->text());
    }
    // The text is read after each call, so the first call already shows 35.9 and the later ones
    // add 0.2 each. Comparing strings also pins the single decimal.
    EXPECT_THAT(shown, ::testing::ElementsAre("35.9", "36.1", "36.3"));
}

}  // namespace
}  // namespace kitchen
