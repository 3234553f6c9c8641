#include "scenes/SceneList.h"

#include "scenes/artschool/ArtSchoolScenes.h"
#include "scenes/connectlines/ConnectLinesScenes.h"
#include "scenes/shell/ShellScenes.h"

namespace scenes {

std::vector<engine::SceneInfo> GameSceneList() {
    return {
        {"SplashScene", BuildSplashScene},
        {"MapScene", BuildMapScene},
        {"ConnectLinesScene", BuildConnectLinesScene},
        {"ArtSchoolScene", BuildArtSchoolScene},
    };
}

}  // namespace scenes
