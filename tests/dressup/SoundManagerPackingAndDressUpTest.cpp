/*
 * Checks that the sound manager plays its four sounds only when the stored setting allows it, and
 * that it fills in absent settings. MakeManager gives it one source per sound and runs a frame so
 * it can start; the settings therefore have to be stored before that call. What was played is read
 * from a static record in AudioSource, which outlives a single manager and has to be cleared
 * between runs.
 */
#include "dressup/SoundManagerPackingAndDressUp.h"

#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"
#include "tests/shell/ShellTestSupport.h"
#include "tests/support/LogSupport.h"

namespace {

using dressup::SoundManagerPackingAndDressUp;
using engine::AudioSource;
using engine::Settings;

class SoundManagerPackingAndDressUpTest : public ShellTest {
protected:
    SoundManagerPackingAndDressUpTest() { AudioSource::ClearPlayRecord(); }

    SoundManagerPackingAndDressUp* MakeManager(bool withClips = true) {
        auto* manager = Make<SoundManagerPackingAndDressUp>("Sounds");
        const auto source = [&](const char* name) {
            auto* s = engine::GameObject::Create(name, manager->transform())->AddComponent<AudioSource>();
            // Otherwise a source could play by itself when it wakes and add to the record that
            // PlayAll is measured by.
            s->playOnAwake = false;
            if (withClips) s->clip = engine::AudioClip::Create(name, 0.5f);
            return s;
        };
        manager->levelFinished = source("levelFinished");
        manager->badgeEarned = source("badgeEarned");
        manager->changeClothes = source("changeClothes");
        manager->itemInPlace = source("itemInPlace");
        Frames(1);
        return manager;
    }
    static void PlayAll(SoundManagerPackingAndDressUp& m) {
        m.Play_ItemInPlace();
        m.Play_LevelFinished();
        m.Play_ChangeClothes();
        m.Play_BadgeEarned();
    }
};

TEST_F(SoundManagerPackingAndDressUpTest, EverySoundPlaysUnlessTheStoredSoundSettingIsOff) {
    struct Case {
        int stored;  // -1: absent
        bool plays;
    };
    // Only a stored 1 or an absent value gives sound. The 2 shows that the setting is compared
    // with 1 and not merely tested for being non-zero.
    for (const Case& c : {Case{-1, true}, Case{1, true}, Case{0, false}, Case{2, false}}) {
        // A manager writes the absent setting as on, so without this the earlier cases would leave
        // values behind for the later ones.
        Settings::DeleteAll();
        if (c.stored >= 0) Settings::SetInt("SoundOn", c.stored);
        AudioSource::ClearPlayRecord();
        SoundManagerPackingAndDressUp* manager = MakeManager();
        PlayAll(*manager);
        EXPECT_EQ(AudioSource::PlayRecord().size(), c.plays ? 4u : 0u) << "SoundOn " << c.stored;
        // The sources are children of the manager's object and go with it, so each case starts
        // with fresh ones.
        engine::Object::DestroyImmediate(manager->gameObject());
    }
}

TEST_F(SoundManagerPackingAndDressUpTest, AnAbsentSettingIsWrittenAsOnAndTheScreenStaysAwake) {
    MakeManager();
    // The fallback of -1 tells a missing key from a stored 0 or 1. Only making the manager can
    // have written these values.
    EXPECT_EQ(Settings::GetInt("SoundOn", -1), 1);
    EXPECT_EQ(Settings::GetInt("MusicOn", -1), 1);
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::SleepTimeout::NeverSleep);
}

TEST_F(SoundManagerPackingAndDressUpTest, ASourceWithoutAClipStaysSilent) {
    // The setting is absent and so counts as on, which leaves the missing clip as the reason for
    // the silence. It must not log an error either.
    PlayAll(*MakeManager(false));
    EXPECT_TRUE(AudioSource::PlayRecord().empty());
    EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

}  // namespace
