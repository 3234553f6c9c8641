/*
 * Helpers for code that holds sound and music switches: loading them from the settings and muting
 * a group of audio sources.
 */
#include "shell/SoundSwitch.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace shell {

void SoundSwitch::ReadOrStoreOn(int& soundOn, int& musicOn) {
    if (engine::Settings::HasKey("SoundOn")) {
        musicOn = engine::Settings::GetInt("MusicOn", On);
        soundOn = engine::Settings::GetInt("SoundOn", On);
        return;
    }
    engine::Settings::SetInt("SoundOn", On);
    engine::Settings::SetInt("MusicOn", On);
    musicOn = soundOn = On;
}

// Reaches direct children only; a source on the parent itself or deeper down keeps its mute state.
void SoundSwitch::MuteChildSources(const engine::Transform& parent, bool mute) {
    for (engine::Transform* child : parent.children())
        if (auto* source = child->gameObject()->GetComponent<engine::AudioSource>()) source->mute = mute;
}

}  // namespace shell
