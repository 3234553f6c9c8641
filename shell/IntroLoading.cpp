/*
 * Waits three seconds in a routine begun by Start, then loads sceneToLoad.
 */
#include "shell/IntroLoading.h"

#include "engine/core/SceneManager.h"

namespace shell {

void IntroLoading::Start() { StartRoutine(Intro()); }

engine::Routine IntroLoading::Intro() {
    co_await engine::Wait(3.0);
    engine::SceneManager::LoadScene(sceneToLoad);
}

}  // namespace shell
