#pragma once

#include <gtest/gtest.h>

#include "engine/ads/Adverts.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Debug.h"
#include "scenes/SceneList.h"

// A run of the game's own scene list on the simulated clock, with simulated adverts, for tests that play a
// scene of it.
class GameRun {
public:
    GameRun() : engine_(Options()) {
        engine::Debug::ClearRecord();
        engine::ads::Adverts::UseSimulatedBackend();
        engine_.Start();
    }

    void Open(const char* scene, float seconds = 2) {
        engine::SceneManager::LoadScene(scene);
        engine_.Run(seconds);
    }
    void Play(float seconds) { engine_.Run(seconds); }

private:
    static engine::EngineOptions Options() {
        engine::EngineOptions options;
        options.scenes = scenes::GameSceneList();
        options.assetsPath = SCHOOLDAY_SOURCE_DIR "/assets";
        return options;
    }

    engine::Engine engine_;
};
