#pragma once

#include <string_view>

#include "engine/platform/Settings.h"

namespace engine {
class Transform;
}

namespace shell {

// The one meaning of the sound keys "SoundOn" and "MusicOn" (and of the switches read from them) for every
// sound reader of the game: an absent key and 1 are on, 0 and 2 are off. Toggles of this shell write 1 and 2;
// some settings panels write 0 for off. Any other stored number reads as on, like an absent key.
struct SoundSwitch {
    static constexpr int On = 1;
    static constexpr int Off = 2;

    static bool IsOn(int value) { return value != 0 && value != Off; }
    static bool IsStoredOn(std::string_view key) {
        return !engine::Settings::HasKey(key) || IsOn(engine::Settings::GetInt(key, On));
    }
    // What a sound manager of a mini-game reads on arrival: both stored switches, or, when "SoundOn" was
    // never stored, both keys written as on.
    static void ReadOrStoreOn(int& soundOn, int& musicOn);
    // How the sound managers mute and unmute their sounds: the audio source of each direct child.
    static void MuteChildSources(const engine::Transform& parent, bool mute);
};

}  // namespace shell
