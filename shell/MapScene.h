#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/RunStatic.h"

namespace shell {

// The map hub's set-up: on arrival it fixes the landscape orientation, hides the curtain on the first visit
// of the run, shows the sound-off icon when sound is off and switches multi-touch back on.
class MapScene : public engine::BehaviourOf<MapScene> {
public:
    // True from program start until the first arrival at the map.
    static inline engine::RunStatic<bool> justStarted{true};

    void Awake() override;

    // Stores the device's orientation as the one the map restores; bound in scene data.
    void SaveMapOrientation();

    static void RegisterMethods(engine::MethodRegistrar<MapScene>& m);

private:
    static void RestoreLandscape();
    static void KeepLastOrientationLandscape();
    static void ShowSoundOffIconWhenSoundIsOff();
};

}  // namespace shell
