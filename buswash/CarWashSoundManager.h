#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/RunStatic.h"

namespace buswash {

// The bus-wash scene's sounds, each a source on a child object of the manager. Sound follows
// shell::SoundSwitch: an absent "SoundOn" and 1 are on, 0 and 2 are off.
class CarWashSoundManager : public engine::BehaviourOf<CarWashSoundManager> {
public:
    using Source = engine::Ref<engine::AudioSource> CarWashSoundManager::*;

    static inline engine::RunStatic<int> musicOn{1};
    static inline engine::RunStatic<int> soundOn{1};

    engine::Ref<engine::AudioSource> Correct;
    engine::Ref<engine::AudioSource> Error;
    engine::Ref<engine::AudioSource> Error2;
    engine::Ref<engine::AudioSource> Fuel;
    engine::Ref<engine::AudioSource> TirePump;
    engine::Ref<engine::AudioSource> Sponge;
    engine::Ref<engine::AudioSource> WaterHose;
    engine::Ref<engine::AudioSource> Compressor;
    engine::Ref<engine::AudioSource> Shears;
    engine::Ref<engine::AudioSource> Leaves;
    engine::Ref<engine::AudioSource> Air;
    engine::Ref<engine::AudioSource> RotatingBrush;
    engine::Ref<engine::AudioSource> Star;

    // The scene's manager: the one awake, else found by type on first use; nullptr when the scene has none.
    static CarWashSoundManager* Instance();
    // Play_Sound and Stop_Sound on the scene's manager, when there is one.
    static void Play(Source source);
    static void Stop(Source source);

    // Known from its creation, so the tools that reach it as they wake need no search.
    void Awake() override;
    void Start() override;

    void Play_Sound(engine::AudioSource* source);
    void Stop_Sound(engine::AudioSource* source);
    void Play_Error();
    void Play_TaskCompleted();
    // 1 stores "SoundOn" 1 and unmutes; anything else stores 0 and mutes.
    void SetSound(int on);
    void MuteAllSounds();
    void UnmuteAllSounds();

    static void RegisterMethods(engine::MethodRegistrar<CarWashSoundManager>& m);

private:
    void SetChildrenMute(bool mute);
    static inline engine::RunStatic<engine::Ref<CarWashSoundManager>> instance_{};
};

}  // namespace buswash
