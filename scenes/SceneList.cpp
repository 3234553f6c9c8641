#include "scenes/SceneList.h"

#include "scenes/buswash/BusWashScenes.h"
#include "scenes/connectlines/ConnectLinesScenes.h"
#include "scenes/shell/ShellScenes.h"

namespace scenes {

std::vector<engine::SceneInfo> GameSceneList() {
    return {
        {"SplashScene", BuildSplashScene},
        {"MapScene", BuildMapScene},
        {"ConnectLinesScene", BuildConnectLinesScene},
        {"SchoolBusCleanUpScene", BuildSchoolBusCleanUpScene},
    };
}

}  // namespace scenes
