#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace shell {

// The first scene's component: a fake progress that fills in about 2.5 s, then the map hub opens.
class SplashScene : public engine::BehaviourOf<SplashScene> {
public:
    std::string sceneToLoad;

    void Start() override;

private:
    engine::Routine Splash();

    float myProgress = 0.0f;
};

}  // namespace shell
