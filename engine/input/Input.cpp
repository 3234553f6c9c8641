/*
 * Answers questions about input and takes in simulated input, keeping no state of its own: each
 * call goes to the InputDevice of the current EventSystemModule. Queries read what the device
 * worked out in its last input phase, so two reads between phases agree. Injections and gestures
 * travel the other way: raw events are queued, gestures become an InputScript handed to Play, and
 * neither shows in a query until the device's AdvanceFrame has run.
 */
#include "engine/input/Input.h"

#include <cctype>

#include "engine/input/InputDevice.h"
#include "engine/input/InputScript.h"
#include "engine/platform/Debug.h"
#include "engine/ui/EventSystemModule.h"

namespace engine {

namespace {
// Asked for on each call and not stored, so calls follow whichever module is current.
InputDevice& Device() { return EventSystemModule::Current().device(); }
using Kind = InputDevice::EventKind;
constexpr float kPixelsPerAxisUnit = 10.0f;
}  // namespace

// Only "escape" in lower case matches as a word; "Escape" has more than one character and falls
// through to nothing.
std::optional<KeyCode> KeyCodeNamed(std::string_view name) {
    if (name == "escape") return KeyCode::Escape;
    // The cast to unsigned char matters: isalpha and tolower are undefined for negative char
    // values.
    if (name.size() != 1 || !std::isalpha(static_cast<unsigned char>(name[0]))) return std::nullopt;
    // Relies on A to Z being consecutive in KeyCode: "C" becomes 'c', letter is 2, and A + 2 is
    // KeyCode::C.
    const int letter = std::tolower(static_cast<unsigned char>(name[0])) - 'a';
    return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + letter);
}

std::string ToString(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began: return "Began";
        case TouchPhase::Moved: return "Moved";
        case TouchPhase::Stationary: return "Stationary";
        case TouchPhase::Ended: return "Ended";
        case TouchPhase::Canceled: return "Canceled";
    }
    // Reached only by a value cast from outside the enumeration.
    return "?";
}

int Input::touchCount() { return static_cast<int>(Device().touches().size()); }

Touch Input::GetTouch(int index) {
    const std::vector<Touch>& all = Device().touches();
    if (index < 0 || index >= static_cast<int>(all.size())) {
        Debug::LogError(Concat("Input.GetTouch: index ", index, " is out of bounds (", all.size(), " touches)"));
        return Touch{};
    }
    return all[index];
}

std::vector<Touch> Input::touches() { return Device().touches(); }

// Touches count for button 0 alone. A button number outside the device's range reads false, since
// the device checks it before indexing.
bool Input::GetMouseButton(int button) {
    const InputDevice& d = Device();
    return d.mouseHeld(button) || (button == 0 && d.touchHeld());
}

bool Input::GetMouseButtonDown(int button) {
    const InputDevice& d = Device();
    return d.mouseWentDown(button) || (button == 0 && d.touchWentDown());
}

bool Input::GetMouseButtonUp(int button) {
    const InputDevice& d = Device();
    return d.mouseWentUp(button) || (button == 0 && d.touchWentUp());
}

Vector3 Input::mousePosition() { return Vector3(Device().mousePosition()); }

bool Input::GetKey(KeyCode key) { return Device().keyHeld(key); }
bool Input::GetKeyDown(KeyCode key) { return Device().keyWentDown(key); }
bool Input::GetKeyUp(KeyCode key) { return Device().keyWentUp(key); }

float Input::GetAxis(std::string_view axisName) {
    const Vector2 moved = Device().pointerMovement();
    // A movement of 25 pixels to the right reads 2.5; to the left, -2.5.
    if (axisName == "Mouse X") return moved.x / kPixelsPerAxisUnit;
    if (axisName == "Mouse Y") return moved.y / kPixelsPerAxisUnit;
    Debug::LogError(Concat("Input.GetAxis: no axis \"", axisName, "\""));
    return 0;
}

bool Input::multiTouchEnabled() { return Device().multiTouchEnabled; }
void Input::SetMultiTouchEnabled(bool on) { Device().multiTouchEnabled = on; }

// The injections share one event form: its id carries the finger, mouse button or key code,
// depending on the kind.
void Input::TouchBegin(int finger, Vector2 position) { Device().Queue(Kind::TouchBegin, finger, position); }
void Input::TouchMove(int finger, Vector2 position) { Device().Queue(Kind::TouchMove, finger, position); }
void Input::TouchEnd(int finger) { Device().Queue(Kind::TouchEnd, finger); }
void Input::TouchCancel(int finger) { Device().Queue(Kind::TouchCancel, finger); }
void Input::MouseDown(Vector2 position, int button) { Device().Queue(Kind::MouseDown, button, position); }
void Input::MouseUp(Vector2 position, int button) { Device().Queue(Kind::MouseUp, button, position); }
// The id 0 is a filler, as neither the channel nor the handling of a move looks at it.
void Input::MouseMove(Vector2 position) { Device().Queue(Kind::MouseMove, 0, position); }
void Input::KeyDown(KeyCode key) { Device().Queue(Kind::KeyDown, static_cast<int>(key)); }
void Input::KeyUp(KeyCode key) { Device().Queue(Kind::KeyUp, static_cast<int>(key)); }

// Scripts are appended behind those still playing, so two Tap calls in a row give two taps one
// after the other.
void Input::Play(InputScript script) { Device().Play(std::move(script)); }
void Input::Tap(Vector2 point) { Play(InputScript().Tap(point)); }
void Input::Drag(Vector2 from, Vector2 to, float seconds) { Play(InputScript().Drag(from, to, seconds)); }
void Input::TapObject(std::string path) { Play(InputScript().TapObject(std::move(path))); }
bool Input::isPlaying() { return Device().playing(); }
std::vector<std::string> Input::TakeMissedAims() { return Device().TakeMissedAims(); }

}  // namespace engine
