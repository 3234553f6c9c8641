/*
 * Turns SDL's mouse, finger and key events into the engine's touches and keys. The left mouse
 * button is treated as one more finger, so both go through Press, Move and Lift. The maps of held
 * touches and keys decide what is passed on: an end is sent only for something that began.
 * Positions depend on the last SetLetterbox call.
 */
#include "window/WindowInput.h"

#include <algorithm>

namespace window {

namespace {
// Mouse events that SDL makes up from touches are left out: the touches come as fingers.
bool FromMouse(Uint32 which) { return which != SDL_TOUCH_MOUSEID; }
}  // namespace

void WindowInput::SetLetterbox(const Letterbox& box, int windowWidth, int windowHeight) {
    box_ = box;
    windowWidth_ = windowWidth > 0 ? windowWidth : 1;
    windowHeight_ = windowHeight > 0 ? windowHeight : 1;
}

std::optional<engine::KeyCode> WindowInput::KeyOf(SDL_Keycode key) {
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) return engine::KeyCode::Escape;
    // Counts on the engine's letter codes running in alphabetical order without gaps: C is A plus
    // 2.
    if (key >= SDLK_a && key <= SDLK_z)
        return static_cast<engine::KeyCode>(static_cast<int>(engine::KeyCode::A) + (key - SDLK_a));
    return std::nullopt;
}

// More lenient than a press, which must land on the picture: a held touch that slides onto the
// bars is clamped to the picture. Beyond the window's edge by more than the margin there is no
// position, and Move then lifts the touch.
std::optional<engine::Vector2> WindowInput::HeldAt(float windowX, float windowY) const {
    const float edge = Letterbox::kEdge;
    if (windowX < -edge || windowY < -edge || windowX > static_cast<float>(windowWidth_) + edge ||
        windowY > static_cast<float>(windowHeight_) + edge)
        return std::nullopt;
    return box_.ToScreenClamped(windowX, windowY);
}

void WindowInput::Press(TouchKey key, std::optional<engine::Vector2> at) {
    // A press off the picture leaves no entry, so later moves and the release of that finger do
    // nothing either.
    if (touches_.count(key) || !at) return;
    // Finds the lowest free number: with 0 and 2 held, the new touch gets 1.
    int finger = 0;
    while (std::any_of(touches_.begin(), touches_.end(), [finger](const auto& t) { return t.second == finger; }))
        ++finger;
    touches_[key] = finger;
    engine::Input::TouchBegin(finger, *at);
}

void WindowInput::Move(TouchKey key, std::optional<engine::Vector2> at) {
    auto it = touches_.find(key);
    if (it == touches_.end()) return;
    if (!at) return Lift(key);
    engine::Input::TouchMove(it->second, *at);
}

void WindowInput::Lift(TouchKey key) {
    auto it = touches_.find(key);
    if (it == touches_.end()) return;
    engine::Input::TouchEnd(it->second);
    touches_.erase(it);
}

void WindowInput::Finger(const SDL_TouchFingerEvent& finger, Uint32 type) {
    const TouchKey key{finger.touchId, finger.fingerId};
    // SDL gives finger positions as fractions of the window: 0.5 in a width of 1280 is 640.
    const float x = finger.x * static_cast<float>(windowWidth_), y = finger.y * static_cast<float>(windowHeight_);
    const std::optional<engine::Vector2> mapped = type == SDL_FINGERDOWN ? box_.ToScreen(x, y) : HeldAt(x, y);
    const std::optional<engine::Vector2> at = script_ ? script_->Landing(finger, mapped) : mapped;
    if (type == SDL_FINGERDOWN) return Press(key, at);
    // A release also moves first, so that the touch ends where the finger left. If that move
    // already lifted it, the Lift below finds nothing.
    Move(key, at);
    if (type != SDL_FINGERUP) return;
    Lift(key);
    if (script_) script_->Lifted(finger);
}

void WindowInput::Key(const SDL_KeyboardEvent& event) {
    const std::optional<engine::KeyCode> key = KeyOf(event.keysym.sym);
    if (!key || event.repeat) return;
    // Insert and erase report whether the state changed, so a key up whose key was already let go
    // by LiftAll sends nothing.
    if (event.type == SDL_KEYDOWN && keys_.insert(*key).second) engine::Input::KeyDown(*key);
    if (event.type == SDL_KEYUP && keys_.erase(*key)) engine::Input::KeyUp(*key);
}

void WindowInput::Handle(const SDL_Event& event) {
    const TouchKey mouse{SDL_MOUSE_TOUCHID, 0};
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (!FromMouse(event.button.which) || event.button.button != SDL_BUTTON_LEFT) return;
            const float x = static_cast<float>(event.button.x), y = static_cast<float>(event.button.y);
            if (event.type == SDL_MOUSEBUTTONDOWN) return Press(mouse, box_.ToScreen(x, y));
            Move(mouse, HeldAt(x, y));
            return Lift(mouse);
        }
        case SDL_MOUSEMOTION:
            if (!FromMouse(event.motion.which)) return;
            return Move(mouse, HeldAt(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return Finger(event.tfinger, event.type);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return Key(event.key);
        case SDL_WINDOWEVENT:
            // Without mouse capture, a release outside the window may never arrive, so leaving
            // counts as letting go.
            if (event.window.event == SDL_WINDOWEVENT_LEAVE) Lift(mouse);
            return;
        default: return;
    }
}

void WindowInput::LiftAll() {
    for (const auto& [key, finger] : touches_) engine::Input::TouchEnd(finger);
    touches_.clear();
    for (engine::KeyCode key : keys_) engine::Input::KeyUp(key);
    keys_.clear();
}

}  // namespace window
