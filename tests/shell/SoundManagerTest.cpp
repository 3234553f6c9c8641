/*
 * Checks how the sound manager keeps three things in step: the stored "SoundOn" and "MusicOn"
 * keys, its static copies of them, and the mute and play state of its audio sources. StartWith
 * writes the keys first and then starts the run, since the manager reads them at its start. After
 * that, play calls go by the static copies, while the toggle goes by the store. The remaining
 * tests cover unset sources, a manager that survives scene changes, and the fade-out routine.
 */
#include "shell/SoundManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/FindObjects.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"
#include "tests/shell/ShellTestSupport.h"
#include "tests/support/CaseNames.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;
using engine::Settings;
using shell::SoundManager;

// Object and clip share one name, which lets the tests count plays by the name of the child. Music
// loops over a 60 second clip, so it does not run out during a test.
AudioSource* Source(engine::Transform* parent, const std::string& name, bool music) {
    auto* source = Make<AudioSource>(name, parent);
    source->clip = AudioClip::Create(name, music ? 60.0f : 0.2f);
    source->loop = music;
    // Only the gameplay music starts by itself, which gives the tests running music without a play
    // call.
    source->playOnAwake = name == "GameplayMusic";
    return source;
}

void BuildSoundScene() {
    auto* manager = Make<SoundManager>("SoundManager");
    engine::Transform* t = manager->transform();
    manager->buttonClick = Source(t, "ButtonClick", false);
    manager->menuMusic = Source(t, "MenuMusic", true);
    manager->gameplayMusic = Source(t, "GameplayMusic", true);
    // Not assigned to any field of the manager, so the mute checks also cover a child that is
    // known only through the hierarchy.
    Source(t, "Cheer", false);
}

class SoundManagerTest : public ShellTest {
protected:
    // "MapScene" builds nothing, so a manager that is still there after loading it was carried
    // over from "Splash".
    SoundManagerTest() : ShellTest({{"Splash", BuildSoundScene}, EmptyScene("MapScene")}) {}

    // Starts the run with these keys in the store (an absent value: no key).
    void StartWith(std::optional<int> soundOn, std::optional<int> musicOn = std::nullopt) {
        if (soundOn) Settings::SetInt("SoundOn", *soundOn);
        if (musicOn) Settings::SetInt("MusicOn", *musicOn);
        engine_.Start();
        Frames(1);
        sound = SoundManager::Instance();
    }
    AudioSource* Child(const std::string& name) const {
        return sound->transform()->Find(name)->gameObject()->GetComponent<AudioSource>();
    }
    static int Plays(const std::string& clip) { return AudioSource::PlayCount(clip); }
    // Visits the direct children in order, including "Cheer". Each child must have an AudioSource,
    // as the scene builder ensures.
    std::vector<bool> ChildrenMuted() const {
        std::vector<bool> out;
        for (auto* child : sound->transform()->children())
            out.push_back(child->gameObject()->GetComponent<AudioSource>()->mute);
        return out;
    }

    SoundManager* sound = nullptr;
};

// With no keys stored, sound and music count as on. The first toggle writes 2 to both keys and
// both static copies, mutes the children and stops the music; the second writes 1 and undoes this.
TEST_F(SoundManagerTest, FirstRunIsOnAndTheToggleRoundTripStoresAndMutes) {
    StartWith(std::nullopt);
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::SleepTimeout::NeverSleep);
    sound->Play_ButtonClick();
    EXPECT_EQ(Plays("ButtonClick"), 1);
    EXPECT_TRUE(Child("GameplayMusic")->isPlaying());

    // The return value is the new state, so false means that sound is now off.
    EXPECT_FALSE(sound->ToggleSound());
    EXPECT_EQ(Settings::GetInt("SoundOn"), 2);
    EXPECT_EQ(Settings::GetInt("MusicOn"), 2);
    EXPECT_EQ(SoundManager::soundOn, 2);
    EXPECT_EQ(SoundManager::musicOn, 2);
    EXPECT_THAT(ChildrenMuted(), ::testing::Each(true));
    EXPECT_FALSE(Child("GameplayMusic")->isPlaying());
    // With sound off the request is dropped, and the play count stays at 1 from the call made
    // before the toggle.
    sound->Play_ButtonClick();
    EXPECT_EQ(Plays("ButtonClick"), 1);

    EXPECT_TRUE(sound->ToggleSound());
    EXPECT_EQ(Settings::GetInt("SoundOn"), 1);
    EXPECT_EQ(Settings::GetInt("MusicOn"), 1);
    EXPECT_THAT(ChildrenMuted(), ::testing::Each(false));
    // The toggle itself brings the gameplay music back; the test makes no play call for it.
    EXPECT_TRUE(Child("GameplayMusic")->isPlaying());
}

// Absent or 1 is on, 0 and 2 are off: the toggle turns the stored state the other way.
struct ToggleCase {
    const char* name;
    std::optional<int> stored;
    bool onAfter;
};
void PrintTo(const ToggleCase& c, std::ostream* out) { *out << c.name; }

class SoundToggleTest : public SoundManagerTest, public ::testing::WithParamInterface<ToggleCase> {};

TEST_P(SoundToggleTest, ToggleReadsTheStoredSwitchByTheSoundRule) {
    // Both keys get the same value, so sound and music start out in agreement.
    StartWith(GetParam().stored, GetParam().stored);
    EXPECT_EQ(sound->ToggleSound(), GetParam().onAfter);
    EXPECT_EQ(Settings::GetInt("SoundOn"), GetParam().onAfter ? 1 : 2);
}

// A stored 0 counts as off, so the toggle returns true and stores 1. An absent key counts as on,
// so it returns false and stores 2. Off is accepted as 0 or 2 but written by this toggle as 2.
INSTANTIATE_TEST_SUITE_P(StoredValues, SoundToggleTest,
                         ::testing::Values(ToggleCase{"Absent", std::nullopt, false}, ToggleCase{"On", 1, false},
                                           ToggleCase{"OffAsZero", 0, true}, ToggleCase{"OffAsTwo", 2, true}),
                         CaseName());

// The stored 0 is kept as it is in the static copy and not turned into 2, and it still silences
// the button click.
TEST_F(SoundManagerTest, StartReadsTheStoreOnlyWhenSoundOnExists) {
    StartWith(0);
    EXPECT_EQ(SoundManager::soundOn, 0);
    EXPECT_EQ(SoundManager::musicOn, 1);  // a missing "MusicOn" reads as on
    sound->Play_ButtonClick();
    EXPECT_EQ(Plays("ButtonClick"), 0);
}

// The gameplay music is set to play on awake, so its silence after the first frame shows that the
// manager stopped it. Later play requests for either music are ignored too.
TEST_F(SoundManagerTest, MusicStoredOffStopsTheGameplayMusicAtStart) {
    StartWith(2, 2);
    EXPECT_FALSE(Child("GameplayMusic")->isPlaying());
    sound->Play_GameplayMusic();
    sound->Play_MenuMusic();
    EXPECT_FALSE(Child("GameplayMusic")->isPlaying());
    EXPECT_FALSE(Child("MenuMusic")->isPlaying());
}

// Writing the keys directly leaves the static copy at 1, so the click still plays.
TEST_F(SoundManagerTest, AnotherTogglesWriteChangesOnlyTheStoreUntilTheNextToggle) {
    StartWith(1, 1);
    Settings::SetInt("SoundOn", 0);
    Settings::SetInt("MusicOn", 0);
    EXPECT_EQ(SoundManager::soundOn, 1);
    sound->Play_ButtonClick();
    EXPECT_EQ(Plays("ButtonClick"), 1);
    // The toggle goes by the store: off there, so it switches on.
    EXPECT_TRUE(sound->ToggleSound());
    EXPECT_EQ(Settings::GetInt("SoundOn"), 1);
}

// The store says music is off while it is in fact playing. "SoundOn" is 1, so the toggle switches
// everything off, and it must stop the music whatever "MusicOn" held.
TEST_F(SoundManagerTest, TurningOffStopsPlayingMusicEvenWhenTheStoreSaidMusicWasOff) {
    StartWith(1, 1);
    Settings::SetInt("MusicOn", 2);
    ASSERT_TRUE(Child("GameplayMusic")->isPlaying());
    EXPECT_FALSE(sound->ToggleSound());
    EXPECT_FALSE(Child("GameplayMusic")->isPlaying());
}

TEST_F(SoundManagerTest, SourcesWithoutAClipOrUnsetAreSkipped) {
    StartWith(std::nullopt);
    // Two different gaps are tried: here the source exists but has no clip, while further down the
    // field itself is null. Both must pass without a play or a logged error.
    Child("ButtonClick")->clip = nullptr;
    sound->Play_ButtonClick();
    sound->menuMusic = nullptr;
    sound->Play_MenuMusic();
    sound->Stop_MenuMusic();
    EXPECT_EQ(Plays("ButtonClick"), 0);
    EXPECT_THAT(Errors(), ::testing::IsEmpty());
}

TEST_F(SoundManagerTest, ARevisitedSceneBringsNoSecondManagerAndNoSecondMusic) {
    StartWith(std::nullopt);
    // A Ref can tell whether its object has been destroyed, which a raw pointer cannot.
    engine::Ref<SoundManager> kept(sound);
    engine::SceneManager::LoadScene("MapScene");
    Frames(1);
    engine::SceneManager::LoadScene("Splash");
    Frames(2);
    EXPECT_TRUE(kept);
    EXPECT_EQ(engine::FindObjectsOfType<SoundManager>().size(), 1u);
    EXPECT_EQ(SoundManager::Instance(), kept.get());
    // Loading "Splash" again builds another source that would play on awake. A count of 1 means
    // that it stayed silent and that the surviving music was not restarted.
    EXPECT_EQ(Plays("GameplayMusic"), 1);
}

// With volume 0.5 and a step of 0.2, the volume goes to 0.3 and then 0.1. The next step would pass
// zero, so the source is stopped and its volume set back to 0.5 for the next play.
TEST_F(SoundManagerTest, FadeOutLowersTheVolumeEachFrameThenStopsAndRestoresIt) {
    StartWith(std::nullopt);
    AudioSource* music = Child("GameplayMusic");
    music->volume = 0.5f;
    // The routine runs up to its first wait inside this call, so the volume is already 0.3 before
    // any frame has passed.
    sound->StartRoutine(sound->FadeOut(music, 0.2f));
    EXPECT_FLOAT_EQ(music->volume, 0.3f);
    Frames(1);
    EXPECT_NEAR(music->volume, 0.1f, 1e-6);
    EXPECT_TRUE(music->isPlaying());
    Frames(2);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_FLOAT_EQ(music->volume, 0.5f);
}

// A step of 0 would never bring the volume down to zero, so the routine must end without waiting
// for that. The music stops and the volume is left at 1.
TEST_F(SoundManagerTest, FadeOutWithANonPositiveStepEndsAtOnce) {
    StartWith(std::nullopt);
    AudioSource* music = Child("GameplayMusic");
    sound->StartRoutine(sound->FadeOut(music, 0.0f));
    Frames(2);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_FLOAT_EQ(music->volume, 1.0f);
}

}  // namespace
