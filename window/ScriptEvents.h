#pragma once

#include <SDL.h>

#include <map>
#include <vector>

#include "engine/input/InputDevice.h"
#include "window/Letterbox.h"

namespace window {

// Turns a script's input into window events: each touch as a finger of a touch screen of its own, at
// the window point that shows the screen point (SDL's finger positions are fractions of the window, so no
// pixel rounding creeps in), and each key as the key that WindowInput reads back as it.
class ScriptEvents {
public:
    std::vector<SDL_Event> EventsOf(const std::vector<engine::InputDevice::Pending>& input, const Letterbox& box,
                                    int windowWidth, int windowHeight, Uint32 windowId);

private:
    std::map<int, engine::Vector2> lastAt_;  // where each finger was sent last: a lift is sent there
};

// The touch screen id of the script's fingers.
inline constexpr SDL_TouchID kScriptTouch = 0x5c41;

}  // namespace window
