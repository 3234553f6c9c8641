#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/ObjectPoint.h"
#include "engine/math/Vector.h"

namespace engine {

class InputDevice;

// A gesture played over the engine's frames, timed on the real (unscaled) clock so that a paused game
// still receives it. Steps run in order; instant steps (press, move, release, keys) of one frame are seen
// together in that frame. Built with the chained calls and handed to `Input::Play`:
//   Input::Play(InputScript().Tap({100, 200}).Wait(0.5f).Drag({100, 200}, {400, 200}, 0.3f));
class InputScript {
public:
    InputScript& Press(Vector2 point, int finger = 0);
    InputScript& Move(Vector2 point, int finger = 0);
    // One move per frame along the straight line from where the finger is; the last frame reaches `point`.
    InputScript& MoveTo(Vector2 point, float seconds, int finger = 0);
    InputScript& Release(int finger = 0);
    InputScript& Wait(float seconds);
    InputScript& NextFrame();

    // Press, then lift in the next frame.
    InputScript& Tap(Vector2 point, int finger = 0);
    // Press at `from`, glide to `to` over `seconds`, lift in the frame after arriving.
    InputScript& Drag(Vector2 from, Vector2 to, float seconds, int finger = 0);
    // Fingers 0 and 1 on a horizontal line through `center`, `fromDistance` apart, move to `toDistance`.
    InputScript& Pinch(Vector2 center, float fromDistance, float toDistance, float seconds);

    // The same aimed at objects: the screen point of an object found by path (GameObject::Find) when the
    // step is due, its centre (the centre of a user-interface rectangle or the position of another object)
    // or a point of its rectangle (ObjectPoint). A missing object is logged, noted in the device (see
    // Input::TakeMissedAims) and its step skipped (with the release of a skipped press). A point, at an
    // object or given, that lies off the screen, where no finger of a real screen lands, is noted too (the
    // simulated device plays it all the same).
    InputScript& PressObject(ObjectPoint at, int finger = 0);
    InputScript& MoveToObject(ObjectPoint at, float seconds, int finger = 0);
    InputScript& TapObject(ObjectPoint at, int finger = 0);
    InputScript& DragObject(ObjectPoint from, ObjectPoint to, float seconds, int finger = 0);
    // A pinch on the horizontal line through an object's point where it shows when the fingers go down.
    InputScript& PinchObject(ObjectPoint center, float fromDistance, float toDistance, float seconds);
    // The key goes down, and up in the next frame.
    InputScript& Key(KeyCode key);

    bool done() const { return at_ >= steps_.size(); }

    // Injects this frame's events into the device; true once every step has run.
    bool Advance(double now, InputDevice& device);

private:
    enum class Kind { Press, Move, Glide, Release, Wait, NextFrame, KeyDown, KeyUp };
    // A finger and where it goes: a screen point, or, when `object` is set, that far from a point of it.
    struct Target {
        int finger = 0;
        Vector2 point;
        std::optional<ObjectPoint> object;
    };
    struct Step {
        Kind kind;
        std::vector<Target> fingers = {};  // for a glide, the end points
        float seconds = 0;
        KeyCode key = KeyCode::None;
    };
    enum class Outcome { Pending, Done, DoneForThisFrame };

    InputScript& Add(Step step);
    Outcome Run(Step& step, double now, bool first, InputDevice& device);
    InputScript& AddPinch(Target center, float fromDistance, float toDistance, float seconds);
    static bool Resolve(const Target& target, Vector2& point, InputDevice& device);

    std::vector<Step> steps_;
    size_t at_ = 0;
    bool started_ = false;
    double startTime_ = 0;
    std::vector<Vector2> glideFrom_, glideTo_;
    std::vector<int> skippedFingers_;  // fingers whose press was skipped; their release is dropped too
};

}  // namespace engine
