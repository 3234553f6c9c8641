#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/RunStatic.h"

namespace artschool {

// The art school scene's own sounds: the button click and the photo sound, a fade-out, and muting the
// audio sources of its child objects. Its operations are reached through bindings in scene data.
class PaintingSoundManager : public engine::BehaviourOf<PaintingSoundManager> {
public:
    static inline engine::RunStatic<engine::Ref<PaintingSoundManager>> instance{};
    // 1 on; 0 and 2 off (an absent key reads as on).
    static inline engine::RunStatic<int> musicOn{1};
    static inline engine::RunStatic<int> soundOn{1};
    static inline engine::RunStatic<bool> forceTurnOff{false};

    engine::Ref<engine::AudioSource> buttonClick;
    engine::Ref<engine::AudioSource> takePhoto;

    // The stored manager, or else the first active one of the open scene; nullptr when there is none.
    static PaintingSoundManager* Instance();

    void Start() override;

    void Play_ButtonClick();
    void Play_TakePhotoSound();
    // Moves the source's volume towards 0 by `step` each frame, then stops it and gives it back its volume.
    void FadeOut(engine::AudioSource* source, float step);
    void MuteAllSounds();
    void UnmuteAllSounds();

    static void RegisterMethods(engine::MethodRegistrar<PaintingSoundManager>& m);

private:
    static void PlayIfOn(engine::AudioSource* source);
    engine::Routine FadeOutRoutine(engine::Ref<engine::AudioSource> source, float step);
    void SetChildrenMute(bool mute);
};

}  // namespace artschool
