/*
 * Plays, stops and mutes the bus wash's sounds through one manager object. Tools call the static
 * Play and Stop with a member pointer that selects the source, and Instance supplies the manager.
 * The stored "SoundOn" switch acts twice: Start and SetSound mute or unmute the child sources by
 * it, and the play methods refuse to start a sound while soundOn is off.
 */
#include "buswash/CarWashSoundManager.h"

#include "engine/core/Engine.h"
#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"
#include "shell/SoundSwitch.h"

namespace buswash {

namespace {
constexpr const char* kSoundKey = "SoundOn";
constexpr const char* kMusicKey = "MusicOn";
bool SoundIsOn() { return shell::SoundSwitch::IsOn(CarWashSoundManager::soundOn); }
}  // namespace

CarWashSoundManager* CarWashSoundManager::Instance() {
    // Awake normally fills instance_; the search serves a caller that runs earlier, and it repeats
    // on each call while no manager is found.
    if (!instance_.get()) instance_ = engine::Ref<CarWashSoundManager>(engine::FindObjectOfType<CarWashSoundManager>());
    return instance_.get().get();
}

void CarWashSoundManager::Play(Source source) {
    if (CarWashSoundManager* manager = Instance()) manager->Play_Sound((manager->*source).get());
}

void CarWashSoundManager::Stop(Source source) {
    if (CarWashSoundManager* manager = Instance()) manager->Stop_Sound((manager->*source).get());
}

void CarWashSoundManager::Awake() { instance_ = engine::Ref<CarWashSoundManager>(this); }

void CarWashSoundManager::Start() {
    if (engine::Settings::HasKey(kSoundKey)) {
        soundOn = engine::Settings::GetInt(kSoundKey, shell::SoundSwitch::On);
        SetChildrenMute(!SoundIsOn());
    } else {
        // With nothing stored yet, SetSound writes 1, so the key exists from then on.
        SetSound(1);
    }
    musicOn = engine::Settings::GetInt(kMusicKey, shell::SoundSwitch::On);
    engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
}

void CarWashSoundManager::Play_Sound(engine::AudioSource* source) {
    // A playing source is left alone, so LeafBlower can ask for its air sound on every drag move
    // without starting it anew.
    if (source && !source->isPlaying() && SoundIsOn()) source->Play();
}

void CarWashSoundManager::Stop_Sound(engine::AudioSource* source) {
    if (source && source->isPlaying()) source->Stop();
}

void CarWashSoundManager::Play_Error() {
    // There is no isPlaying test here: a second error calls Play again even while the first still
    // sounds.
    if (Error && Error->clip && SoundIsOn()) Error->Play();
}

void CarWashSoundManager::Play_TaskCompleted() {
    if (Correct && Correct->clip && SoundIsOn()) Correct->Play();
}

void CarWashSoundManager::SetSound(int on) {
    engine::Settings::SetInt(kSoundKey, on == 1 ? 1 : 0);
    SetChildrenMute(on != 1);
    soundOn = engine::Settings::GetInt(kSoundKey, shell::SoundSwitch::On);
}

// Both change only the sources' mute; the stored switch and soundOn stay as they were.
void CarWashSoundManager::MuteAllSounds() { SetChildrenMute(true); }
void CarWashSoundManager::UnmuteAllSounds() { SetChildrenMute(false); }

void CarWashSoundManager::SetChildrenMute(bool mute) { shell::SoundSwitch::MuteChildSources(*transform(), mute); }

void CarWashSoundManager::RegisterMethods(engine::MethodRegistrar<CarWashSoundManager>& m) {
    using Self = CarWashSoundManager;
    m.Add("Play_Error", &Self::Play_Error)
        .Add("Play_TaskCompleted", &Self::Play_TaskCompleted)
        .Add("SetSound", &Self::SetSound)
        .Add("MuteAllSounds", &Self::MuteAllSounds)
        .Add("UnmuteAllSounds", &Self::UnmuteAllSounds);
}

}  // namespace buswash
