#pragma once

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "GameRun.h"
#include "ScreenSizes.h"
#include "doctor/LevelManager.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/platform/Screen.h"
#include "shell/GlobalVariables.h"

namespace scenes::testing {

// The shipped patient level file.
inline std::string ShippedLevels() {
    std::ifstream file(SCHOOLDAY_SOURCE_DIR "/assets/Levels.xml", std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The object at a path below "Canvas", shown or not.
inline engine::GameObject& Found(const std::string& path) {
    engine::GameObject* canvas = engine::GameObject::Find("Canvas");
    engine::Transform* found = canvas ? canvas->transform()->Find(path.substr(path.find('/') + 1)) : nullptr;
    if (!found) throw std::runtime_error("no " + path);
    return *found->gameObject();
}

// The treatment of patient `index` on the given screen, opened and run for a moment.
class PatientLevel {
public:
    PatientLevel(int index, const ScreenSize& screen) {
        engine::Screen::SetResolution(screen.width, screen.height);
        shell::GlobalVariables::SetSelectedCharacterIndex(index);
        run_.Open("Level", 1.0f);
    }
    ::doctor::LevelManager& controller() const { return *::doctor::LevelManager::Instance(); }
    void Play(float seconds) { run_.Play(seconds); }

private:
    GameRun run_;
};

// A doctor's visit on the game's own scenes: scripted input played to its end frame by frame, and a
// patient's treatment started as a child starts it, with a tap on the patient.
class DoctorTreatmentRun : public GameRun {
public:
    void Input(engine::InputScript script) {
        engine::Input::Play(std::move(script));
        for (int i = 0; i < 60 * 30 && engine::Input::isPlaying(); ++i) Play(1.0f / 60);
    }

    void StartTreatment(int patient = 0) {
        shell::GlobalVariables::SetSelectedCharacterIndex(patient);
        Open("Level", 1);
        Input(engine::InputScript().TapObject("Canvas/CharacterZoomButton"));
        Play(2);
    }
};

}  // namespace scenes::testing
