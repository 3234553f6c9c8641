#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "scenes/classroom/ClassroomScenes.h"
#include "tests/shell/ShellTestSupport.h"

// A run with the classroom's two mini-game scenes as they ship, and an empty room scene to go back to, on
// the phone screen.
class ClassroomMiniGameTest : public ShellTest {
protected:
    ClassroomMiniGameTest()
        : ShellTest({{"ClassroomShapeGridScene", scenes::BuildClassroomShapeGridScene},
                     {"ClassroomWiresScene", scenes::BuildClassroomWiresScene},
                     EmptyScene("ClassroomCleanUpScene")}) {
        engine::Screen::SetResolution(1920, 1080);
    }

    void Open(const std::string& scene) {
        engine::SceneManager::LoadScene(scene);
        Frames(2);
    }

    template <class T>
    static T* On(const std::string& path) {
        engine::GameObject* object = engine::GameObject::Find(path);
        return object ? object->GetComponent<T>() : nullptr;
    }

    static engine::Vector2 ScreenPoint(engine::Vector3 world) {
        const engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint(world);
        return {p.x, p.y};
    }

    // A finger put down at one world point, moved to another in steps and lifted there.
    void Drag(engine::Vector3 from, engine::Vector3 to) {
        engine::Input::TouchBegin(0, ScreenPoint(from));
        Frames(2);
        for (int step = 1; step <= 10; ++step) {
            engine::Input::TouchMove(0, ScreenPoint(from + (to - from) * (step / 10.0f)));
            Frames(1);
        }
        engine::Input::TouchEnd(0);
        Frames(2);
    }
};
