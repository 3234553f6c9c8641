/*
 * Puts a text driven by an FPS_Counter component on a canvas of its own that outlives scene loads.
 * Each call builds another canvas, so one call per run is enough.
 */
#include "scenes/shell/FrameRateReadOut.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "scenes/kit/SceneBuilder.h"
#include "scenes/kit/art/Palette.h"
#include "shell/FPS_Counter.h"

namespace scenes {

void AddFrameRateReadOut() {
    engine::GameObject* canvas = UiCanvas("FrameRate", {1920, 1080}, 1000);
    // Over every camera's picture, whichever scene's camera is there.
    canvas->GetComponent<engine::Canvas>()->renderMode = engine::RenderMode::ScreenSpaceOverlay;
    engine::Object::DontDestroyOnLoad(canvas);
    engine::Text* text =
        UiText("Text", canvas->transform(), "", Place::At({1, 1}, {-170, -30}, {320, 50}), 36, art::palette::Green);
    // Keeps the read-out from catching touches meant for buttons beneath it.
    text->raycastTarget = false;
    text->gameObject()->AddComponent<shell::FPS_Counter>();
}

}  // namespace scenes
