#pragma once

#include <SDL.h>

#include <map>
#include <optional>
#include <set>
#include <utility>

#include "engine/input/Input.h"
#include "window/Letterbox.h"
#include "window/ScriptEvents.h"

namespace window {

// Turns the window's input events into the engine's input. The left mouse button is a touch (which, as the
// first touch, also drives the engine's mouse); each finger of a touch screen is a touch of its own. Touches
// take the lowest free finger id from 0, as on a phone, so a second finger is finger 1. A press in a
// letterbox band touches nothing, and a held touch that slides into a band stays at the picture's edge; a
// touch that leaves the window ends as a lifted finger. Escape and the back key of a phone are the engine's
// back key (Escape); the letter keys are its letters. The fingers of a played script land on the script's
// own points (see ScriptEvents).
class WindowInput {
public:
    explicit WindowInput(ScriptEvents* script = nullptr) : script_(script) {}

    // Where the picture sits, in window coordinates (SDL's mouse and finger positions).
    void SetLetterbox(const Letterbox& box, int windowWidth, int windowHeight);
    // One event of the window; events that are not input are left alone.
    void Handle(const SDL_Event& event);
    // Lifts every touch and key that is down (the window lost the focus).
    void LiftAll();

    // The engine's key for an SDL key; nothing for keys the game does not use.
    static std::optional<engine::KeyCode> KeyOf(SDL_Keycode key);

private:
    // A touch as SDL names it: the touch screen and its finger; the mouse is SDL_MOUSE_TOUCHID's finger 0.
    using TouchKey = std::pair<SDL_TouchID, SDL_FingerID>;
    // Presses at the screen point; nothing: the press is in a band and touches nothing.
    void Press(TouchKey key, std::optional<engine::Vector2> at);
    // Moves a held touch; nothing: it left the window and is lifted.
    void Move(TouchKey key, std::optional<engine::Vector2> at);
    void Lift(TouchKey key);
    void Finger(const SDL_TouchFingerEvent& finger, Uint32 type);
    void Key(const SDL_KeyboardEvent& key);
    // Where a held touch at the window point is: on the picture, held to its edge in a band; nothing
    // outside the window (its edges, as the picture's, with Letterbox::kEdge to spare).
    std::optional<engine::Vector2> HeldAt(float windowX, float windowY) const;

    ScriptEvents* script_;
    Letterbox box_;
    int windowWidth_ = 1, windowHeight_ = 1;
    std::map<TouchKey, int> touches_;  // the held touches and their finger ids
    std::set<engine::KeyCode> keys_;
};

}  // namespace window
