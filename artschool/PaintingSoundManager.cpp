/*
 * Plays the scene's click and photo sounds when sound is switched on, fades single sources out and
 * mutes or unmutes the child sources. Start reads the stored switches into static fields, which
 * PlayIfOn consults at every play. A fade runs as a coroutine that changes the volume once a
 * frame.
 */
#include "artschool/PaintingSoundManager.h"

#include "engine/core/Engine.h"
#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"
#include "shell/SoundSwitch.h"

namespace artschool {

void PaintingSoundManager::RegisterMethods(engine::MethodRegistrar<PaintingSoundManager>& m) {
    m.Add("Play_ButtonClick", &PaintingSoundManager::Play_ButtonClick);
    m.Add("Play_TakePhotoSound", &PaintingSoundManager::Play_TakePhotoSound);
    m.Add("MuteAllSounds", &PaintingSoundManager::MuteAllSounds);
    m.Add("UnmuteAllSounds", &PaintingSoundManager::UnmuteAllSounds);
}

PaintingSoundManager* PaintingSoundManager::Instance() {
    // An empty reference triggers a search of the scene, and its result is kept for later calls.
    if (!instance.get()) instance = engine::Ref<PaintingSoundManager>(engine::FindObjectOfType<PaintingSoundManager>());
    return instance.get().get();
}

void PaintingSoundManager::Start() {
    // Without a "SoundOn" key neither switch is read, and both keep their present values even if
    // "MusicOn" is stored.
    if (engine::Settings::HasKey("SoundOn")) {
        musicOn = engine::Settings::GetInt("MusicOn", shell::SoundSwitch::On);
        soundOn = engine::Settings::GetInt("SoundOn", shell::SoundSwitch::On);
    }
    engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
}

void PaintingSoundManager::PlayIfOn(engine::AudioSource* source) {
    if (source && source->clip && shell::SoundSwitch::IsOn(soundOn)) source->Play();
}

void PaintingSoundManager::Play_ButtonClick() { PlayIfOn(buttonClick.get()); }
void PaintingSoundManager::Play_TakePhotoSound() { PlayIfOn(takePhoto.get()); }

void PaintingSoundManager::FadeOut(engine::AudioSource* source, float step) {
    if (!source) {
        engine::Debug::LogWarning("PaintingSoundManager.FadeOut: no audio source");
        return;
    }
    // Wrapped in a Ref so that the coroutine can notice when the source disappears between frames.
    StartRoutine(FadeOutRoutine(engine::Ref<engine::AudioSource>(source), step));
}

engine::Routine PaintingSoundManager::FadeOutRoutine(engine::Ref<engine::AudioSource> source, float step) {
    const float remembered = source->volume;
    // A step that does not lower the volume would fade for ever: the sound stops at once instead.
    if (!(step > 0)) {
        engine::Debug::LogWarning(engine::Concat("PaintingSoundManager.FadeOut: step ", step,
                                                 " does not lower the volume; the sound stops at once"));
        source->volume = 0;
    }
    // MoveTowards stops exactly at its target, so comparing with 0 ends the loop. From volume 1
    // with step 0.25 the values are 0.75, 0.5, 0.25 and 0, over four frames.
    while (source->volume != 0) {
        source->volume = engine::Mathf::MoveTowards(source->volume, 0, step);
        co_await engine::NextFrame();
        if (!source) co_return;
    }
    // Stopping comes before restoring the volume; the other way round the sound could be heard
    // again at its old loudness.
    source->Stop();
    source->volume = remembered;
}

void PaintingSoundManager::MuteAllSounds() { SetChildrenMute(true); }
void PaintingSoundManager::UnmuteAllSounds() { SetChildrenMute(false); }

void PaintingSoundManager::SetChildrenMute(bool mute) { shell::SoundSwitch::MuteChildSources(*transform(), mute); }

}  // namespace artschool
