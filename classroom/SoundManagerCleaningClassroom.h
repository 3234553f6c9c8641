#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/RunStatic.h"

namespace classroom {

// The sounds of the classroom's home and room scenes, one manager per scene: named audio sources on its
// child objects, played while the classroom sound is on.
class SoundManagerCleaningClassroom : public engine::BehaviourOf<SoundManagerCleaningClassroom> {
public:
    // 1 on; 0 and 2 off (an absent "SoundOn" reads as on).
    static inline engine::RunStatic<int> soundOn{1};
    static inline engine::RunStatic<int> musicOn{1};

    engine::Ref<engine::AudioSource> CleaningFinished;
    engine::Ref<engine::AudioSource> Trash;
    engine::Ref<engine::AudioSource> ShowMenu;
    engine::Ref<engine::AudioSource> MenuHide;
    engine::Ref<engine::AudioSource> ElementCompleted;
    engine::Ref<engine::AudioSource> Sponge;
    engine::Ref<engine::AudioSource> RollerBrush;
    engine::Ref<engine::AudioSource> Duster;
    engine::Ref<engine::AudioSource> Mop;
    engine::Ref<engine::AudioSource> FixFlor;
    engine::Ref<engine::AudioSource> Draw;
    engine::Ref<engine::AudioSource> Eraser;
    engine::Ref<engine::AudioSource> GlassSpray;
    engine::Ref<engine::AudioSource> Coins;
    engine::Ref<engine::AudioSource> Star;

    // The scene's manager, found on first use; nullptr in a scene without one.
    static SoundManagerCleaningClassroom* Instance();

    // Before the home scene, which reads soundOn on its first frame.
    int ExecutionOrder() const override { return -100; }
    void Start() override;

    void Play_Sound(engine::AudioSource* source);
    void StopAndPlay_Sound(engine::AudioSource* source);
    void Stop_Sound(engine::AudioSource* source);
    void Play_TaskCompleted();
    void MuteAllSounds();
    void UnmuteAllSounds();
    // Stores "SoundOn" as 1 or 0, unmutes or mutes, then takes the stored value.
    void SetSound(bool enabled);

    static bool SoundIsOn();
    // The classroom's sound buttons: turns the sound off when it is on and on when it is off, mutes or
    // unmutes the scene's manager, stores "SoundOn" (1 or 0) with "MusicOn" as it is and saves at once.
    // Returns whether the sound is now on.
    static bool ToggleSound();

    static void RegisterMethods(engine::MethodRegistrar<SoundManagerCleaningClassroom>& m);

private:
    void SetChildrenMute(bool mute);

    static inline engine::RunStatic<engine::Ref<SoundManagerCleaningClassroom>> instance_{};
};

// The callers' short form: the scene's manager, when there is one, plays or stops one of its sources.
void PlaySound(engine::Ref<engine::AudioSource> SoundManagerCleaningClassroom::*source);
void StopAndPlaySound(engine::Ref<engine::AudioSource> SoundManagerCleaningClassroom::*source);
void StopSound(engine::Ref<engine::AudioSource> SoundManagerCleaningClassroom::*source);

}  // namespace classroom
