#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/RunStatic.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace kitchen {

// The school lunch scene's sounds, played by name. The name table is shared with the doctor's sounds; the
// kitchen itself plays "Mixer", "FoodOutOfMixer", "FruitInBlenderSound", "WrongFruitBlenderedSound" and
// "Music", the rest come from animation events. The manager lives with its scene.
class SoundManagerPotionMaker : public engine::BehaviourOf<SoundManagerPotionMaker> {
public:
    // 1 on; 0 and 2 off (an absent "SoundOn" reads as on).
    static inline engine::RunStatic<int> musicOn{1};
    static inline engine::RunStatic<int> soundOn{1};
    static inline engine::RunStatic<bool> forceTurnOff{false};
    static inline engine::RunStatic<engine::Ref<SoundManagerPotionMaker>> instance{};

    using Source = engine::Ref<engine::AudioSource>;
    Source buttonClick, popupArrive, popupDepart, smallParticle, bigParticle, iceMelting, liquidSuck, rendgenSound,
        laserSound, spraySound, bandageSound, powderSound, pressurePumpSound, dryerSound, fillingSound, stetoscopeSound,
        boneMatchedSound, woundStichedSound, smallClockSound, characterSelected;
    Source cameraSound, cremeTubeSound, spongeSound, glassSound, snowShowelSound, iceHammerSound, electroshockSound,
        thermometerSound, blanketSound, scissorsSound, dressingSound, syrupSound, fruitInBlenderSound,
        wrongFruitBlenderedSound, characterUnlockedSound, mixerSound, foodOutOfMixerSound, menuMusic;
    Source gameplayMusic;
    engine::Ref<engine::GameObject> musicObjectsHolder;
    engine::Ref<engine::GameObject> fxObjectsHolder;
    engine::Ref<engine::Image> musicOffImageHolder;
    std::shared_ptr<engine::Sprite> musicOffSprite;
    engine::Ref<engine::Image> musicOnImageHolder;
    std::shared_ptr<engine::Sprite> musicOnSprite;
    // Build indices of the scenes whose arrival starts "Music" (scene data).
    std::vector<int> musicSceneIndices;

    // The scene's manager, found on first use; nullptr when the scene has none.
    static SoundManagerPotionMaker* Instance();
    static void PlaySound(std::string_view name);
    static bool IsSoundPlaying(std::string_view name);
    // Every sound name with the field of the source it plays, in the table's order.
    using SoundEntry = std::pair<std::string_view, Source SoundManagerPotionMaker::*>;
    static std::span<const SoundEntry> SoundTable();
    // The source a sound name plays; nullptr for a name not in the table (names are case-sensitive).
    engine::AudioSource* SourceNamed(std::string_view name) const;

    void Awake() override;
    void OnSceneLoaded(const engine::Scene& scene) override;
};

}  // namespace kitchen
