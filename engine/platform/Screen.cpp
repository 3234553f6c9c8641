#include "engine/platform/Screen.h"

#include <cmath>
#include <utility>

#include "engine/core/RunStatic.h"
#include "engine/platform/Debug.h"

namespace engine {

namespace {

struct ScreenState {
    int width = 1920;
    int height = 1080;
    float dpi = 326.0f;
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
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

}  // namespace

std::string ToString(ScreenOrientation orientation) {
    switch (orientation) {
        case ScreenOrientation::Portrait: return "Portrait";
        case ScreenOrientation::PortraitUpsideDown: return "PortraitUpsideDown";
        case ScreenOrientation::LandscapeLeft: return "LandscapeLeft";
        case ScreenOrientation::LandscapeRight: return "LandscapeRight";
        case ScreenOrientation::AutoRotation: return "AutoRotation";
    }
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
    State().width = width;
    State().height = height;
}

float Screen::dpi() { return State().dpi; }

void Screen::SetDpi(float dpi) {
    if (!(dpi > 0.0f) || !std::isfinite(dpi)) {
        Debug::LogWarning(Concat("Screen: ignored the dpi ", dpi));
        return;
    }
    State().dpi = dpi;
}

ScreenOrientation Screen::orientation() { return State().orientation; }

void Screen::SetOrientation(ScreenOrientation orientation) {
    ScreenState& s = State();
    s.orientation = orientation;
    bool portrait = orientation == ScreenOrientation::Portrait || orientation == ScreenOrientation::PortraitUpsideDown;
    bool landscape =
        orientation == ScreenOrientation::LandscapeLeft || orientation == ScreenOrientation::LandscapeRight;
    if ((portrait && s.width > s.height) || (landscape && s.width < s.height)) std::swap(s.width, s.height);
}

bool Screen::autorotateToPortrait() { return State().autorotateToPortrait; }
void Screen::SetAutorotateToPortrait(bool allowed) { State().autorotateToPortrait = allowed; }
bool Screen::autorotateToPortraitUpsideDown() { return State().autorotateToPortraitUpsideDown; }
void Screen::SetAutorotateToPortraitUpsideDown(bool allowed) { State().autorotateToPortraitUpsideDown = allowed; }
bool Screen::autorotateToLandscapeLeft() { return State().autorotateToLandscapeLeft; }
void Screen::SetAutorotateToLandscapeLeft(bool allowed) { State().autorotateToLandscapeLeft = allowed; }
bool Screen::autorotateToLandscapeRight() { return State().autorotateToLandscapeRight; }
void Screen::SetAutorotateToLandscapeRight(bool allowed) { State().autorotateToLandscapeRight = allowed; }

int Screen::sleepTimeout() { return State().sleepTimeout; }
void Screen::SetSleepTimeout(int timeout) { State().sleepTimeout = timeout; }

DeviceOrientation Screen::deviceOrientation() { return State().deviceOrientation; }
void Screen::SetDeviceOrientation(DeviceOrientation orientation) { State().deviceOrientation = orientation; }

void Screen::Reset() { State() = ScreenState(); }

}  // namespace engine
