#pragma once

#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/input/InputScript.h"

namespace app {

// What a run shows its frames on and takes its input from. This one is the simulated device of the
// headless runner: frames as fast as the machine steps them, script gestures straight into the engine's
// input. The window front end (window/) plays the same runs in a desktop window.
class FrontEnd {
public:
    virtual ~FrontEnd() = default;

    // Once the engine exists, before the first frame; what stops the run, if anything.
    virtual std::optional<std::string> Open() { return std::nullopt; }
    // Plays a script's gesture over the coming frames.
    virtual void Play(engine::InputScript gesture);
    // True while a played gesture has steps left.
    virtual bool playing() const;
    // One frame of `dt` seconds.
    virtual void Frame(engine::Engine& engine, float dt);
    // The frame that draws a screenshot; what is wrong with the picture shown, if anything.
    virtual std::optional<std::string> ShotFrame(engine::Engine& engine, float dt);
};

}  // namespace app
