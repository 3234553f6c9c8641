#include "shell/GlobalVariables.h"

#include "engine/platform/Debug.h"
#include "shell/KeptInstance.h"

namespace shell {

using engine::DeviceOrientation;
using engine::ScreenOrientation;

std::optional<ScreenOrientation> GlobalVariables::ScreenOrientationOf(DeviceOrientation device) {
    switch (device) {
        case DeviceOrientation::Portrait: return ScreenOrientation::Portrait;
        case DeviceOrientation::PortraitUpsideDown: return ScreenOrientation::PortraitUpsideDown;
        case DeviceOrientation::LandscapeLeft: return ScreenOrientation::LandscapeLeft;
        case DeviceOrientation::LandscapeRight: return ScreenOrientation::LandscapeRight;
        case DeviceOrientation::Unknown:
        case DeviceOrientation::FaceUp:
        case DeviceOrientation::FaceDown: break;
    }
    return std::nullopt;
}

void GlobalVariables::Awake() { ClaimKeptInstance(kept_.get(), this); }

void GlobalVariables::DisableLog(const std::string&) { engine::Debug::SetEnabled(false); }

void GlobalVariables::RegisterMethods(engine::MethodRegistrar<GlobalVariables>& m) {
    m.Add("DisableLog", &GlobalVariables::DisableLog);
}

}  // namespace shell
