#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Random.h"
#include "scenes/schooltest/SchoolTestScenes.h"
#include "schooltest/FindTheDifferenceGameManager.h"
#include "schooltest/SchoolTestGameManager.h"

namespace schooltest::testing {

// A run that opens the school test scene itself, with a map to leave to. Frames are 10 ms. The random
// draws a test cares about are scripted before the scene opens.
class SchoolTestTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.01f;

    SchoolTestTest() : engine_(Options()) { engine::Debug::ClearRecord(); }

    // Opens the scene; the random ints (the start game, then the children picked) come first.
    void Open(std::vector<int> randomInts = {}) {
        engine::Random::ScriptInts(std::move(randomInts));
        engine_.Start();
        Frames(1);
    }
    // Open, then wait out the teacher's introduction: one child has a cloud.
    void OpenToFirstTurn(std::vector<int> randomInts = {}) {
        Open(std::move(randomInts));
        Seconds(3.6);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine_.Step(kFrame);
    }
    void Seconds(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5)); }
    // Plays a gesture to its end.
    void Play(engine::InputScript script) {
        engine::Input::Play(std::move(script));
        for (int i = 0; i < 500 && engine::Input::isPlaying(); ++i) Frames(1);
        Frames(1);
    }

    static engine::GameObject* Object(const std::string& path) {
        engine::GameObject* canvas = engine::GameObject::Find("Canvas");
        engine::Transform* found = canvas ? canvas->transform()->Find(path) : nullptr;
        return found ? found->gameObject() : nullptr;
    }
    template <class T>
    static T* Component(const std::string& path) {
        engine::GameObject* object = Object(path);
        return object ? object->GetComponent<T>() : nullptr;
    }
    static SchoolTestGameManager* Manager() { return SchoolTestGameManager::Instance.get().get(); }
    // The child (0..3) whose cloud shows, or -1.
    static int ChildWithCloud() {
        for (int i = 0; i < SchoolTestGameManager::kChildCount; ++i)
            if (Object(Child(i) + "/AnimationHolder/Cloud")->activeSelf()) return i;
        return -1;
    }
    static std::string Child(int i) {
        return std::string(SchoolTestGameManager::kCharactersPath) + "/Child" + std::to_string(i + 1);
    }
    void TapChild(int i) { Play(engine::InputScript().TapObject(Child(i))); }
    static bool Logged(const std::string& text) { return engine::Debug::Contains(text); }

    engine::Engine engine_;

private:
    static engine::EngineOptions Options() {
        engine::EngineOptions options;
        options.scenes = {{"SchoolTestScene", scenes::BuildSchoolTestScene}, {"MapScene", [] {}}};
        return options;
    }
};

}  // namespace schooltest::testing
