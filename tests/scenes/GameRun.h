#pragma once

#include <gtest/gtest.h>

#include "engine/ads/Adverts.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/software/FrameBuffer.h"
#include "scenes/SceneList.h"

// A run of the game's own scene list on the simulated clock, with simulated adverts, for tests that play a
// scene of it: on the simulated device's screen as it stands, or on a screen of the given size.
class GameRun {
public:
    GameRun() : GameRun(0, 0) {}
    GameRun(int screenWidth, int screenHeight) : engine_(Options()) {
        engine::Debug::ClearRecord();
        if (screenWidth > 0) engine::Screen::SetResolution(screenWidth, screenHeight);
        engine::ads::Adverts::UseSimulatedBackend();
        engine_.Start();
    }

    void Open(const char* scene, float seconds = 2) {
        engine::SceneManager::LoadScene(scene);
        engine_.Run(seconds);
    }
    void Play(float seconds) { engine_.Run(seconds); }
    // Draws one more frame and gives the picture.
    const engine::FrameBuffer& Render() {
        engine_.RequestRender();
        engine_.Step(1.0f / 60.0f);
        return engine::RenderSystem::Current().frame();
    }
    engine::Engine& engine() { return engine_; }

private:
    static engine::EngineOptions Options() {
        engine::EngineOptions options;
        options.scenes = scenes::GameSceneList();
        options.assetsPath = SCHOOLDAY_SOURCE_DIR "/assets";
        return options;
    }

    engine::Engine engine_;
};
