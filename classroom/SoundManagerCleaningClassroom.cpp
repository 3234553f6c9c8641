/*
 * Plays the classroom's sounds and keeps their on/off state. soundOn is static and goes along with
 * the stored setting, which Start loads before applying it to the child sources. The play methods
 * test soundOn themselves, while muting acts on sources that may already be sounding. The free
 * functions go through Instance, so a scene without a manager stays silent and does not fail.
 */
#include "classroom/SoundManagerCleaningClassroom.h"

#include "engine/core/Engine.h"
#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"
#include "shell/SoundSwitch.h"

namespace classroom {

namespace {
constexpr const char* kSoundKey = "SoundOn";
constexpr const char* kMusicKey = "MusicOn";
}  // namespace

// While no manager is kept the search runs again on the next call, so one that appears later is
// still found.
SoundManagerCleaningClassroom* SoundManagerCleaningClassroom::Instance() {
    if (!instance_.get())
        instance_ =
            engine::Ref<SoundManagerCleaningClassroom>(engine::FindObjectOfType<SoundManagerCleaningClassroom>());
    return instance_.get().get();
}

bool SoundManagerCleaningClassroom::SoundIsOn() { return shell::SoundSwitch::IsOn(soundOn); }

bool SoundManagerCleaningClassroom::ToggleSound() {
    const bool turnOn = !SoundIsOn();
    soundOn = turnOn ? shell::SoundSwitch::On : 0;
    // Without a manager there is nothing to mute, yet the new state is still stored for the next
    // Start to read.
    if (SoundManagerCleaningClassroom* manager = Instance())
        turnOn ? manager->UnmuteAllSounds() : manager->MuteAllSounds();
    engine::Settings::SetInt(kSoundKey, soundOn);
    engine::Settings::SetInt(kMusicKey, musicOn);
    engine::Settings::Save();
    return turnOn;
}

void SoundManagerCleaningClassroom::Start() {
    // A stored value is taken as it stands, so a 2 stays 2 and counts as off; going through
    // SetSound would rewrite it as 1 or 0.
    if (engine::Settings::HasKey(kSoundKey)) {
        soundOn = engine::Settings::GetInt(kSoundKey, shell::SoundSwitch::On);
        SetChildrenMute(!SoundIsOn());
    } else {
        SetSound(true);
    }
    musicOn = engine::Settings::GetInt(kMusicKey, shell::SoundSwitch::On);
    engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
}

// A source that is already sounding is left to finish, so repeated calls do not restart it.
void SoundManagerCleaningClassroom::Play_Sound(engine::AudioSource* source) {
    if (source && !source->isPlaying() && SoundIsOn()) source->Play();
}

void SoundManagerCleaningClassroom::StopAndPlay_Sound(engine::AudioSource* source) {
    if (!source) return;
    // Stopping comes before the sound test, so a sounding source is stopped even while the sound
    // is off.
    if (source->isPlaying()) source->Stop();
    if (SoundIsOn()) source->Play();
}

void SoundManagerCleaningClassroom::Stop_Sound(engine::AudioSource* source) {
    if (source && source->isPlaying()) source->Stop();
}

void SoundManagerCleaningClassroom::Play_TaskCompleted() {
    if (ElementCompleted && ElementCompleted->clip && SoundIsOn()) ElementCompleted->Play();
}

// Changes the child sources alone; soundOn and the stored setting stay as they are.
void SoundManagerCleaningClassroom::MuteAllSounds() { SetChildrenMute(true); }
void SoundManagerCleaningClassroom::UnmuteAllSounds() { SetChildrenMute(false); }

void SoundManagerCleaningClassroom::SetSound(bool enabled) {
    engine::Settings::SetInt(kSoundKey, enabled ? shell::SoundSwitch::On : 0);
    SetChildrenMute(!enabled);
    soundOn = engine::Settings::GetInt(kSoundKey, shell::SoundSwitch::On);
}

void SoundManagerCleaningClassroom::SetChildrenMute(bool mute) {
    shell::SoundSwitch::MuteChildSources(*transform(), mute);
}

void SoundManagerCleaningClassroom::RegisterMethods(engine::MethodRegistrar<SoundManagerCleaningClassroom>& m) {
    using Self = SoundManagerCleaningClassroom;
    m.Add("Play_Sound", &Self::Play_Sound)
        .Add("StopAndPlay_Sound", &Self::StopAndPlay_Sound)
        .Add("Stop_Sound", &Self::Stop_Sound)
        .Add("Play_TaskCompleted", &Self::Play_TaskCompleted)
        .Add("MuteAllSounds", &Self::MuteAllSounds)
        .Add("UnmuteAllSounds", &Self::UnmuteAllSounds)
        .Add("SetSound", &Self::SetSound);
}

// The argument names a member, as in PlaySound(&SoundManagerCleaningClassroom::Mop), and is
// resolved on the manager found at the time of the call.
void PlaySound(engine::Ref<engine::AudioSource> SoundManagerCleaningClassroom::*source) {
    if (auto* manager = SoundManagerCleaningClassroom::Instance()) manager->Play_Sound((manager->*source).get());
}
void StopAndPlaySound(engine::Ref<engine::AudioSource> SoundManagerCleaningClassroom::*source) {
    if (auto* manager = SoundManagerCleaningClassroom::Instance()) manager->StopAndPlay_Sound((manager->*source).get());
}
void StopSound(engine::Ref<engine::AudioSource> SoundManagerCleaningClassroom::*source) {
    if (auto* manager = SoundManagerCleaningClassroom::Instance()) manager->Stop_Sound((manager->*source).get());
}

}  // namespace classroom
