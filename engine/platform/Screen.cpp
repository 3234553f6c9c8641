/*
 * Holds the screen's size, density, orientation and sleep setting as plain stored values and works
 * out how the picture turns. Turn is the one place that changes the orientation, and it keeps
 * width and height in step. While auto-rotation is on, a change to the device orientation or to
 * one of the four permission flags runs AutoRotate, which picks the orientation and calls Turn.
 * Setting a definite orientation switches auto-rotation off.
 */
#include "engine/platform/Screen.h"

#include <cmath>
#include <optional>
#include <utility>

#include "engine/core/RunStatic.h"
#include "engine/platform/Debug.h"

namespace engine {

namespace {

// The initialisers are the start values. Reset assigns a fresh object, so a new field is reset
// without further code.
struct ScreenState {
    int width = 1920;
    int height = 1080;
    float dpi = 326.0f;
    // The orientation the picture is in; never AutoRotation.
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
    // Kept apart from the orientation, which names the side in use even while auto-rotating.
    bool autoRotation = false;
    bool autorotateToPortrait = true;
    bool autorotateToPortraitUpsideDown = true;
    bool autorotateToLandscapeLeft = true;
    bool autorotateToLandscapeRight = true;
    int sleepTimeout = SleepTimeout::SystemSetting;
    DeviceOrientation deviceOrientation = DeviceOrientation::LandscapeLeft;
};

ScreenState& State() {
    static ScreenState state;
    return state;
}

// Every run starts from the state at program start.
const bool resetEachRun = (RunReset::Register(&Screen::Reset), true);

bool IsPortrait(ScreenOrientation o) {
    return o == ScreenOrientation::Portrait || o == ScreenOrientation::PortraitUpsideDown;
}

// Turns the picture, and the screen's shape with it.
void Turn(ScreenState& s, ScreenOrientation orientation) {
    s.orientation = orientation;
    const bool portrait = IsPortrait(orientation);
    // Swaps only when the shape disagrees with the orientation: 1920 x 1080 becomes 1080 x 1920 on
    // turning to portrait, and turning on to upside-down portrait leaves it so. A square screen is
    // never swapped.
    if ((portrait && s.width > s.height) || (!portrait && s.width < s.height)) std::swap(s.width, s.height);
}

bool Allowed(const ScreenState& s, ScreenOrientation o) {
    switch (o) {
        case ScreenOrientation::Portrait: return s.autorotateToPortrait;
        case ScreenOrientation::PortraitUpsideDown: return s.autorotateToPortraitUpsideDown;
        case ScreenOrientation::LandscapeLeft: return s.autorotateToLandscapeLeft;
        case ScreenOrientation::LandscapeRight: return s.autorotateToLandscapeRight;
        // This is a mode and not a side the picture can take, so AutoRotate never settles on it.
        case ScreenOrientation::AutoRotation: return false;
    }
    return false;
}

std::optional<ScreenOrientation> HeldAs(DeviceOrientation device) {
    switch (device) {
        case DeviceOrientation::Portrait: return ScreenOrientation::Portrait;
        case DeviceOrientation::PortraitUpsideDown: return ScreenOrientation::PortraitUpsideDown;
        case DeviceOrientation::LandscapeLeft: return ScreenOrientation::LandscapeLeft;
        case DeviceOrientation::LandscapeRight: return ScreenOrientation::LandscapeRight;
        // Lying flat or unknown says nothing about which side is up, so AutoRotate falls back on
        // the current orientation.
        default: return std::nullopt;
    }
}

// While auto-rotating the picture follows the device where that is allowed; an orientation that is no longer
// allowed gives way to the first allowed one.
void AutoRotate(ScreenState& s) {
    // Callers needn't check the mode first: with a definite orientation set, this does nothing.
    if (!s.autoRotation) return;
    if (const auto held = HeldAs(s.deviceOrientation); held && Allowed(s, *held)) {
        Turn(s, *held);
        return;
    }
    // Reached when the device gives no usable side; the picture then stays put as long as its
    // orientation is allowed.
    if (Allowed(s, s.orientation)) return;
    // The order decides the fallback. If the device is held in LandscapeLeft and that is switched
    // off with the rest allowed, the picture goes to Portrait. With no orientation allowed, the
    // loop finds nothing and the picture stays as it is.
    for (ScreenOrientation o : {ScreenOrientation::Portrait, ScreenOrientation::PortraitUpsideDown,
                                ScreenOrientation::LandscapeLeft, ScreenOrientation::LandscapeRight})
        if (Allowed(s, o)) {
            Turn(s, o);
            return;
        }
}

}  // namespace

// Where both are visible, this plain function is preferred to the enum template of Format.h, which
// would print a number.
std::string ToString(ScreenOrientation orientation) {
    switch (orientation) {
        case ScreenOrientation::Portrait: return "Portrait";
        case ScreenOrientation::PortraitUpsideDown: return "PortraitUpsideDown";
        case ScreenOrientation::LandscapeLeft: return "LandscapeLeft";
        case ScreenOrientation::LandscapeRight: return "LandscapeRight";
        case ScreenOrientation::AutoRotation: return "AutoRotation";
    }
    // Reached only by a value that matches none of the enumerators.
    return "Unknown";
}

std::string ToString(DeviceOrientation orientation) {
    switch (orientation) {
        case DeviceOrientation::Unknown: return "Unknown";
        case DeviceOrientation::Portrait: return "Portrait";
        case DeviceOrientation::PortraitUpsideDown: return "PortraitUpsideDown";
        case DeviceOrientation::LandscapeLeft: return "LandscapeLeft";
        case DeviceOrientation::LandscapeRight: return "LandscapeRight";
        case DeviceOrientation::FaceUp: return "FaceUp";
        case DeviceOrientation::FaceDown: return "FaceDown";
    }
    return "Unknown";
}

int Screen::width() { return State().width; }
int Screen::height() { return State().height; }

void Screen::SetResolution(int width, int height) {
    if (width < 1 || height < 1) {
        Debug::LogWarning(Concat("Screen: ignored the resolution ", width, " x ", height));
        return;
    }
    // The orientation isn't touched here; the next Turn fits the shape to the orientation it is
    // given.
    State().width = width;
    State().height = height;
}

float Screen::dpi() { return State().dpi; }

void Screen::SetDpi(float dpi) {
    // Written as a negated comparison so that NaN is caught as well; isfinite rules out infinity.
    if (!(dpi > 0.0f) || !std::isfinite(dpi)) {
        Debug::LogWarning(Concat("Screen: ignored the dpi ", dpi));
        return;
    }
    State().dpi = dpi;
}

ScreenOrientation Screen::orientation() { return State().orientation; }

void Screen::SetOrientation(ScreenOrientation orientation) {
    ScreenState& s = State();
    // The mode is stored before AutoRotate runs, as that returns at once while it is off. A
    // definite orientation is applied even if its autorotate flag is off.
    s.autoRotation = orientation == ScreenOrientation::AutoRotation;
    if (s.autoRotation)
        AutoRotate(s);
    else
        Turn(s, orientation);
}

bool Screen::autoRotation() { return State().autoRotation; }

namespace {
// The pointer to member lets the four setters share these steps. The flag is written first, so an
// orientation that has just been forbidden gives way within the same call.
void SetAllowed(bool ScreenState::*flag, bool allowed) {
    ScreenState& s = State();
    s.*flag = allowed;
    AutoRotate(s);
}
}  // namespace

bool Screen::autorotateToPortrait() { return State().autorotateToPortrait; }
void Screen::SetAutorotateToPortrait(bool allowed) { SetAllowed(&ScreenState::autorotateToPortrait, allowed); }
bool Screen::autorotateToPortraitUpsideDown() { return State().autorotateToPortraitUpsideDown; }
void Screen::SetAutorotateToPortraitUpsideDown(bool allowed) {
    SetAllowed(&ScreenState::autorotateToPortraitUpsideDown, allowed);
}
bool Screen::autorotateToLandscapeLeft() { return State().autorotateToLandscapeLeft; }
void Screen::SetAutorotateToLandscapeLeft(bool allowed) {
    SetAllowed(&ScreenState::autorotateToLandscapeLeft, allowed);
}
bool Screen::autorotateToLandscapeRight() { return State().autorotateToLandscapeRight; }
void Screen::SetAutorotateToLandscapeRight(bool allowed) {
    SetAllowed(&ScreenState::autorotateToLandscapeRight, allowed);
}

int Screen::sleepTimeout() { return State().sleepTimeout; }
void Screen::SetSleepTimeout(int timeout) { State().sleepTimeout = timeout; }

DeviceOrientation Screen::deviceOrientation() { return State().deviceOrientation; }
void Screen::SetDeviceOrientation(DeviceOrientation orientation) {
    ScreenState& s = State();
    // Stored even when auto-rotation is off, so switching it on later takes up the way the device
    // is held by then.
    s.deviceOrientation = orientation;
    AutoRotate(s);
}

// No turn is needed afterwards, because the start values agree with each other: a landscape
// orientation and a width greater than the height.
void Screen::Reset() { State() = ScreenState(); }

}  // namespace engine
