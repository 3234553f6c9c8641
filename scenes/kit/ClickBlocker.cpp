/*
 * Lays a full-screen image with no sprite and a clear colour over the canvas as something for
 * touches to hit, while the CanvasGroup beside it decides whether they do.
 */
#include "scenes/kit/ClickBlocker.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "scenes/kit/SceneBuilder.h"
#include "shell/BlockClicks.h"

namespace scenes {

void BlockAll(engine::Transform* canvas) {
    engine::GameObject* panel =
        UiImage("BlockAll", canvas, nullptr, Place::Fill(), engine::Color::clear())->gameObject();
    panel->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
    panel->AddComponent<shell::BlockClicks>();
}

}  // namespace scenes
