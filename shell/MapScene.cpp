/*
 * Prepares the map scene in Awake and stores the orientation that a later visit returns to. Awake
 * deals with the curtain, then the screen's orientation and the remembered last one, then a stored
 * key, the sound icon and multi-touch. SaveMapOrientation writes
 * GlobalVariables::mapScreenOrientation, which RestoreLandscape reads on the next arrival; the
 * value is static, so it outlasts the scene change in between.
 */
#include "shell/MapScene.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"
#include "shell/GlobalVariables.h"
#include "shell/SoundSwitch.h"
#include "shell/SpriteDrawing.h"

namespace shell {

using engine::Debug;
using engine::DeviceOrientation;
using engine::Screen;
using engine::ScreenOrientation;

namespace {
constexpr const char* kSoundOffIcon =
    "Menus/MainMenu/ButtonsHolder/AnimationHolder/SettingsMenuHomeScene/ButtonSound/SoundOffIcon";

bool IsLandscape(ScreenOrientation o) {
    return o == ScreenOrientation::LandscapeLeft || o == ScreenOrientation::LandscapeRight;
}
}  // namespace

void MapScene::Awake() {
    // The flag is static, so it is still false when the scene is loaded again, and the curtain is
    // hidden once per run.
    if (justStarted) {
        justStarted = false;
        SetSpriteDrawing(engine::GameObject::Find("Transition"), false, "Transition");
        SetSpriteDrawing(engine::GameObject::Find("Transition/Logo"), false, "Transition/Logo");
    }
    RestoreLandscape();
    KeepLastOrientationLandscape();
    // The key is dropped on every arrival, and Save follows at once to make the removal last.
    engine::Settings::DeleteKey("EyeExamination");
    engine::Settings::Save();
    ShowSoundOffIconWhenSoundIsOff();
    // The classroom switches multi-touch off for its whole stay and never back on: every mini-game starts
    // from here with it on, so the art school's pinch still gets its second finger.
    engine::Input::SetMultiTouchEnabled(true);
}

void MapScene::RestoreLandscape() {
    const DeviceOrientation device = Screen::deviceOrientation();
    // A device already held in landscape leaves the side to auto-rotation; in any other position
    // the stored map orientation is applied first.
    if (device != DeviceOrientation::LandscapeLeft && device != DeviceOrientation::LandscapeRight)
        Screen::SetOrientation(GlobalVariables::mapScreenOrientation);
    Screen::SetOrientation(ScreenOrientation::AutoRotation);
    Screen::SetAutorotateToPortrait(false);
    Screen::SetAutorotateToPortraitUpsideDown(false);
    Screen::SetAutorotateToLandscapeLeft(true);
    Screen::SetAutorotateToLandscapeRight(true);
}

// A device lying flat (or not telling) has no screen orientation to store: the last one stays.
void MapScene::KeepLastOrientationLandscape() {
    const ScreenOrientation last = GlobalVariables::lastScreenOrientation;
    // A landscape value is kept even if the device is now held the other way round.
    if (IsLandscape(last)) return;
    const DeviceOrientation device = Screen::deviceOrientation();
    Debug::Log("Druga orijentacija");
    Debug::Log(engine::ToString(last));
    Debug::Log(engine::ToString(device));
    if (auto orientation = GlobalVariables::ScreenOrientationOf(device))
        GlobalVariables::lastScreenOrientation = *orientation;
    else
        Debug::LogWarning(engine::Concat("MapScene: the device orientation ", engine::ToString(device),
                                         " is no screen orientation; the last orientation stays ",
                                         engine::ToString(last)));
}

void MapScene::ShowSoundOffIconWhenSoundIsOff() {
    // The icon is only switched on here; with sound on it keeps the state the scene gave it.
    if (SoundSwitch::IsStoredOn("SoundOn")) return;
    engine::GameObject* canvas = engine::GameObject::Find("Canvas");
    // The path starts below the canvas, so a missing canvas counts as a missing icon and one
    // warning covers both.
    engine::Transform* icon = canvas ? canvas->transform()->Find(kSoundOffIcon) : nullptr;
    if (!icon) {
        Debug::LogWarning(engine::Concat("MapScene: no sound-off icon \"Canvas/", kSoundOffIcon, "\""));
        return;
    }
    icon->gameObject()->SetActive(true);
}

void MapScene::SaveMapOrientation() {
    // A device lying flat maps to nothing, so the earlier value stays: LandscapeLeft if none was
    // stored in this run.
    const DeviceOrientation device = Screen::deviceOrientation();
    if (auto orientation = GlobalVariables::ScreenOrientationOf(device)) {
        GlobalVariables::mapScreenOrientation = *orientation;
        return;
    }
    Debug::LogWarning(engine::Concat("MapScene: the device orientation ", engine::ToString(device),
                                     " is no screen orientation; the map orientation stays ",
                                     engine::ToString(GlobalVariables::mapScreenOrientation.get())));
}

void MapScene::RegisterMethods(engine::MethodRegistrar<MapScene>& m) {
    m.Add("SaveMapOrientation", &MapScene::SaveMapOrientation);
}

}  // namespace shell
