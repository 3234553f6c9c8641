#include "shell/SplashScene.h"

#include "engine/core/SceneManager.h"

namespace shell {

void SplashScene::Start() {
    sceneToLoad = "MapScene";
    StartRoutine(Splash());
}

// The value rises by 0.02 every 0.05 s; in single precision it passes 0.99 after the 50th step.
engine::Routine SplashScene::Splash() {
    while (myProgress < 0.99f) {
        myProgress += 0.02f;
        co_await engine::Wait(0.05);
    }
    engine::SceneManager::LoadScene(sceneToLoad);
}

}  // namespace shell
