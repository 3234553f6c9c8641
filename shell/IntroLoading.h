#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace shell {

// An optional start-up component: opens the scene named in scene data 3 s after its first frame.
class IntroLoading : public engine::BehaviourOf<IntroLoading> {
public:
    std::string sceneToLoad;

    void Start() override;

private:
    engine::Routine Intro();
};

}  // namespace shell
