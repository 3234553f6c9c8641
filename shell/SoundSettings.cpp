/*
 * Works directly on SoundManager's static switches, so a change here is seen at once by its play
 * and stop methods. Each flip updates the static, then the mark, then the settings.
 */
#include "shell/SoundSettings.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Image.h"
#include "shell/SoundManager.h"
#include "shell/SoundSwitch.h"

namespace shell {

using engine::Settings;

void SoundSettings::Start() {
    // The presence of "SoundOn" decides for both switches; a missing "MusicOn" then counts as on.
    if (Settings::HasKey("SoundOn")) {
        SoundManager::musicOn = Settings::GetInt("MusicOn", SoundSwitch::On);
        SoundManager::soundOn = Settings::GetInt("SoundOn", SoundSwitch::On);
    }
    // Start only shows marks and never hides one, so with a switch on the image keeps its state
    // from the scene.
    if (!SoundSwitch::IsOn(SoundManager::soundOn)) ShowOffMark("SoundOnOff", true);
    if (!SoundSwitch::IsOn(SoundManager::musicOn)) ShowOffMark("MusicOnOff", true);
}

void SoundSettings::SoundOnOff() { Flip(SoundManager::soundOn.get(), "SoundOnOff"); }
void SoundSettings::MusicOnOff() { Flip(SoundManager::musicOn.get(), "MusicOnOff"); }

// The reference is the static itself, so it must be changed before Store, which reads both
// statics. A missing mark is only logged; the switch still flips and is stored.
void SoundSettings::Flip(int& value, std::string_view markName) {
    const bool turnOff = SoundSwitch::IsOn(value);
    value = turnOff ? 0 : SoundSwitch::On;
    ShowOffMark(markName, turnOff);
    Store();
}

void SoundSettings::ShowOffMark(std::string_view markName, bool shown) {
    engine::GameObject* mark = engine::GameObject::Find(markName);
    auto* image = mark ? mark->GetComponent<engine::Image>() : nullptr;
    if (!image) {
        engine::Debug::LogWarning(engine::Concat("SoundSettings: no image \"", markName, "\" in the scene"));
        return;
    }
    image->SetEnabled(shown);
}

void SoundSettings::Store() {
    Settings::SetInt("SoundOn", SoundManager::soundOn);
    Settings::SetInt("MusicOn", SoundManager::musicOn);
    Settings::Save();
}

void SoundSettings::RegisterMethods(engine::MethodRegistrar<SoundSettings>& m) {
    m.Add("SoundOnOff", &SoundSettings::SoundOnOff).Add("MusicOnOff", &SoundSettings::MusicOnOff);
}

}  // namespace shell
