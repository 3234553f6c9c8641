/*
 * Turns a sound name into an audio source of the scene's manager and plays or queries it. The
 * static calls first test the sound switch, then get the manager through Instance, which caches
 * it, and look the name up in one fixed table. Waking reads the switches, and a loaded scene
 * listed in musicSceneIndices starts the music through the same calls.
 */
#include "kitchen/SoundManagerPotionMaker.h"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/FindObjects.h"
#include "engine/core/Scene.h"
#include "engine/platform/Screen.h"
#include "shell/SoundSwitch.h"

namespace kitchen {

namespace {

using Self = SoundManagerPotionMaker;

// Pairs each name with a pointer to a member, so one table serves whichever manager is current.
// Names and fields do not always match: "CremeSound" plays cremeTubeSound and "Music" plays
// menuMusic. A new source needs a row here before it can be played by name.
constexpr Self::SoundEntry kSounds[] = {
    {"ButtonClick", &Self::buttonClick},
    {"PopupArrive", &Self::popupArrive},
    {"PopupDepart", &Self::popupDepart},
    {"SmallParticle", &Self::smallParticle},
    {"BigParticle", &Self::bigParticle},
    {"IceMelting", &Self::iceMelting},
    {"LiquidSuck", &Self::liquidSuck},
    {"RendgenSound", &Self::rendgenSound},
    {"LaserSound", &Self::laserSound},
    {"SpraySound", &Self::spraySound},
    {"BandageSound", &Self::bandageSound},
    {"PowderSound", &Self::powderSound},
    {"PressurePumpSound", &Self::pressurePumpSound},
    {"DryerSound", &Self::dryerSound},
    {"FillingSound", &Self::fillingSound},
    {"StetoscopeSound", &Self::stetoscopeSound},
    {"BoneMatchedSound", &Self::boneMatchedSound},
    {"WoundStichedSound", &Self::woundStichedSound},
    {"SmallClockSound", &Self::smallClockSound},
    {"CharacterSelected", &Self::characterSelected},
    {"CameraSound", &Self::cameraSound},
    {"CremeSound", &Self::cremeTubeSound},
    {"SpongeSound", &Self::spongeSound},
    {"GlassSound", &Self::glassSound},
    {"SnowShowelSound", &Self::snowShowelSound},
    {"IceHammerSound", &Self::iceHammerSound},
    {"ElectroshockSound", &Self::electroshockSound},
    {"ThermometerSound", &Self::thermometerSound},
    {"BlanketSound", &Self::blanketSound},
    {"ScissorsSound", &Self::scissorsSound},
    {"DressingSound", &Self::dressingSound},
    {"SyrupSound", &Self::syrupSound},
    {"FruitInBlenderSound", &Self::fruitInBlenderSound},
    {"WrongFruitBlenderedSound", &Self::wrongFruitBlenderedSound},
    {"CharacterUnlockedSound", &Self::characterUnlockedSound},
    {"Mixer", &Self::mixerSound},
    {"FoodOutOfMixer", &Self::foodOutOfMixerSound},
    {"Music", &Self::menuMusic},
};

bool SoundIsOn() { return shell::SoundSwitch::IsOn(Self::soundOn); }

}  // namespace

std::span<const SoundManagerPotionMaker::SoundEntry> SoundManagerPotionMaker::SoundTable() { return kSounds; }

SoundManagerPotionMaker* SoundManagerPotionMaker::Instance() {
    // A manager of an earlier visit is gone with its scene, and its handle reads empty.
    if (!instance.get())
        instance = engine::Ref<SoundManagerPotionMaker>(engine::FindObjectOfType<SoundManagerPotionMaker>());
    return instance.get().get();
}

// Searches from the top, so the first row wins if a name is repeated. The result is also null when
// the name is known but its field holds no source.
engine::AudioSource* SoundManagerPotionMaker::SourceNamed(std::string_view name) const {
    for (const auto& [soundName, member] : kSounds)
        if (soundName == name) return (this->*member).get();
    return nullptr;
}

// With sound off, no manager in the scene, an unknown name or an empty source, the call silently
// does nothing.
void SoundManagerPotionMaker::PlaySound(std::string_view name) {
    if (!SoundIsOn()) return;
    SoundManagerPotionMaker* manager = Instance();
    if (engine::AudioSource* source = manager ? manager->SourceNamed(name) : nullptr) source->Play();
}

bool SoundManagerPotionMaker::IsSoundPlaying(std::string_view name) {
    // With sound off the answer is false without looking at the source, so false does not prove
    // that the source is silent.
    if (!SoundIsOn()) return false;
    SoundManagerPotionMaker* manager = Instance();
    engine::AudioSource* source = manager ? manager->SourceNamed(name) : nullptr;
    return source && source->isPlaying();
}

// Read on waking: the scene-loaded notice, which may start the music, comes before the first frame.
void SoundManagerPotionMaker::Awake() {
    shell::SoundSwitch::ReadOrStoreOn(soundOn.get(), musicOn.get());
    engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
}

void SoundManagerPotionMaker::OnSceneLoaded(const engine::Scene& scene) {
    const bool musicScene =
        std::find(musicSceneIndices.begin(), musicSceneIndices.end(), scene.buildIndex) != musicSceneIndices.end();
    // The query keeps music that is already running from being started again. With sound off it
    // answers false, but PlaySound then returns early as well, so nothing starts.
    if (musicScene && !IsSoundPlaying("Music")) PlaySound("Music");
}

}  // namespace kitchen
