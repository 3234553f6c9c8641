#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/platform/Screen.h"

namespace engine {

class InputScript;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen as a frame sees it. Positions are screen pixels, origin bottom-left.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;  // movement since the previous frame
    float deltaTime = 0;    // seconds since the previous frame (0 in the frame it began)
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

// Escape is the back key of a phone. The letters follow one another from A to Z.
enum class KeyCode {
    None,
    Escape,
    Return,
    Space,
    Backspace,
    Tab,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    Menu,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z
};

// The key a script names: "escape", or one letter "a".."z" (either case); nothing for any other name.
std::optional<KeyCode> KeyCodeNamed(std::string_view name);

std::string ToString(TouchPhase phase);

// The input of the current run. States change only in the engine's input phase: what is injected between
// two frames becomes visible in the next frame, and a phase that was reached is shown for one frame at
// least (a touch that begins and ends between two frames shows Began in one frame and Ended in the next).
class Input {
public:
    static int touchCount();
    // An index outside 0..touchCount-1 is logged and gives a default touch.
    static Touch GetTouch(int index);
    static std::vector<Touch> touches();

    // Button 0 is the left mouse button; the touches drive it as well, as on a phone: it is held while a
    // finger touches the screen, and the mouse position follows the first touch.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    // The movement axes "Mouse X" and "Mouse Y": how far the first touch, or else the mouse, moved since the
    // previous frame, in units of 10 screen pixels (right and up positive). Any other axis name is logged
    // and reads 0.
    static float GetAxis(std::string_view axisName);

    // With multi-touch off, a finger that lands while another one touches is ignored for its whole life.
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool on);

    static DeviceOrientation deviceOrientation() { return Screen::deviceOrientation(); }

    // Raw injection, for tests and the runner.
    static void TouchBegin(int finger, Vector2 position);
    static void TouchMove(int finger, Vector2 position);
    static void TouchEnd(int finger);
    static void TouchCancel(int finger);
    static void MouseDown(Vector2 position, int button = 0);
    static void MouseUp(Vector2 position, int button = 0);
    static void MouseMove(Vector2 position);
    static void KeyDown(KeyCode key);
    static void KeyUp(KeyCode key);

    // Gestures played over the coming frames (see InputScript); scripts play one after another.
    static void Play(InputScript script);
    static void Tap(Vector2 point);
    static void Drag(Vector2 from, Vector2 to, float seconds);
    static void TapObject(std::string path);
    // True while a played script has steps left.
    static bool isPlaying();
    // What played scripts could not aim at since the last call: an object path with no active object, or a
    // point off the screen (see InputDevice::NoteMissedAim).
    static std::vector<std::string> TakeMissedAims();
};

}  // namespace engine
