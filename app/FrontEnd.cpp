/*
 * Hands gestures straight to the engine's static input and steps the engine once for each frame;
 * with no picture to examine, ShotFrame reports no problem.
 */
#include "app/FrontEnd.h"

#include <utility>

#include "engine/input/Input.h"

namespace app {

void FrontEnd::Play(engine::InputScript gesture) { engine::Input::Play(std::move(gesture)); }

bool FrontEnd::playing() const { return engine::Input::isPlaying(); }

void FrontEnd::Frame(engine::Engine& engine, float dt) { engine.Step(dt); }

std::optional<std::string> FrontEnd::ShotFrame(engine::Engine& engine, float dt) {
    Frame(engine, dt);
    return std::nullopt;
}

}  // namespace app
