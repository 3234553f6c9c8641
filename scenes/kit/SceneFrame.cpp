/*
 * Puts together the common base of a scene from the kit's helpers. Only the camera, the canvas and
 * the menu manager are handed back; the event system and the curtain are created as further root
 * objects and need no wiring here.
 */
#include "scenes/kit/SceneFrame.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "scenes/kit/SceneBuilder.h"
#include "scenes/kit/TransitionCurtain.h"
#include "shell/LandscapeScreen.h"
#include "shell/MenuManager.h"

namespace scenes {

engine::GameObject* SceneCanvas() { return UiCanvas("Canvas", kReferenceResolution); }

SceneFrame MenuSceneFrame(engine::Color background) {
    engine::GameObject* main = MainCamera(background);
    main->AddComponent<shell::LandscapeScreen>();
    auto* camera = main->GetComponent<engine::Camera>();
    EventSystem();
    TransitionCurtain();
    engine::GameObject* canvas = SceneCanvas();
    return {camera, canvas, canvas->AddComponent<shell::MenuManager>()};
}

}  // namespace scenes
