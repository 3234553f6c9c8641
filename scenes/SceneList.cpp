#include "scenes/SceneList.h"

#include "scenes/artschool/ArtSchoolScenes.h"
#include "scenes/connectlines/ConnectLinesScenes.h"
#include "scenes/dressup/DressUpScenes.h"
#include "scenes/shell/ShellScenes.h"

namespace scenes {

std::vector<engine::SceneInfo> GameSceneList() {
    return {
        {"SplashScene", BuildSplashScene},
        {"MapScene", BuildMapScene},
        {"ConnectLinesScene", BuildConnectLinesScene},
        {"ArtSchoolScene", BuildArtSchoolScene},
        {"PackingHome", BuildPackingHomeScene},
        {"DressUpBoy", BuildDressUpBoyScene},
        {"DressUpGirl", BuildDressUpGirlScene},
    };
}

}  // namespace scenes
