/*
 * Sets the screen's rotation rules for upright and lying scenes, translates device orientations to
 * screen orientations and keeps one holder object for the run. FixPortrait and FixLandscape both
 * turn the screen first where needed and then hand over to auto-rotation limited to two
 * directions. FixPortrait may change lastScreenOrientation, while FixLandscape only reads
 * mapScreenOrientation.
 */
#include "shell/GlobalVariables.h"

#include "engine/platform/Debug.h"
#include "engine/platform/Screen.h"
#include "shell/KeptInstance.h"

namespace shell {

using engine::DeviceOrientation;
using engine::Screen;
using engine::ScreenOrientation;

namespace {
bool IsPortrait(ScreenOrientation o) {
    return o == ScreenOrientation::Portrait || o == ScreenOrientation::PortraitUpsideDown;
}
bool IsLandscape(ScreenOrientation o) {
    return o == ScreenOrientation::LandscapeLeft || o == ScreenOrientation::LandscapeRight;
}
}  // namespace

void GlobalVariables::FixPortrait() {
    if (!IsPortrait(Screen::orientation())) Screen::SetOrientation(ScreenOrientation::Portrait);
    // The orientation the picture has now; with auto-rotation on the screen reports no fixed one.
    const ScreenOrientation fixed = Screen::orientation();
    Screen::SetOrientation(ScreenOrientation::AutoRotation);
    Screen::SetAutorotateToPortrait(true);
    Screen::SetAutorotateToPortraitUpsideDown(true);
    Screen::SetAutorotateToLandscapeLeft(false);
    Screen::SetAutorotateToLandscapeRight(false);
    // An upright value from an earlier scene is kept; the initial LandscapeLeft is replaced by the
    // orientation read above.
    if (!IsPortrait(lastScreenOrientation)) {
        engine::Debug::Log("Druga orijentacija");
        lastScreenOrientation = fixed;
    }
}

void GlobalVariables::FixLandscape() {
    // A screen that lies already keeps its side, even if the map's orientation is the other one.
    if (!IsLandscape(Screen::orientation()))
        Screen::SetOrientation(IsLandscape(mapScreenOrientation) ? mapScreenOrientation.get()
                                                                 : ScreenOrientation::LandscapeLeft);
    Screen::SetOrientation(ScreenOrientation::AutoRotation);
    Screen::SetAutorotateToPortrait(false);
    Screen::SetAutorotateToPortraitUpsideDown(false);
    Screen::SetAutorotateToLandscapeLeft(true);
    Screen::SetAutorotateToLandscapeRight(true);
}

std::optional<ScreenOrientation> GlobalVariables::ScreenOrientationOf(DeviceOrientation device) {
    switch (device) {
        case DeviceOrientation::Portrait: return ScreenOrientation::Portrait;
        case DeviceOrientation::PortraitUpsideDown: return ScreenOrientation::PortraitUpsideDown;
        case DeviceOrientation::LandscapeLeft: return ScreenOrientation::LandscapeLeft;
        case DeviceOrientation::LandscapeRight: return ScreenOrientation::LandscapeRight;
        // Listed by name instead of under a default, so that a compiler can warn when the enum
        // gains a value.
        case DeviceOrientation::Unknown:
        case DeviceOrientation::FaceUp:
        case DeviceOrientation::FaceDown: break;
    }
    return std::nullopt;
}

// The result is not needed: nothing follows the claim that a copy being removed would have to
// skip.
void GlobalVariables::Awake() { ClaimKeptInstance(kept_.get(), this); }

void GlobalVariables::DisableLog(const std::string&) { engine::Debug::SetEnabled(false); }

void GlobalVariables::RegisterMethods(engine::MethodRegistrar<GlobalVariables>& m) {
    m.Add("DisableLog", &GlobalVariables::DisableLog);
}

}  // namespace shell
