/*
 * Looks up the object's sprite renderer and sets only that component's enabled flag, so the object
 * itself stays active; a null object ends in the same warning.
 */
#include "shell/SpriteDrawing.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Debug.h"
#include "engine/render/SpriteRenderer.h"

namespace shell {

void SetSpriteDrawing(engine::GameObject* object, bool on, std::string_view what) {
    auto* renderer = object ? object->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (!renderer) {
        engine::Debug::LogWarning(engine::Concat("No sprite to switch ", on ? "on" : "off", ": \"", what, "\""));
        return;
    }
    renderer->SetEnabled(on);
}

}  // namespace shell
