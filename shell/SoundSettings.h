#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"

namespace shell {

// Separate sound and music switches of a settings panel (bound in scene data). The images of the scene
// objects "SoundOnOff" and "MusicOnOff" are the switches' "off" marks. It writes 0 for off and 1 for on and
// touches no audio source.
class SoundSettings : public engine::BehaviourOf<SoundSettings> {
public:
    void Start() override;

    void SoundOnOff();
    void MusicOnOff();

    static void RegisterMethods(engine::MethodRegistrar<SoundSettings>& m);

private:
    // Flips one switch and shows its off mark when it is now off.
    static void Flip(int& value, std::string_view markName);
    static void ShowOffMark(std::string_view markName, bool shown);
    static void Store();
};

}  // namespace shell
