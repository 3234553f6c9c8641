#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Time.h"
#include "tests/support/LogSupport.h"

// A run on the simulated clock with a scene list of the test's choosing. Frames are 10 ms, so waits of
// 0.05 s and more end on exact frames.
class ShellTest : public ::testing::Test {
protected:
    explicit ShellTest(std::vector<engine::SceneInfo> scenes = {}) : engine_(Options(std::move(scenes))) {
        engine::Debug::ClearRecord();
    }

    static constexpr float kFrame = 0.01f;

    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine_.Step(kFrame);
    }
    // Frames until `seconds` more of game time have passed.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5)); }

    static std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name; }
    static bool Logged(const std::string& text) { return engine::Debug::Contains(text); }

    engine::Engine engine_;

private:
    static engine::EngineOptions Options(std::vector<engine::SceneInfo> scenes) {
        engine::EngineOptions options;
        options.scenes = std::move(scenes);
        return options;
    }
};

// A new object with one component.
template <class T>
T* Make(const std::string& name, engine::Transform* parent = nullptr) {
    return engine::GameObject::Create(name, parent)->AddComponent<T>();
}

// A sound manager on an object of the given name, with a source child for every sound of its table, each
// playing a clip of `clipSeconds` when asked and none on its own.
template <class Manager>
Manager* MakeSoundManager(const std::string& name, float clipSeconds = 1.0f) {
    engine::GameObject* holder = engine::GameObject::Create(name);
    auto* manager = holder->AddComponent<Manager>();
    for (const auto& [sound, member] : Manager::SoundTable()) {
        auto* source = Make<engine::AudioSource>(std::string(sound), holder->transform());
        source->playOnAwake = false;
        source->clip = engine::AudioClip::Create(std::string(sound), clipSeconds);
        manager->*member = source;
    }
    return manager;
}

// A scene that builds nothing: a target for loads.
inline engine::SceneInfo EmptyScene(std::string name) {
    return {std::move(name), [] {}};
}
