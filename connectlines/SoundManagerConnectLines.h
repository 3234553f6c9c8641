#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/RunStatic.h"

namespace connectlines {

// The connect-lines scene's own sounds: a path cut and a path completed. One manager serves the whole run:
// the first one keeps its object across scene loads, and the copy that each later visit of the scene brings
// along hands the visit's sound settings to it and removes itself.
class SoundManagerConnectLines : public engine::BehaviourOf<SoundManagerConnectLines> {
public:
    static inline engine::RunStatic<engine::Ref<SoundManagerConnectLines>> instance{};
    // 1 on; 0 and 2 off (an absent "SoundOn" reads as on).
    static inline engine::RunStatic<int> soundOn{1};
    static inline engine::RunStatic<int> musicOn{1};

    engine::Ref<engine::AudioSource> flowBreakLine;
    engine::Ref<engine::AudioSource> flowCompleteLine;

    // The kept manager, or else the first active one of the loaded scenes; nullptr when there is none.
    static SoundManagerConnectLines* Instance();

    void Start() override;

    // Stores "SoundOn" (1 or 0), mutes or unmutes the children, then takes the stored value.
    void SetSound(bool on);
    void MuteAllSounds();
    void UnmuteAllSounds();

    void Play_Sound(engine::AudioSource* source);
    void Stop_Sound(engine::AudioSource* source);
    void StopAndPlay_Sound(engine::AudioSource* source);
    // Delayed forms: nothing is scheduled unless sound is on, and sound must still be on when the time is up.
    void Play_Sound(engine::AudioSource* source, float time);
    void StopAndPlay_Sound(engine::AudioSource* source, float time);

    // Routines for the caller to start.
    engine::Routine PlayClip(engine::Ref<engine::AudioSource> source, float time);
    // Fades out over 0.3 s, holds for time - 0.6 s, fades back in over 0.3 s to the volume it had.
    engine::Routine FadeOutAndIn(engine::Ref<engine::AudioSource> source, float time);
    engine::Routine CFadeOutAndStop(engine::Ref<engine::AudioSource> source, float time);
    void FadeOutAndStop(engine::AudioSource* source, float time);

    // Reads "SoundOn" and "MusicOn" again and mutes or unmutes the children to match.
    void ReadSoundSettings();

    static void RegisterMethods(engine::MethodRegistrar<SoundManagerConnectLines>& m);

private:
    void SetChildrenMute(bool mute);
    engine::Routine PlayLater(engine::Ref<engine::AudioSource> source, float time);
    engine::Routine StopAndPlayLater(engine::Ref<engine::AudioSource> source, float time);
};

}  // namespace connectlines
