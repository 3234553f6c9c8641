/*
 * Plays the packing and dress-up sounds if the player's stored sound setting allows it. Start
 * loads the switches into members, and each Play method passes its source to PlayFromStart, which
 * checks them. Other classes reach the object through Instance.
 */
#include "dressup/SoundManagerPackingAndDressUp.h"

#include "engine/core/Engine.h"
#include "engine/core/FindObjects.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"
#include "shell/SoundSwitch.h"

namespace dressup {

using shell::SoundSwitch;

SoundManagerPackingAndDressUp* SoundManagerPackingAndDressUp::Instance() {
    // Searches again whenever the remembered object is unset or gone. The result is null in a
    // scene without one, so callers test it.
    if (!instance.get()) instance = engine::FindObjectOfType<SoundManagerPackingAndDressUp>();
    return instance.get().get();
}

void SoundManagerPackingAndDressUp::Start() {
    // "SoundOn" alone marks the settings as present. If it is missing, both switches are written
    // as on, even over a stored "MusicOn"; if just "MusicOn" is missing, it counts as on.
    if (engine::Settings::HasKey("SoundOn")) {
        musicOn = engine::Settings::GetInt("MusicOn", SoundSwitch::On);
        soundOn = engine::Settings::GetInt("SoundOn", SoundSwitch::On);
    } else {
        engine::Settings::SetInt("SoundOn", SoundSwitch::On);
        engine::Settings::SetInt("MusicOn", SoundSwitch::On);
        musicOn = SoundSwitch::On;
        soundOn = SoundSwitch::On;
    }
    engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
}

void SoundManagerPackingAndDressUp::PlayFromStart(engine::AudioSource* source) {
    // Checks the member rather than the settings, so a setting stored after Start has no effect
    // until soundOn is updated too.
    if (!source || !source->clip || !SoundSwitch::IsOn(soundOn)) return;
    source->Play();
}

void SoundManagerPackingAndDressUp::Play_ItemInPlace() { PlayFromStart(itemInPlace.get()); }
void SoundManagerPackingAndDressUp::Play_LevelFinished() { PlayFromStart(levelFinished.get()); }
void SoundManagerPackingAndDressUp::Play_ChangeClothes() { PlayFromStart(changeClothes.get()); }
void SoundManagerPackingAndDressUp::Play_BadgeEarned() { PlayFromStart(badgeEarned.get()); }

void SoundManagerPackingAndDressUp::RegisterMethods(engine::MethodRegistrar<SoundManagerPackingAndDressUp>& m) {
    using Self = SoundManagerPackingAndDressUp;
    m.Add("Play_ItemInPlace", &Self::Play_ItemInPlace)
        .Add("Play_LevelFinished", &Self::Play_LevelFinished)
        .Add("Play_ChangeClothes", &Self::Play_ChangeClothes)
        .Add("Play_BadgeEarned", &Self::Play_BadgeEarned);
}

}  // namespace dressup
