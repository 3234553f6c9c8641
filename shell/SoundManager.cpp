/*
 * Plays and stops the shared sounds according to two switches, which live in run-wide statics and
 * are mirrored in the settings "SoundOn" and "MusicOn". Start loads the stored values, the play
 * and stop methods consult the statics, and ToggleSound changes statics, settings and the child
 * sources' muting together. FadeOut works on the source it is given and ignores the switches.
 */
#include "shell/SoundManager.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/FindObjects.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"
#include "shell/KeptInstance.h"
#include "shell/SoundSwitch.h"

namespace shell {

using engine::AudioSource;
using engine::Settings;

namespace {
// Set and holding a clip: a source that scene data left empty is skipped.
bool Playable(const engine::Ref<AudioSource>& source) { return source && source->clip; }
}  // namespace

// Searches the loaded objects when the kept reference is empty, and remembers the result for later
// calls.
SoundManager* SoundManager::Instance() {
    if (!kept_.get()) kept_ = engine::FindObjectOfType<SoundManager>();
    return kept_.get().get();
}

void SoundManager::Awake() { ClaimKeptInstance(kept_.get(), this); }

void SoundManager::Start() {
    if (Settings::HasKey("SoundOn")) {
        musicOn = Settings::GetInt("MusicOn", SoundSwitch::On);
        soundOn = Settings::GetInt("SoundOn", SoundSwitch::On);
    }
    // Stops the source directly, since Stop_GameplayMusic does nothing once the music switch is
    // off.
    if (!SoundSwitch::IsOn(musicOn) && gameplayMusic) gameplayMusic->Stop();
    engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
}

void SoundManager::Play_ButtonClick() {
    if (Playable(buttonClick) && SoundSwitch::IsOn(soundOn)) buttonClick->Play();
}

void SoundManager::Play_MenuMusic() {
    if (Playable(menuMusic) && SoundSwitch::IsOn(musicOn)) menuMusic->Play();
}

void SoundManager::Play_GameplayMusic() {
    if (Playable(gameplayMusic) && SoundSwitch::IsOn(musicOn)) gameplayMusic->Play();
}

// Acts only while the music switch is on, so a caller turning music off must stop it before
// changing the switch.
void SoundManager::Stop_MenuMusic() {
    if (Playable(menuMusic) && SoundSwitch::IsOn(musicOn)) menuMusic->Stop();
}

void SoundManager::Stop_GameplayMusic() {
    if (Playable(gameplayMusic) && SoundSwitch::IsOn(musicOn)) gameplayMusic->Stop();
}

void SoundManager::SetChildrenMuted(bool muted) { SoundSwitch::MuteChildSources(*transform(), muted); }

void SoundManager::MuteAllSounds() { SetChildrenMuted(true); }
void SoundManager::UnmuteAllSounds() { SetChildrenMuted(false); }

bool SoundManager::ToggleSound() {
    // Decides by the stored sound setting alone; music then follows it, even if the two switches
    // differed before.
    const bool turnOn = !SoundSwitch::IsStoredOn("SoundOn");
    if (turnOn) {
        // The switches must be on before Play_GameplayMusic below, which checks the music switch.
        soundOn = SoundSwitch::On;
        musicOn = SoundSwitch::On;
        Settings::SetInt("SoundOn", SoundSwitch::On);
        Settings::SetInt("MusicOn", SoundSwitch::On);
        UnmuteAllSounds();
        Play_GameplayMusic();
    } else {
        Settings::SetInt("SoundOn", SoundSwitch::Off);
        Settings::SetInt("MusicOn", SoundSwitch::Off);
        MuteAllSounds();
        Stop_GameplayMusic();  // still with the old switch, so playing music stops
        soundOn = SoundSwitch::Off;
        musicOn = SoundSwitch::Off;
    }
    Settings::Save();
    return turnOn;
}

engine::Routine SoundManager::FadeOut(engine::Ref<AudioSource> source, float step) {
    if (!source) co_return;
    // Written as a negation so that a NaN step is caught along with zero and negative ones; any of
    // these would keep the loop from reaching 0.
    if (!(step > 0.0f)) {
        engine::Debug::LogWarning(
            engine::Concat("SoundManager.FadeOut: a step of ", step, " never fades; stopped at once"));
        step = 1.0f;
    }
    const float startVolume = source->volume;
    // From volume 1 with a step of 0.25 this takes four frames. The reference is tested again
    // after each wait because the source may be destroyed meanwhile.
    while (source && source->volume > 0.0f) {
        source->volume = std::max(0.0f, source->volume - step);
        co_await engine::NextFrame();
    }
    if (!source) co_return;
    source->Stop();
    source->volume = startVolume;
}

void SoundManager::RegisterMethods(engine::MethodRegistrar<SoundManager>& m) {
    m.Add("Play_ButtonClick", &SoundManager::Play_ButtonClick)
        .Add("Play_MenuMusic", &SoundManager::Play_MenuMusic)
        .Add("Play_GameplayMusic", &SoundManager::Play_GameplayMusic)
        .Add("Stop_MenuMusic", &SoundManager::Stop_MenuMusic)
        .Add("Stop_GameplayMusic", &SoundManager::Stop_GameplayMusic)
        .Add("MuteAllSounds", &SoundManager::MuteAllSounds)
        .Add("UnmuteAllSounds", &SoundManager::UnmuteAllSounds);
}

}  // namespace shell
