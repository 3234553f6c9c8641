#include "shell/SpriteDrawing.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"

namespace shell {

void SetSpriteDrawing(engine::GameObject* object, bool on, std::string_view what) {
    auto* renderer = object ? object->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (!renderer) {
        engine::Debug::LogWarning(
            engine::Concat("No sprite to switch ", on ? "on" : "off", ": \"", what, "\""));
        return;
    }
    renderer->SetEnabled(on);
}

}  // namespace shell
