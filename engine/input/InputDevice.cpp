/*
 * Turns queued events into the touch, mouse and key state that one frame sees. AdvanceFrame first
 * lets the front script queue its events, then clears what belonged to the previous frame, then
 * applies the queue in order. Each Apply method returns false when its event would overwrite a
 * phase this frame still has to show; that event and the later ones of its channel stay queued.
 * Held states last across frames, while the down, up and begun marks live for one frame.
 */
#include "engine/input/InputDevice.h"

#include <algorithm>

#include "engine/platform/Debug.h"

namespace engine {

namespace {
// Two taps count as one multi-tap when the second lands this soon and this near after the first lifts.
constexpr double kMultiTapSeconds = 0.5;
constexpr float kMultiTapPixels = 40.0f;

// A finished touch stays in the list until the next AdvanceFrame, so code that looks for fingers
// still down has to test for it.
bool Finished(const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; }
}  // namespace

// The finger's position is noted when the event is queued, not when it is applied, so a glide that
// starts before the press was applied still finds where it begins.
void InputDevice::Queue(EventKind kind, int id, Vector2 position) {
    queue_.push_back({kind, id, position});
    if (kind == EventKind::TouchBegin || kind == EventKind::TouchMove) injected_[id] = position;
}

std::optional<Vector2> InputDevice::InjectedPosition(int finger) const {
    auto it = injected_.find(finger);
    if (it == injected_.end()) return std::nullopt;
    return it->second;
}

// The pointer goes into touches_ and is good only until that vector changes.
Touch* InputDevice::FindTouch(int finger) {
    auto it = std::find_if(touches_.begin(), touches_.end(), [finger](const Touch& t) { return t.fingerId == finger; });
    return it == touches_.end() ? nullptr : &*it;
}

// Fingers use their own id, buttons start at 1,000,000 and keys at 2,000,000, so finger ids from 0
// to 999,999 can't collide with them. Button 1 gives 1,000,001. Moves have a channel apart from
// the buttons, so a waiting button event doesn't hold them back.
long InputDevice::Channel(const Pending& event) {
    switch (event.kind) {
        case EventKind::TouchBegin:
        case EventKind::TouchMove:
        case EventKind::TouchEnd:
        case EventKind::TouchCancel: return event.id;
        case EventKind::MouseDown:
        case EventKind::MouseUp: return 1'000'000L + event.id;
        case EventKind::MouseMove: return 1'100'000L;
        case EventKind::KeyDown:
        case EventKind::KeyUp: return 2'000'000L + event.id;
    }
    return 0;
}

void InputDevice::AdvanceFrame(double now, float dt) {
    // Runs before the queue is applied, so what a script queues takes effect in this same phase.
    // Only the front script advances; the one behind it starts in the next frame at the earliest.
    if (!scripts_.empty()) {
        const size_t before = queue_.size();
        if (scripts_.front().Advance(now, *this)) scripts_.pop_front();
        if (scriptRoute && queue_.size() > before) {
            std::vector<Pending> scripted(queue_.begin() + static_cast<std::ptrdiff_t>(before), queue_.end());
            // The scripted events are cut off before the route is called; cutting afterwards would
            // also drop whatever the route itself queues.
            queue_.resize(before);
            scriptRoute(std::move(scripted));
        }
    }
    const Vector2 mouseBefore = mousePosition_;

    // Touches that ended last frame have been shown for that frame and can go. The rest start out
    // as Stationary with no movement, and the events below may change that.
    std::erase_if(touches_, Finished);
    begunThisFrame_.clear();
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
        t.deltaTime = dt;
    }
    for (MouseButton& b : mouse_) b.down = b.up = false;
    keysDown_.clear();
    keysUp_.clear();

    std::deque<Pending> waiting;
    std::set<long> blocked;
    // Say finger 3 begins, ends and begins again between two frames. This frame applies the first
    // begin; the end has to wait and blocks channel 3, so the second begin waits too. The next
    // frame shows the end, and the one after it the second begin.
    for (const Pending& event : queue_) {
        const long channel = Channel(event);
        if (blocked.count(channel) || !Apply(event, now, dt)) {
            blocked.insert(channel);
            waiting.push_back(event);
        }
    }
    queue_ = std::move(waiting);

    touchHeldBefore_ = touchHeld_;
    touchHeld_ = std::any_of(touches_.begin(), touches_.end(), [](const Touch& t) { return !Finished(t); });
    // A touch that ended in this frame still counts here, so the pointer stays where the finger
    // lifted.
    if (!touches_.empty()) mousePosition_ = touches_.front().position;
    pointerMovement_ = touches_.empty() ? mousePosition_ - mouseBefore : touches_.front().deltaPosition;
}

bool InputDevice::Apply(const Pending& event, double now, float dt) {
    switch (event.kind) {
        case EventKind::TouchBegin:
        case EventKind::TouchMove:
        case EventKind::TouchEnd:
        case EventKind::TouchCancel: return ApplyTouch(event, now, dt);
        case EventKind::MouseDown:
        case EventKind::MouseUp:
        case EventKind::MouseMove: return ApplyMouse(event);
        case EventKind::KeyDown:
        case EventKind::KeyUp: return ApplyKey(event);
    }
    return true;
}

bool InputDevice::ApplyTouch(const Pending& event, double now, float /*dt*/) {
    const int finger = event.id;
    Touch* touch = FindTouch(finger);
    switch (event.kind) {
        case EventKind::TouchBegin: {
            ignoredFingers_.erase(finger);
            // The finger's previous touch is still showing its end, and a second entry with the
            // same id would make FindTouch ambiguous.
            if (touch && Finished(*touch)) return false;
            if (touch) {
                Debug::LogWarning(Concat("Input: finger ", finger, " went down while already down; taken as a move"));
                return ApplyTouch({EventKind::TouchMove, finger, event.position}, now, 0);
            }
            const bool othersDown =
                std::any_of(touches_.begin(), touches_.end(), [](const Touch& t) { return !Finished(t); });
            // Returning true consumes the event. The finger is remembered so that its moves and
            // its end are swallowed too, until it lifts or goes down anew.
            if (!multiTouchEnabled && othersDown) {
                ignoredFingers_.insert(finger);
                return true;
            }
            Touch t;
            t.fingerId = finger;
            t.position = event.position;
            t.phase = TouchPhase::Began;
            // A time of -1 means no touch has ended yet. If a tap with count 1 lifts at 1.0 s, a
            // press at 1.3 s within 40 pixels gets count 2; one at 1.6 s starts again at 1.
            const bool repeat = lastTap_.time >= 0 && now - lastTap_.time <= kMultiTapSeconds &&
                                Vector2::Distance(lastTap_.position, event.position) <= kMultiTapPixels;
            t.tapCount = repeat ? lastTap_.count + 1 : 1;
            touches_.push_back(t);
            begunThisFrame_.insert(finger);
            return true;
        }
        case EventKind::TouchMove:
            if (!touch || Finished(*touch) || ignoredFingers_.count(finger)) return true;
            // The phase has to stay Began for this frame, so a move just shifts the starting point
            // and adds no delta.
            if (begunThisFrame_.count(finger)) {
                touch->position = event.position;
                return true;
            }
            // Several moves in one frame add up: x going from 100 to 110 and then 125 gives a
            // delta of 25. Moving back to the start gives zero, and the touch reads as Stationary.
            touch->deltaPosition += event.position - touch->position;
            touch->position = event.position;
            touch->phase = touch->deltaPosition == Vector2::zero() ? TouchPhase::Stationary : TouchPhase::Moved;
            return true;
        case EventKind::TouchEnd:
        case EventKind::TouchCancel:
            if (ignoredFingers_.erase(finger) || !touch || Finished(*touch)) return true;
            // Ending it now would replace Began before a frame has shown it.
            if (begunThisFrame_.count(finger)) return false;
            touch->phase = event.kind == EventKind::TouchEnd ? TouchPhase::Ended : TouchPhase::Canceled;
            lastTap_ = {now, touch->position, touch->tapCount};
            injected_.erase(finger);
            return true;
        default: return true;
    }
}

bool InputDevice::ApplyMouse(const Pending& event) {
    mouseUsed_ = true;
    if (event.kind == EventKind::MouseMove) {
        mousePosition_ = event.position;
        return true;
    }
    // Checked before mouse_ is indexed; the event is consumed so it can't block its channel for
    // good.
    if (!Valid(event.id)) {
        Debug::LogWarning(Concat("Input: no mouse button ", event.id));
        return true;
    }
    MouseButton& b = mouse_[event.id];
    if (event.kind == EventKind::MouseDown) {
        if (b.held) return true;
        // The button went up in this frame; pressing it again now would show both edges at once.
        // The release below waits on down for the same reason.
        if (b.up) return false;
        b.held = b.down = true;
    } else {
        if (!b.held) return true;
        if (b.down) return false;
        b.held = false;
        b.up = true;
    }
    // Reached only when the button changed state, so a waiting or repeated event leaves the
    // pointer where it was.
    mousePosition_ = event.position;
    return true;
}

// Same rules as for mouse buttons: a repeated down or up is consumed without effect, and the
// opposite edge within one frame waits.
bool InputDevice::ApplyKey(const Pending& event) {
    const auto key = static_cast<KeyCode>(event.id);
    if (event.kind == EventKind::KeyDown) {
        if (keysHeld_.count(key)) return true;
        if (keysUp_.count(key)) return false;
        keysHeld_.insert(key);
        keysDown_.insert(key);
    } else {
        if (!keysHeld_.count(key)) return true;
        if (keysDown_.count(key)) return false;
        keysHeld_.erase(key);
        keysUp_.insert(key);
    }
    return true;
}

}  // namespace engine
