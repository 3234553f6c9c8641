/*
 * Runs the classroom on a 1920 x 1080 screen and drives it with scripted input, one frame at a
 * time. Enter sets the room number before it opens the scene, because the scene builds only that
 * room. Room() dereferences the scene's controller, so it may be used only while a room is open.
 * Input returns when its script has played out, so a test can look at the result on the next line.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "classroom/Gameplay.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "shell/BlockClicks.h"
#include "tests/scenes/GameRun.h"

// The room scene of a chosen room on the phone screen, with the helpers its interface tests share.
class ClassroomRoomRun : protected GameRun {
protected:
    static constexpr float kFrame = 1.0f / 60;

    ClassroomRoomRun() { engine::Screen::SetResolution(1920, 1080); }

    // Opens the room and plays `seconds` of it.
    void Enter(int room, float seconds) {
        classroom::Gameplay::roomNo = room;
        Open("ClassroomCleanUpScene", seconds);
    }
    static classroom::Gameplay& Room() { return *classroom::Gameplay::Instance(); }

    void Input(engine::InputScript script) {
        engine::Input::Play(std::move(script));
        // The cap of 600 frames, 10 s of play, ends the loop even if the script never does.
        for (int i = 0; i < 600 && engine::Input::isPlaying(); ++i) Play(kFrame);
    }
    static engine::Vector2 ScreenPointOf(const char* path) {
        engine::GameObject* object = engine::GameObject::Find(path);
        // An object that isn't found gives the point (0, 0), not a failure.
        return object ? engine::Canvas::ScreenPointOf(*object->transform()) : engine::Vector2{};
    }
    static bool ClicksBlocked() {
        shell::BlockClicks* block = shell::BlockClicks::Instance();
        return block && block->BlockAll && block->BlockAll->blocksRaycasts;
    }
    static uint64_t Hash(const std::vector<uint8_t>& bytes) {
        // 64-bit FNV-1a, which relies on unsigned overflow wrapping; the order of the bytes
        // counts, and an empty buffer gives the starting value.
        uint64_t hash = 14695981039346656037ull;
        for (uint8_t byte : bytes) hash = (hash ^ byte) * 1099511628211ull;
        return hash;
    }
};
