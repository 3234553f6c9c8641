#pragma once

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputScript.h"

namespace engine {

// The simulated touch screen, mouse and keys of one run. Injected events wait in a queue until the next
// input phase, which applies them in order; an event that would hide a phase of the current frame (a touch
// ending in the frame it began, a key released in the frame it went down) waits for the next frame, and
// so do the later events of the same finger, button or key.
class InputDevice {
public:
    enum class EventKind {
        TouchBegin,
        TouchMove,
        TouchEnd,
        TouchCancel,
        MouseDown,
        MouseUp,
        MouseMove,
        KeyDown,
        KeyUp
    };
    static constexpr int kMouseButtons = 3;
    // An injected event waiting for the input phase.
    struct Pending {
        EventKind kind;
        int id;
        Vector2 position;
    };

    void Queue(EventKind kind, int id, Vector2 position = {});
    // When set, the events that played scripts make in a frame go here instead of into the queue: a front
    // end that plays scripts through its own input path (the window, as window events) injects them its
    // own way, and what it queues meanwhile is applied in the same input phase.
    std::function<void(std::vector<Pending>)> scriptRoute;
    void Play(InputScript script) { scripts_.push_back(std::move(script)); }
    bool playing() const { return !scripts_.empty(); }
    // What played gestures could not aim at since the last take: "no active object \"path\"", or a point
    // off the screen (see InputScript).
    void NoteMissedAim(std::string problem) { missedAims_.push_back(std::move(problem)); }
    std::vector<std::string> TakeMissedAims() { return std::exchange(missedAims_, {}); }

    // The start of a frame's input phase: `now` is the run's real time in seconds, `dt` the frame's.
    void AdvanceFrame(double now, float dt);

    const std::vector<Touch>& touches() const { return touches_; }

    // The mouse buttons as injected (without the touches).
    bool mouseHeld(int button) const { return Valid(button) && mouse_[button].held; }
    bool mouseWentDown(int button) const { return Valid(button) && mouse_[button].down; }
    bool mouseWentUp(int button) const { return Valid(button) && mouse_[button].up; }
    // The injected mouse position, or the first touch's while fingers touch (kept after they lift).
    Vector2 mousePosition() const { return mousePosition_; }
    // How far the first touch, or else the mouse, moved in this frame (screen pixels).
    Vector2 pointerMovement() const { return pointerMovement_; }
    // True once a mouse event was injected: the mouse is then a pointer of its own.
    bool mouseUsed() const { return mouseUsed_; }

    // Button 0 as the touches drive it: held while any finger touches.
    bool touchHeld() const { return touchHeld_; }
    bool touchWentDown() const { return touchHeld_ && !touchHeldBefore_; }
    bool touchWentUp() const { return !touchHeld_ && touchHeldBefore_; }

    bool keyHeld(KeyCode key) const { return keysHeld_.count(key) > 0; }
    bool keyWentDown(KeyCode key) const { return keysDown_.count(key) > 0; }
    bool keyWentUp(KeyCode key) const { return keysUp_.count(key) > 0; }

    bool multiTouchEnabled = true;

    // Where a finger was last sent (for gestures that glide from it).
    std::optional<Vector2> InjectedPosition(int finger) const;

private:
    struct MouseButton {
        bool held = false, down = false, up = false;
    };
    struct LastTap {
        double time = -1;
        Vector2 position;
        int count = 0;
    };

    static bool Valid(int button) { return button >= 0 && button < kMouseButtons; }
    // Applies one event; false when it has to wait for the next frame.
    bool Apply(const Pending& event, double now, float dt);
    bool ApplyTouch(const Pending& event, double now, float dt);
    bool ApplyMouse(const Pending& event);
    bool ApplyKey(const Pending& event);
    Touch* FindTouch(int finger);
    // Which queue entries conflict with one another: one channel per finger, mouse button and key.
    static long Channel(const Pending& event);

    std::deque<Pending> queue_;
    std::deque<InputScript> scripts_;
    std::vector<std::string> missedAims_;
    std::map<int, Vector2> injected_;

    std::vector<Touch> touches_;
    std::set<int> begunThisFrame_;
    std::set<int> ignoredFingers_;
    LastTap lastTap_;
    bool touchHeld_ = false, touchHeldBefore_ = false;

    std::array<MouseButton, kMouseButtons> mouse_{};
    Vector2 mousePosition_;
    Vector2 pointerMovement_;
    bool mouseUsed_ = false;

    std::set<KeyCode> keysHeld_, keysDown_, keysUp_;
};

}  // namespace engine
