/*
 * Checks playback through the state a caller can read: isPlaying, time, the list of sounding
 * voices and the log of plays. Each test builds a source with MakeSource, starts it, and advances
 * the engine in steps of 0.01 s, so a clip's length in hundredths of a second is also its length
 * in frames. The play log belongs to the AudioSource class rather than to one source, so its
 * entries name the object and the clip.
 */
#include "engine/audio/AudioSource.h"

#include "engine/core/Instantiate.h"
#include "engine/platform/Time.h"
#include "tests/support/EngineTestSupport.h"

using namespace engine;

namespace {

class AudioSourceTest : public EngineTest {
protected:
    // AddComponent comes before the fields are set, so the new clip is not yet there while the
    // component is being added. A source made with playOnAwake therefore shows that setting only
    // when its object is next switched on.
    AudioSource* MakeSource(const std::string& name, float clipSeconds, bool playOnAwake = false) {
        GameObject* go = GameObject::Create(name);
        auto* source = go->AddComponent<AudioSource>();
        source->playOnAwake = playOnAwake;
        source->clip = AudioClip::Create(name + "Clip", clipSeconds);
        return source;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame(0.01f);
    }
};

TEST_F(AudioSourceTest, PlaysForTheClipLengthOfRealTime) {
    AudioSource* s = MakeSource("Click", 0.5f);
    // Had the scale counted, 49 frames would be 1.47 s, far past the end of the 0.5 s clip. The
    // 50th frame reaches the end, and the position goes back to 0.
    Time::SetTimeScale(3.0f);  // sound does not speed up with the game
    s->Play();
    Frames(49);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.49f, 1e-6);
    Frames(1);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->time(), 0.0f);
}

TEST_F(AudioSourceTest, ALoopingClipPlaysUntilStopped) {
    AudioSource* s = MakeSource("Music", 0.5f);
    s->loop = true;
    s->Play();
    // 1.2 s is two full passes of 0.5 s plus 0.2 s, and time() gives the position within the
    // current pass.
    Frames(120);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.2f, 1e-6);
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, APauseHoldsThePositionUntilUnPause) {
    AudioSource* s = MakeSource("Hose", 0.5f);
    s->Play();
    Frames(20);
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    // The pause lasts 1 s, twice the clip's length, yet the position stays at 0.2 s. The remaining
    // 0.3 s then takes exactly 29 + 1 frames.
    Frames(100);
    s->UnPause();
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.2f, 1e-6);
    Frames(29);
    EXPECT_TRUE(s->isPlaying());
    Frames(1);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsPlayOverTheClipAndAreRecorded) {
    AudioSource* s = MakeSource("Fx", 0.1f);
    s->volume = 0.5f;
    auto pop = AudioClip::Create("Pop", 0.3f);
    s->Play();
    s->PlayOneShot(pop, 0.5f);
    // The source's own 0.1 s clip ended after 10 frames. isPlaying stays true until the 0.3 s
    // one-shot ends too, and Stop below silences one-shots as well.
    Frames(20);
    EXPECT_TRUE(s->isPlaying());  // the one-shot still sounds
    Frames(10);
    EXPECT_FALSE(s->isPlaying());

    s->PlayOneShot(pop);
    s->Stop();
    EXPECT_FALSE(s->isPlaying());

    const auto& record = AudioSource::PlayRecord();
    ASSERT_EQ(record.size(), 3u);
    EXPECT_EQ(record[0].clip, "FxClip");
    EXPECT_FALSE(record[0].oneShot);
    EXPECT_EQ(record[1].clip, "Pop");
    EXPECT_TRUE(record[1].oneShot);
    // The recorded volume is the source's volume times the one-shot's scale: 0.5 * 0.5 = 0.25. The
    // third entry is stamped 0.3 because 30 frames had passed when it began.
    EXPECT_FLOAT_EQ(record[1].volume, 0.25f);
    EXPECT_FLOAT_EQ(record[2].time, 0.3f);
    EXPECT_EQ(AudioSource::PlayCount("Pop"), 2);
}

TEST_F(AudioSourceTest, MutedSourcesPlayAndAreRecordedAsMuted) {
    AudioSource* s = MakeSource("Click", 0.5f);
    s->mute = true;
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    ASSERT_EQ(AudioSource::PlayRecord().size(), 1u);
    EXPECT_TRUE(AudioSource::PlayRecord()[0].muted);
    EXPECT_EQ(AudioSource::PlayRecord()[0].object, "Click");
}

// Switching the object off ends the playback for good, and a Play while it is off is logged and
// left out of the count. The second counted play comes from playOnAwake when the object is
// switched on again.
TEST_F(AudioSourceTest, SwitchingOffStopsAndRefusesPlayAndPlayOnAwakeReplays) {
    AudioSource* s = MakeSource("Music", 1.0f, true);
    s->Play();
    GameObject* go = s->gameObject();
    go->SetActive(false);
    EXPECT_FALSE(s->isPlaying());
    s->Play();
    EXPECT_TRUE(Debug::Contains("Play refused"));
    EXPECT_EQ(AudioSource::PlayCount("MusicClip"), 1);
    go->SetActive(true);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(AudioSource::PlayCount("MusicClip"), 2);
}

TEST_F(AudioSourceTest, PlayWithoutAClipDoesNothing) {
    AudioSource* s = MakeSource("Empty", 1.0f);
    s->clip = nullptr;
    s->Play();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(AudioSource::PlayRecord().empty());
}

TEST_F(AudioSourceTest, ACopyTakesTheSettingsNotThePlayback) {
    AudioSource* s = MakeSource("Click", 1.0f);
    s->loop = true;
    s->Play();
    AudioSource* copy = Instantiate(s);
    EXPECT_FALSE(copy->isPlaying());
    EXPECT_TRUE(copy->loop);
    EXPECT_EQ(copy->clip, s->clip);
}

// What a sound device mixes: each sounding voice with its position, volume and loop, nothing once paused,
// stopped, finished or destroyed.
TEST_F(AudioSourceTest, SoundingVoicesAreWhatPlaysNow) {
    AudioSource* music = MakeSource("Music", 0.5f);
    music->loop = true;
    music->volume = 0.5f;
    AudioSource* click = MakeSource("Click", 0.2f);
    music->Play();
    Frames(70);
    click->PlayOneShot(AudioClip::Create("Pop", 0.1f), 0.5f);
    click->mute = true;
    click->Play();
    Frames(5);
    std::vector<AudioSource::SoundingVoice> voices = AudioSource::SoundingVoices();
    // Voices come source by source, and a source's own clip precedes its one-shots even when the
    // one-shot began first, as here.
    ASSERT_EQ(voices.size(), 3u);
    EXPECT_EQ(voices[0].clip->name, "MusicClip");
    EXPECT_NEAR(voices[0].seconds, 0.25, 1e-6);  // 0.75 s into a 0.5 s loop
    EXPECT_FLOAT_EQ(voices[0].volume, 0.5f);
    EXPECT_TRUE(voices[0].loop);
    EXPECT_EQ(voices[1].clip->name, "ClickClip");
    EXPECT_FLOAT_EQ(voices[1].volume, 0.0f);  // muted
    EXPECT_EQ(voices[2].clip->name, "Pop");
    EXPECT_NEAR(voices[2].seconds, 0.05, 1e-6);
    EXPECT_FALSE(voices[2].loop);

    click->mute = false;
    EXPECT_FLOAT_EQ(AudioSource::SoundingVoices()[2].volume, 0.5f);  // a one-shot's scale of the volume
    music->Pause();
    // Pop reaches its 0.1 s, the paused music is left out, and ClickClip is halfway through its
    // 0.2 s, so one voice remains.
    Frames(5);  // the pop has finished
    ASSERT_EQ(AudioSource::SoundingVoices().size(), 1u);
    EXPECT_EQ(AudioSource::SoundingVoices()[0].clip->name, "ClickClip");
    music->UnPause();
    Object::DestroyImmediate(click->gameObject());
    ASSERT_EQ(AudioSource::SoundingVoices().size(), 1u);
    music->Stop();
    EXPECT_TRUE(AudioSource::SoundingVoices().empty());
}

}  // namespace
