/*
 * Plays a script's touches and keys as SDL events and remembers, for each finger event, the exact
 * screen point it was made from. EventsOf fills that record, Landing looks it up when the event is
 * read back, and Lifted clears it for a finger. For one touch the calls have to come in that
 * order.
 */
#include "window/ScriptEvents.h"

#include <optional>

namespace window {

namespace {
using Kind = engine::InputDevice::EventKind;

// Letters map by their distance from A, so Q, 16 further on, becomes SDLK_a + 16, which is SDLK_q.
// Other keys except Escape give nothing.
std::optional<SDL_Keycode> SdlKeyOf(engine::KeyCode key) {
    if (key == engine::KeyCode::Escape) return SDLK_ESCAPE;
    const int letter = static_cast<int>(key) - static_cast<int>(engine::KeyCode::A);
    if (letter >= 0 && letter < 26) return SDLK_a + letter;
    return std::nullopt;
}
}  // namespace

std::vector<SDL_Event> ScriptEvents::EventsOf(const std::vector<engine::InputDevice::Pending>& input,
                                              const Letterbox& box, int windowWidth, int windowHeight,
                                              Uint32 windowId) {
    std::vector<SDL_Event> events;
    for (const engine::InputDevice::Pending& pending : input) {
        SDL_Event event{};
        switch (pending.kind) {
            case Kind::TouchBegin:
            case Kind::TouchMove:
            case Kind::TouchEnd:
            case Kind::TouchCancel: {
                event.type = pending.kind == Kind::TouchBegin  ? SDL_FINGERDOWN
                             : pending.kind == Kind::TouchMove ? SDL_FINGERMOTION
                                                               : SDL_FINGERUP;
                const bool lift = pending.kind == Kind::TouchEnd || pending.kind == Kind::TouchCancel;
                // A lift's own position is ignored; the finger goes up where it was last sent.
                const engine::Vector2 screen = lift ? lastAt_[pending.id] : pending.position;
                if (lift)
                    lastAt_.erase(pending.id);
                else
                    lastAt_[pending.id] = screen;
                const engine::Vector2 at = box.ToWindow(screen);
                event.tfinger.touchId = kScriptTouch;
                event.tfinger.fingerId = pending.id;
                // SDL gives finger positions as fractions of the window. Screen point (1536, 768)
                // of a 2048 x 1536 screen in a 1280 x 720 window is window point (880, 360), sent
                // as (0.6875, 0.5).
                event.tfinger.x = at.x / static_cast<float>(windowWidth);
                event.tfinger.y = at.y / static_cast<float>(windowHeight);
                event.tfinger.pressure = 1.0f;
                event.tfinger.windowID = windowId;
                // The key holds the very floats the event carries, so Landing can find it by exact
                // comparison; recomputing them another way could miss the entry.
                aims_[{event.tfinger.fingerId, event.tfinger.x, event.tfinger.y}] = screen;
                break;
            }
            case Kind::KeyDown:
            case Kind::KeyUp: {
                const std::optional<SDL_Keycode> key = SdlKeyOf(static_cast<engine::KeyCode>(pending.id));
                // Continues the outer loop, so a key without an SDL counterpart sends no event at
                // all.
                if (!key) continue;
                event.type = pending.kind == Kind::KeyDown ? SDL_KEYDOWN : SDL_KEYUP;
                event.key.state = pending.kind == Kind::KeyDown ? SDL_PRESSED : SDL_RELEASED;
                event.key.keysym.sym = *key;
                event.key.keysym.scancode = SDL_GetScancodeFromKey(*key);
                event.key.windowID = windowId;
                break;
            }
            default: continue;  // scripts play touches and keys only
        }
        events.push_back(event);
    }
    return events;
}

std::optional<engine::Vector2> ScriptEvents::Landing(const SDL_TouchFingerEvent& finger,
                                                     std::optional<engine::Vector2> mapped) const {
    if (finger.touchId != kScriptTouch || !mapped) return mapped;
    const auto aim = aims_.find({finger.fingerId, finger.x, finger.y});
    // The recorded point replaces the mapped one only if the two nearly agree, so a wrong
    // letterbox is not hidden by the record.
    if (aim == aims_.end() || engine::Vector2::Distance(aim->second, *mapped) > kRounding) return mapped;
    return aim->second;
}

void ScriptEvents::Lifted(const SDL_TouchFingerEvent& finger) {
    if (finger.touchId != kScriptTouch) return;
    // Drops every point recorded for the finger, the lift's included, so the lift must go through
    // Landing first. Without this the record would grow with each move.
    std::erase_if(aims_, [&finger](const auto& aim) { return std::get<0>(aim.first) == finger.fingerId; });
}

}  // namespace window
