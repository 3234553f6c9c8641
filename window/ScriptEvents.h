#pragma once

#include <SDL.h>

#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "engine/input/InputDevice.h"
#include "window/Letterbox.h"

namespace window {

// Turns a script's input into window events: each touch as a finger of a touch screen of its own, at
// the window point that shows the screen point, and each key as the key that WindowInput reads back as
// it. A scripted finger lands on exactly the screen point the script names: the window's mapping of the
// event is taken as the script's point when it comes within float rounding of it (a painted stroke then
// covers the same pixels as on the simulated device), and is kept as it is when it does not (a mapping
// fault still shows).
class ScriptEvents {
public:
    std::vector<SDL_Event> EventsOf(const std::vector<engine::InputDevice::Pending>& input, const Letterbox& box,
                                    int windowWidth, int windowHeight, Uint32 windowId);

    // Where a finger event lands on the screen, given where the window maps it (nothing: in a band or
    // outside the window). Events of other touch screens land where they are mapped.
    std::optional<engine::Vector2> Landing(const SDL_TouchFingerEvent& finger,
                                           std::optional<engine::Vector2> mapped) const;
    // The finger's events have all been read back.
    void Lifted(const SDL_TouchFingerEvent& finger);

    // How far, in screen pixels, a mapped point may lie from the script's point and still be taken as it.
    static constexpr float kRounding = 1.0f / 64.0f;

private:
    std::map<int, engine::Vector2> lastAt_;  // where each finger was sent last: a lift is sent there
    // The script's screen point of each finger event sent and not yet lifted, by finger and window point.
    std::map<std::tuple<SDL_FingerID, float, float>, engine::Vector2> aims_;
};

// The touch screen id of the script's fingers.
inline constexpr SDL_TouchID kScriptTouch = 0x5c41;

}  // namespace window
