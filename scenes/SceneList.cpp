#include "scenes/SceneList.h"

#include "scenes/ConnectLinesScene.h"
#include "scenes/ShellScenes.h"

namespace scenes {

std::vector<engine::SceneInfo> GameSceneList() {
    return {
        {"SplashScene", BuildSplashScene},
        {"MapScene", BuildMapScene},
        {"ConnectLinesScene", BuildConnectLinesScene},
    };
}

}  // namespace scenes
