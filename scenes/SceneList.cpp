/*
 * Ties each scene name to the function that builds it. Nothing is built here: the list carries the
 * functions themselves, to be called when a scene is wanted.
 */
#include "scenes/SceneList.h"

#include "scenes/artschool/ArtSchoolScenes.h"
#include "scenes/buswash/BusWashScenes.h"
#include "scenes/classroom/ClassroomScenes.h"
#include "scenes/connectlines/ConnectLinesScenes.h"
#include "scenes/doctor/DoctorScenes.h"
#include "scenes/dressup/DressUpScenes.h"
#include "scenes/kitchen/KitchenScenes.h"
#include "scenes/schooltest/SchoolTestScenes.h"
#include "scenes/shell/ShellScenes.h"

namespace scenes {

// The name is the key used to load a scene, as the puzzle's buttons do with "MapScene", so it must
// match the caller's string exactly. It may differ from the builder's name: "MainScene" is built
// by BuildDoctorHomeScene and "Level" by BuildPatientLevelScene. A new scene needs an entry here
// and the header declaring its builder.
std::vector<engine::SceneInfo> GameSceneList() {
    return {
        {"SplashScene", BuildSplashScene},
        {"MapScene", BuildMapScene},
        {"ConnectLinesScene", BuildConnectLinesScene},
        {"HomeScene", BuildClassroomHomeScene},
        {"ClassroomCleanUpScene", BuildClassroomCleanUpScene},
        {"ClassroomShapeGridScene", BuildClassroomShapeGridScene},
        {"ClassroomWiresScene", BuildClassroomWiresScene},
        {"ArtSchoolScene", BuildArtSchoolScene},
        {"SchoolTestScene", BuildSchoolTestScene},
        {"SelectCar", BuildSelectCarScene},
        {"SchoolBusCleanUpScene", BuildSchoolBusCleanUpScene},
        {"PackingHome", BuildPackingHomeScene},
        {"DressUpBoy", BuildDressUpBoyScene},
        {"DressUpGirl", BuildDressUpGirlScene},
        {"SchoolLunchScene", BuildSchoolLunchScene},
        {"MainScene", BuildDoctorHomeScene},
        {"CharacterSelect", BuildCharacterSelectScene},
        {"Level", BuildPatientLevelScene},
        {"EyeExamination", BuildEyeExaminationScene},
    };
}

}  // namespace scenes
