/*
 * Builds gestures as a list of steps and plays them over frames. The builder methods append steps
 * through Add and return the script, so larger gestures are chains of smaller ones. During play,
 * InputDevice calls Advance once per frame; it runs steps from the current one on until one needs
 * a later frame, and Run turns each step into events on the device's queue. Object targets are
 * looked up when their step runs, not when the script is built, so an object need not exist until
 * then.
 */
#include "engine/input/InputScript.h"

#include <algorithm>

#include "engine/input/InputDevice.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Screen.h"

namespace engine {

namespace {
// The clock counts whole microseconds; allow for their rounding into decimal seconds.
bool Elapsed(double elapsed, double seconds) { return elapsed + 1e-6 >= seconds; }
// How far beyond the screen's edge, in pixels, a point still counts as on it.
constexpr float kEdge = 1.0f / 64.0f;
}  // namespace

InputScript& InputScript::Add(Step step) {
    steps_.push_back(std::move(step));
    return *this;
}

InputScript& InputScript::Press(Vector2 point, int finger) { return Add({Kind::Press, {{finger, point, {}}}}); }
InputScript& InputScript::Move(Vector2 point, int finger) { return Add({Kind::Move, {{finger, point, {}}}}); }
InputScript& InputScript::MoveTo(Vector2 point, float seconds, int finger) {
    return Add({Kind::Glide, {{finger, point, {}}}, seconds});
}
InputScript& InputScript::Release(int finger) { return Add({Kind::Release, {{finger, {}, {}}}}); }
InputScript& InputScript::Wait(float seconds) { return Add({Kind::Wait, {}, seconds}); }
InputScript& InputScript::NextFrame() { return Add({Kind::NextFrame}); }

// Waiting a frame between press and release lets the touch be seen as held before the end is sent.
InputScript& InputScript::Tap(Vector2 point, int finger) { return Press(point, finger).NextFrame().Release(finger); }

InputScript& InputScript::Drag(Vector2 from, Vector2 to, float seconds, int finger) {
    return Press(from, finger).NextFrame().MoveTo(to, seconds, finger).Release(finger);
}

InputScript& InputScript::Pinch(Vector2 center, float fromDistance, float toDistance, float seconds) {
    return AddPinch({0, center, {}}, fromDistance, toDistance, seconds);
}

InputScript& InputScript::PinchObject(ObjectPoint center, float fromDistance, float toDistance, float seconds) {
    return AddPinch({0, {}, std::move(center)}, fromDistance, toDistance, seconds);
}

// For an object target, center.point is an offset from the object, so the same arithmetic serves
// both kinds. With the center at (100, 50) and a distance of 40, finger 0 is at (80, 50) and
// finger 1 at (120, 50).
InputScript& InputScript::AddPinch(Target center, float fromDistance, float toDistance, float seconds) {
    const auto fingers = [&center](float distance) {
        const Vector2 half{distance / 2, 0};
        return std::vector<Target>{{0, center.point - half, center.object}, {1, center.point + half, center.object}};
    };
    Add({Kind::Press, fingers(fromDistance)}).NextFrame();
    // Both fingers share one step, so they move in the same frames and over the same time.
    Add({Kind::Glide, fingers(toDistance), seconds});
    return Add({Kind::Release, {{0, {}, {}}, {1, {}, {}}}});
}

InputScript& InputScript::PressObject(ObjectPoint at, int finger) {
    return Add({Kind::Press, {{finger, {}, std::move(at)}}});
}
InputScript& InputScript::MoveToObject(ObjectPoint at, float seconds, int finger) {
    return Add({Kind::Glide, {{finger, {}, std::move(at)}}, seconds});
}
InputScript& InputScript::TapObject(ObjectPoint at, int finger) {
    return PressObject(std::move(at), finger).NextFrame().Release(finger);
}
InputScript& InputScript::DragObject(ObjectPoint from, ObjectPoint to, float seconds, int finger) {
    return PressObject(std::move(from), finger)
        .NextFrame()
        .MoveToObject(std::move(to), seconds, finger)
        .Release(finger);
}

// The frame between the two steps leaves the key held from one frame into the next.
InputScript& InputScript::Key(KeyCode key) {
    Step down{Kind::KeyDown};
    down.key = key;
    Step up{Kind::KeyUp};
    up.key = key;
    return Add(down).NextFrame().Add(up);
}

// Returns false only when the object can't be found, and then leaves the point unset. A point off
// the screen is noted as a missed aim but still returned, so its event is sent all the same.
bool InputScript::Resolve(const Target& target, Vector2& point, InputDevice& device) {
    if (!target.object) {
        point = target.point;
    } else if (const std::optional<Vector2> shown = ScreenPointOf(*target.object)) {
        point = *shown + target.point;
    } else {
        Debug::LogError(Concat("Input script: no active object \"", target.object->path, "\" to aim at"));
        device.NoteMissedAim(Concat("no active object \"", target.object->path, "\""));
        return false;
    }
    // The screen's edges are on it, with float rounding to spare.
    const float width = static_cast<float>(Screen::width()), height = static_cast<float>(Screen::height());
    // With a width of 100, x = 100.01 still counts as on the screen, while 100.02 is beyond the
    // 1/64 pixel allowed.
    if (point.x < -kEdge || point.y < -kEdge || point.x > width + kEdge || point.y > height + kEdge) {
        const std::string aim = target.object ? Concat("\"", target.object->path, "\" at ") : std::string();
        device.NoteMissedAim(Concat(aim, "(", point.x, ", ", point.y, ") is off the ", Screen::width(), " x ",
                                    Screen::height(), " screen"));
    }
    return true;
}

bool InputScript::Advance(double now, InputDevice& device) {
    // Steps that finish at once run on in the same frame, so a release and a following press can
    // be queued together; the device then spreads them over frames.
    while (at_ < steps_.size()) {
        const bool first = !started_;
        // The start time is taken when a step is first run, so waits and glides count from there
        // and not from the start of the script.
        if (first) {
            started_ = true;
            startTime_ = now;
        }
        const Outcome outcome = Run(steps_[at_], now, first, device);
        // The step stays current with started_ set, so the next frame continues it instead of
        // starting it over.
        if (outcome == Outcome::Pending) return false;
        ++at_;
        started_ = false;
        // Ends this frame's turn although the step is complete. After a glide this keeps a
        // following release out of the frame that shows the last movement.
        if (outcome == Outcome::DoneForThisFrame) break;
    }
    return done();
}

InputScript::Outcome InputScript::Run(Step& step, double now, bool first, InputDevice& device) {
    using Event = InputDevice::EventKind;
    switch (step.kind) {
        case Kind::Press:
        case Kind::Move:
            // Each finger is resolved on its own: one that misses its object doesn't stop the
            // others. A finger whose press was skipped is remembered, so that its release can be
            // dropped as well.
            for (const Target& target : step.fingers) {
                Vector2 point;
                if (Resolve(target, point, device))
                    device.Queue(step.kind == Kind::Press ? Event::TouchBegin : Event::TouchMove, target.finger, point);
                else if (step.kind == Kind::Press)
                    skippedFingers_.push_back(target.finger);
            }
            return Outcome::Done;
        case Kind::Release:
            for (const Target& target : step.fingers) {
                // One entry is removed per release, pairing it with one skipped press; a later
                // press and release of the same finger work normally.
                auto skipped = std::find(skippedFingers_.begin(), skippedFingers_.end(), target.finger);
                if (skipped != skippedFingers_.end()) {
                    skippedFingers_.erase(skipped);
                    continue;
                }
                device.Queue(Event::TouchEnd, target.finger);
            }
            return Outcome::Done;
        case Kind::Glide: {
            // Start and end points are fixed in the first frame, so an object that moves during
            // the glide isn't followed.
            if (first) {
                glideFrom_.clear();
                glideTo_.clear();
                for (const Target& target : step.fingers) {
                    Vector2 to;
                    // One target that can't be found ends the whole step before any finger has
                    // moved.
                    if (!Resolve(target, to, device)) return Outcome::Done;
                    glideTo_.push_back(to);
                    // A finger with no known position takes the target as its start and so stays
                    // there for the whole glide.
                    glideFrom_.push_back(device.InjectedPosition(target.finger).value_or(to));
                }
            }
            const double elapsed = now - startTime_;
            const bool arrived = Elapsed(elapsed, step.seconds);
            // A length of 0 counts as arrived at once, so the division never sees it. In a glide
            // of 0.5 s, 0.1 s after the start gives u = 0.2, a fifth of the way; the last frame
            // uses exactly 1 and lands on the target.
            const float u = arrived ? 1.0f : static_cast<float>(elapsed / step.seconds);
            for (size_t i = 0; i < step.fingers.size(); ++i)
                device.Queue(Event::TouchMove, step.fingers[i].finger, Vector2::Lerp(glideFrom_[i], glideTo_[i], u));
            return arrived ? Outcome::DoneForThisFrame : Outcome::Pending;
        }
        // When the time is up the next step runs in this same frame. A wait of 0 takes no frame at
        // all.
        case Kind::Wait: return Elapsed(now - startTime_, step.seconds) ? Outcome::Done : Outcome::Pending;
        // Pending on its first run and done on its second, which comes one frame later whatever
        // the clock says.
        case Kind::NextFrame: return first ? Outcome::Pending : Outcome::Done;
        case Kind::KeyDown:
        case Kind::KeyUp:
            device.Queue(step.kind == Kind::KeyDown ? Event::KeyDown : Event::KeyUp, static_cast<int>(step.key));
            return Outcome::Done;
    }
    return Outcome::Done;
}

}  // namespace engine
