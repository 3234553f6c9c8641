/*
 * Plays, delays and fades the sounds of the connect-lines scene, following a stored on/off
 * setting. ReadSoundSettings copies the setting into the static soundOn and mutes the child
 * sources to match; the play methods then consult soundOn before starting a source. Immediate
 * calls act on the source directly, while delayed calls and fades run as routines. Those routines
 * hold the source in a Ref and test it again after waiting, since it may be gone by then.
 */
#include "connectlines/SoundManagerConnectLines.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Time.h"
#include "shell/KeptInstance.h"
#include "shell/SoundSwitch.h"

namespace connectlines {

namespace {
constexpr const char* kSoundKey = "SoundOn";
constexpr const char* kMusicKey = "MusicOn";
constexpr float kFadeSeconds = 0.3f;

bool SoundIsOn() { return shell::SoundSwitch::IsOn(SoundManagerConnectLines::soundOn); }

bool Usable(const engine::AudioSource* source, const char* operation) {
    if (source) return true;
    engine::Debug::LogWarning(engine::Concat("SoundManagerConnectLines.", operation, ": no audio source"));
    return false;
}
}  // namespace

SoundManagerConnectLines* SoundManagerConnectLines::Instance() {
    // The manager found is remembered, so the search is repeated only while there is none. This
    // can happen before that manager's Start, which then finds itself as the kept one.
    if (!instance.get())
        instance = engine::Ref<SoundManagerConnectLines>(engine::FindObjectOfType<SoundManagerConnectLines>());
    return instance.get().get();
}

void SoundManagerConnectLines::Start() {
    SoundManagerConnectLines* kept = instance.get().get();
    // The scene was entered again: the kept manager goes on, with the sound settings as they are now (they
    // may have been switched on the map since the last visit).
    if (kept && kept != this) kept->ReadSoundSettings();
    // A copy that loses the claim stops here, so only the kept manager reads the settings for
    // itself and sets the sleep timeout.
    if (!shell::ClaimKeptInstance(instance.get(), this)) return;
    ReadSoundSettings();
    engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
}

void SoundManagerConnectLines::ReadSoundSettings() {
    if (engine::Settings::HasKey(kSoundKey)) {
        // soundOn has to be assigned before the next line, because SoundIsOn reads it.
        soundOn = engine::Settings::GetInt(kSoundKey, shell::SoundSwitch::On);
        SetChildrenMute(!SoundIsOn());
    } else {
        // With no stored value, sound is switched on and also saved, so the key exists at the next
        // read. musicOn below merely falls back to on without being stored.
        SetSound(true);
    }
    musicOn = engine::Settings::GetInt(kMusicKey, shell::SoundSwitch::On);
}

void SoundManagerConnectLines::SetSound(bool on) {
    engine::Settings::SetInt(kSoundKey, on ? 1 : 0);
    SetChildrenMute(!on);
    soundOn = engine::Settings::GetInt(kSoundKey, shell::SoundSwitch::On);
}

// Muting this way leaves soundOn and the stored setting alone: sources can still be started while
// muted, and unmuting does not let Play_Sound start anything while the setting is off.
void SoundManagerConnectLines::MuteAllSounds() { SetChildrenMute(true); }
void SoundManagerConnectLines::UnmuteAllSounds() { SetChildrenMute(false); }

void SoundManagerConnectLines::SetChildrenMute(bool mute) { shell::SoundSwitch::MuteChildSources(*transform(), mute); }

void SoundManagerConnectLines::Play_Sound(engine::AudioSource* source) {
    if (!Usable(source, "Play_Sound")) return;
    // A source that is already playing carries on undisturbed; StopAndPlay_Sound is the one that
    // starts it over.
    if (!source->isPlaying() && SoundIsOn()) source->Play();
}

void SoundManagerConnectLines::Stop_Sound(engine::AudioSource* source) {
    if (!Usable(source, "Stop_Sound")) return;
    if (source->isPlaying()) source->Stop();
}

void SoundManagerConnectLines::StopAndPlay_Sound(engine::AudioSource* source) {
    if (!Usable(source, "StopAndPlay_Sound")) return;
    // The stop happens even with sound off; only the new start depends on the setting.
    if (source->isPlaying()) source->Stop();
    if (SoundIsOn()) source->Play();
}

void SoundManagerConnectLines::Play_Sound(engine::AudioSource* source, float time) {
    if (!Usable(source, "Play_Sound") || !SoundIsOn()) return;
    StartRoutine(PlayLater(engine::Ref<engine::AudioSource>(source), time));
}

void SoundManagerConnectLines::StopAndPlay_Sound(engine::AudioSource* source, float time) {
    if (!Usable(source, "StopAndPlay_Sound") || !SoundIsOn()) return;
    StartRoutine(StopAndPlayLater(engine::Ref<engine::AudioSource>(source), time));
}

engine::Routine SoundManagerConnectLines::PlayLater(engine::Ref<engine::AudioSource> source, float time) {
    co_await engine::Wait(time);
    if (source && !source->isPlaying() && SoundIsOn()) source->Play();
}

engine::Routine SoundManagerConnectLines::StopAndPlayLater(engine::Ref<engine::AudioSource> source, float time) {
    co_await engine::Wait(time);
    if (!source) co_return;
    if (source->isPlaying()) source->Stop();
    // Stop and start fall in different frames, so both the source and the setting are checked
    // again afterwards.
    co_await engine::NextFrame();
    if (source && SoundIsOn()) source->Play();
}

engine::Routine SoundManagerConnectLines::PlayClip(engine::Ref<engine::AudioSource> source, float time) {
    co_await engine::Wait(time);
    // Only the source's existence is checked; the sound setting has no part in this routine.
    if (source) source->Play();
}

engine::Routine SoundManagerConnectLines::FadeOutAndIn(engine::Ref<engine::AudioSource> source, float time) {
    if (!source) co_return;
    const float remembered = source->volume;
    for (float elapsed = 0; elapsed < kFadeSeconds;) {
        elapsed += engine::Time::deltaTime();
        // The factor multiplies the already lowered volume, so the fade is steeper than a straight
        // line: from 1.0 with 0.1 s frames it goes to about 0.67, 0.22 and 0. max keeps a frame
        // that overshoots the end from making the volume negative.
        source->volume *= std::max(0.0f, (kFadeSeconds - elapsed) / kFadeSeconds);
        co_await engine::NextFrame();
        if (!source) co_return;
    }
    // Both fades are taken out of the total: a time of 2 s leaves a hold of 1.4 s.
    co_await engine::Wait(time - 2 * kFadeSeconds);
    // The fade in rises from silence to the remembered volume; scaling the faded volume would stay silent.
    for (float elapsed = 0; elapsed < kFadeSeconds;) {
        if (!source) co_return;
        elapsed += engine::Time::deltaTime();
        // Halfway through, at 0.15 s, a remembered volume of 0.8 gives 0.4; min stops a long last
        // frame from exceeding 0.8.
        source->volume = remembered * std::min(1.0f, elapsed / kFadeSeconds);
        co_await engine::NextFrame();
    }
    if (source) source->volume = remembered;
}

void SoundManagerConnectLines::FadeOutAndStop(engine::AudioSource* source, float time) {
    if (!Usable(source, "FadeOutAndStop")) return;
    StartRoutine(CFadeOutAndStop(engine::Ref<engine::AudioSource>(source), time));
}

engine::Routine SoundManagerConnectLines::CFadeOutAndStop(engine::Ref<engine::AudioSource> source, float time) {
    if (!source) co_return;
    // Handled apart because the fade below divides by time.
    if (time <= 0) {
        source->Stop();
        co_return;
    }
    const float remembered = source->volume;
    for (float elapsed = 0; elapsed < time;) {
        elapsed += engine::Time::deltaTime();
        source->volume *= std::max(0.0f, (time - elapsed) / time);
        co_await engine::NextFrame();
        if (!source) co_return;
    }
    engine::Debug::Log("STOP");
    source->Stop();
    co_await engine::NextFrame();
    // The volume comes back only after the stop, so the source is ready for its next play without
    // a loud moment at the end of the fade.
    if (source) source->volume = remembered;
}

void SoundManagerConnectLines::RegisterMethods(engine::MethodRegistrar<SoundManagerConnectLines>& m) {
    using Self = SoundManagerConnectLines;
    // Play_Sound and StopAndPlay_Sound are overloaded; the casts select the forms without a delay.
    m.Add("SetSound", &Self::SetSound)
        .Add("MuteAllSounds", &Self::MuteAllSounds)
        .Add("UnmuteAllSounds", &Self::UnmuteAllSounds)
        .Add("Play_Sound", static_cast<void (Self::*)(engine::AudioSource*)>(&Self::Play_Sound))
        .Add("Stop_Sound", &Self::Stop_Sound)
        .Add("StopAndPlay_Sound", static_cast<void (Self::*)(engine::AudioSource*)>(&Self::StopAndPlay_Sound));
}

}  // namespace connectlines
