#pragma once

#include <fstream>
#include <iterator>
#include <string>

#include "GameRun.h"
#include "ScreenSizes.h"
#include "doctor/LevelManager.h"
#include "engine/platform/Screen.h"
#include "shell/GlobalVariables.h"

namespace scenes::testing {

// The shipped patient level file.
inline std::string ShippedLevels() {
    std::ifstream file(SCHOOLDAY_SOURCE_DIR "/assets/Levels.xml", std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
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

}  // namespace scenes::testing
