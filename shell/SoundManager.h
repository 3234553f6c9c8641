#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/RunStatic.h"

namespace engine {
class AudioSource;
}

namespace shell {

// The global sound: the button click, the menu and gameplay music, and the one switch for all sound that the
// map's sound button toggles. Kept for the whole run; its object's direct children carry further audio
// sources that are muted and unmuted together. Switch values follow SoundSwitch.
class SoundManager : public engine::BehaviourOf<SoundManager> {
public:
    static inline engine::RunStatic<int> soundOn{1};
    static inline engine::RunStatic<int> musicOn{1};

    engine::Ref<engine::AudioSource> buttonClick;
    engine::Ref<engine::AudioSource> menuMusic;
    engine::Ref<engine::AudioSource> gameplayMusic;

    // The kept manager, or the first one among the loaded objects; none when the run has none.
    static SoundManager* Instance();

    void Awake() override;
    void Start() override;

    void Play_ButtonClick();
    void Play_MenuMusic();
    void Play_GameplayMusic();
    void Stop_MenuMusic();
    void Stop_GameplayMusic();
    void MuteAllSounds();
    void UnmuteAllSounds();
    // Turns all sound off when it is on and on when it is off; true: sound is now on.
    bool ToggleSound();
    // Lowers the source's volume by `step` a frame; at 0 it stops it and puts the volume back.
    engine::Routine FadeOut(engine::Ref<engine::AudioSource> source, float step);

    static void RegisterMethods(engine::MethodRegistrar<SoundManager>& m);

private:
    void SetChildrenMuted(bool muted);

    static inline engine::RunStatic<engine::Ref<SoundManager>> kept_{};
};

}  // namespace shell
