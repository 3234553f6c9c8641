/*
 * Runs the sound manager inside a real engine and checks how the stored sound switch, plays asked
 * for now or later, volume fades and scene changes affect its two sounds. Settings are written
 * before Open, which starts the engine on the puzzle scene and steps one frame, so the manager
 * comes up with them. Time moves only through Frames, at 0.01 s a step, so frame counts stand for
 * exact delays: 50 frames are 0.5 s. Results are read from the sources themselves and from a play
 * record kept by name, which is shared by the whole process.
 */
#include <gtest/gtest.h>

#include <optional>

#include "connectlines/SoundManagerConnectLines.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"
#include "tests/support/CaseNames.h"

namespace connectlines {
namespace {

using engine::AudioSource;

// A run with the puzzle's scene (which brings a sound manager with its two sounds) and the map.
class SoundManagerTest : public ::testing::Test {
protected:
    // Both records are static and outlive a fixture, so without clearing them the play counts
    // would include those of earlier tests.
    SoundManagerTest() : engine_(Options()) {
        engine::Debug::ClearRecord();
        AudioSource::ClearPlayRecord();
    }

    static engine::EngineOptions Options() {
        engine::EngineOptions options;
        // The map's builder creates nothing, so a manager found there can only be one that
        // survived the load.
        options.scenes = {{"ConnectLinesScene", BuildScene}, {"MapScene", [] {}}};
        return options;
    }
    // Both sounds are made below the manager's own object, because SetSound is expected to reach
    // them as its children.
    static void BuildScene() {
        engine::GameObject* holder = engine::GameObject::Create("SoundManagerConnectLines");
        auto* manager = holder->AddComponent<SoundManagerConnectLines>();
        manager->flowBreakLine = MakeSound("flowBreakLine", holder);
        manager->flowCompleteLine = MakeSound("flowCompleteLine", holder);
    }
    static AudioSource* MakeSound(const std::string& name, engine::GameObject* parent) {
        auto* source = engine::GameObject::Create(name, parent->transform())->AddComponent<AudioSource>();
        // With playing on awake switched off, the play counts hold only plays that a test or the
        // manager asked for.
        source->playOnAwake = false;
        // The clip takes the source's name, and the tests look up play counts by it. Its 0.5 s
        // length matters to the restart test, which needs the sound still running after 0.2 s.
        source->clip = engine::AudioClip::Create(name, 0.5f);
        return source;
    }

    void Open() {
        engine_.Start();
        Frames(1);
    }
    // The tests take the new scene as built once these two frames have run.
    void Load(const char* scene) {
        engine::SceneManager::LoadScene(scene);
        Frames(2);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine_.Step(0.01f);
    }
    static SoundManagerConnectLines& Manager() { return *SoundManagerConnectLines::Instance(); }
    static AudioSource& Break() { return *Manager().flowBreakLine; }

    engine::Engine engine_;
};

struct StoredSoundCase {
    const char* name;
    std::optional<int> stored;
    bool muted;
    bool plays;
};

void PrintTo(const StoredSoundCase& c, std::ostream* out) { *out << c.name; }

class StoredSoundTest : public SoundManagerTest, public ::testing::WithParamInterface<StoredSoundCase> {};

// An absent key and 1 are on; 0 and 2 are both off.
TEST_P(StoredSoundTest, TheStoredSwitchMutesAndGates) {
    // An empty optional leaves the key unwritten, which is a different case from storing 0.
    if (GetParam().stored) engine::Settings::SetInt("SoundOn", *GetParam().stored);
    Open();
    EXPECT_EQ(Break().mute, GetParam().muted);
    EXPECT_EQ(Manager().flowCompleteLine->mute, GetParam().muted);
    // One sound goes through each play method, so both are shown to respect the switch.
    Manager().StopAndPlay_Sound(&Break());
    Manager().Play_Sound(Manager().flowCompleteLine.get());
    EXPECT_EQ(AudioSource::PlayCount("flowBreakLine"), GetParam().plays ? 1 : 0);
    EXPECT_EQ(AudioSource::PlayCount("flowCompleteLine"), GetParam().plays ? 1 : 0);
    // The fallback of -1 tells a missing key from a stored one. An absent key must therefore have
    // been written as 1 by now, while a stored 2 must still be 2 and not be turned into 0.
    EXPECT_EQ(engine::Settings::GetInt("SoundOn", -1), GetParam().stored.value_or(1));
}

INSTANTIATE_TEST_SUITE_P(Keys, StoredSoundTest,
                         ::testing::Values(StoredSoundCase{"Absent", std::nullopt, false, true},
                                           StoredSoundCase{"On", 1, false, true},
                                           StoredSoundCase{"OffAsZero", 0, true, false},
                                           StoredSoundCase{"OffAsTwo", 2, true, false}),
                         CaseName());

TEST_F(SoundManagerTest, StartingKeepsTheScreenAwakeAndReadsMusic) {
    engine::Settings::SetInt("SoundOn", 1);
    engine::Settings::SetInt("MusicOn", 2);
    Open();
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::SleepTimeout::NeverSleep);
    EXPECT_EQ(SoundManagerConnectLines::musicOn.get(), 2);
}

TEST_F(SoundManagerTest, StopAndPlayRestartsASoundThatIsPlaying) {
    Open();
    Manager().StopAndPlay_Sound(&Break());
    // 20 frames are 0.2 s of a 0.5 s clip, so the second call meets a sound that is still playing.
    Frames(20);
    EXPECT_NEAR(Break().time(), 0.2f, 1e-4);
    Manager().StopAndPlay_Sound(&Break());
    EXPECT_EQ(AudioSource::PlayCount("flowBreakLine"), 2);
    EXPECT_NEAR(Break().time(), 0.0f, 1e-4);
    // Play_Sound leaves a playing sound alone.
    Frames(10);
    // The restarted sound is only 0.1 s in, so the count has to stay at 2.
    Manager().Play_Sound(&Break());
    EXPECT_EQ(AudioSource::PlayCount("flowBreakLine"), 2);
}

TEST_F(SoundManagerTest, SetSoundStoresTheSwitchAndMutesTheChildren) {
    Open();
    // Switching off here stores 0, while the map case below uses 2; the manager has to treat both
    // as off.
    Manager().SetSound(false);
    EXPECT_EQ(engine::Settings::GetInt("SoundOn", -1), 0);
    EXPECT_TRUE(Break().mute);
    Manager().StopAndPlay_Sound(&Break());
    EXPECT_EQ(AudioSource::PlayCount("flowBreakLine"), 0);
    Manager().SetSound(true);
    EXPECT_EQ(engine::Settings::GetInt("SoundOn", -1), 1);
    EXPECT_FALSE(Break().mute);
    Manager().StopAndPlay_Sound(&Break());
    EXPECT_EQ(AudioSource::PlayCount("flowBreakLine"), 1);
}

TEST_F(SoundManagerTest, DelayedPlaysNeedSoundOnWhenAskedAndWhenDue) {
    Open();
    // The play is due on the 50th frame: none may be counted after 49, and exactly one after the
    // next.
    Manager().Play_Sound(&Break(), 0.5f);
    Frames(49);
    EXPECT_EQ(AudioSource::PlayCount("flowBreakLine"), 0);
    Frames(1);
    EXPECT_EQ(AudioSource::PlayCount("flowBreakLine"), 1);

    Manager().StopAndPlay_Sound(Manager().flowCompleteLine.get(), 0.2f);
    Manager().SetSound(false);  // switched off while waiting
    // 40 frames go well past the 0.2 s delay, so the count of zero shows that the switch is
    // checked again when the play is due.
    Frames(40);
    EXPECT_EQ(AudioSource::PlayCount("flowCompleteLine"), 0);
    Manager().Play_Sound(Manager().flowCompleteLine.get(), 0.1f);  // off when asked: nothing is scheduled
    // Sound is back on before the 0.1 s are over, so a play that had been scheduled would be
    // heard. The zero count shows that the request itself was dropped.
    Manager().SetSound(true);
    Frames(40);
    EXPECT_EQ(AudioSource::PlayCount("flowCompleteLine"), 0);
}

TEST_F(SoundManagerTest, FadeOutAndInComesBackToTheVolumeItHad) {
    Open();
    Break().volume = 0.8f;
    // FadeOutAndIn is handed to StartRoutine, and the frames below then carry it forward.
    Manager().StartRoutine(Manager().FadeOutAndIn(Manager().flowBreakLine, 1.0f));
    // The checks fit a 1 s run of about 0.3 s down, 0.4 s silent and 0.3 s up. After 31 + 56 = 87
    // frames the fade in is a little over half done, near 0.45 of the 0.8 volume, and 20 more
    // frames pass the end.
    Frames(31);
    EXPECT_LT(Break().volume, 0.01f);
    Frames(40 + 16);  // the hold, then about half of the fade in
    EXPECT_GT(Break().volume, 0.3f);
    EXPECT_LT(Break().volume, 0.6f);
    Frames(20);
    EXPECT_FLOAT_EQ(Break().volume, 0.8f);
}

TEST_F(SoundManagerTest, FadeOutAndStopStopsThenRestoresTheVolume) {
    Open();
    Break().volume = 0.5f;
    // A looping sound does not end by itself, so isPlaying can only turn false through the stop.
    Break().loop = true;
    Break().Play();
    Manager().FadeOutAndStop(&Break(), 0.2f);
    // This is halfway through the 0.2 s fade; the 12 frames after it bring the total to 0.22 s,
    // just past the end.
    Frames(10);
    EXPECT_TRUE(Break().isPlaying());
    EXPECT_LT(Break().volume, 0.5f);
    Frames(12);
    EXPECT_TRUE(engine::Debug::Contains("STOP"));
    EXPECT_FALSE(Break().isPlaying());
    EXPECT_FLOAT_EQ(Break().volume, 0.5f);
    Manager().flowCompleteLine->Play();
    // With a duration of zero the stop has to happen within the call, as no frame runs before the
    // check.
    Manager().FadeOutAndStop(Manager().flowCompleteLine.get(), 0);
    EXPECT_FALSE(Manager().flowCompleteLine->isPlaying());
}

TEST_F(SoundManagerTest, EnteringTheSceneAgainLeavesTheFirstManagerWithTheNewSettings) {
    Open();
    SoundManagerConnectLines* first = SoundManagerConnectLines::Instance();
    Load("MapScene");
    ASSERT_EQ(SoundManagerConnectLines::Instance(), first) << "kept across the load";
    engine::Settings::SetInt("SoundOn", 2);  // sound switched off on the map
    // The builder runs again and makes a second manager, which must be gone by the count below,
    // while the first takes over the setting stored on the map.
    Load("ConnectLinesScene");
    Frames(1);
    EXPECT_EQ(SoundManagerConnectLines::Instance(), first);
    int managers = 0;
    // The cast gives null for other component types, so each component adds 0 or 1 to the count.
    engine_.ForEachComponent(
        [&](engine::Component* c) { managers += dynamic_cast<SoundManagerConnectLines*>(c) != nullptr; });
    EXPECT_EQ(managers, 1);
    // Nothing called SetSound here, so the mute can only come from the stored 2 being read on
    // entering the scene again.
    EXPECT_TRUE(first->flowBreakLine->mute);
    first->StopAndPlay_Sound(first->flowBreakLine.get());
    EXPECT_EQ(AudioSource::PlayCount("flowBreakLine"), 0);
    EXPECT_EQ(AudioSource::PlayCount("flowCompleteLine"), 0) << "the copy played nothing";
}

}  // namespace
}  // namespace connectlines
