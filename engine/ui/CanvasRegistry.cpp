#include "engine/ui/CanvasRegistry.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {
// The drawn graphics below `at` in a depth-first walk; `nested` gets the canvases inside the start one.
void CollectGraphics(const Transform* at, bool isStart, std::vector<Graphic*>& out,
                     std::vector<std::pair<const Canvas*, bool>>& nested) {
    const GameObject* object = at->gameObject();
    if (!object->activeInHierarchy()) return;
    // A nested canvas that sorts on its own is drawn (and hit) as a canvas of its own, not as part of this one.
    if (!isStart)
        if (const Canvas* inner = object->GetComponent<Canvas>()) {
            nested.emplace_back(inner, inner->overrideSorting);
            if (!inner->enabled() || inner->overrideSorting) return;
        }
    for (Graphic* g : object->GetComponents<Graphic>())
        if (g->enabled()) out.push_back(g);
    for (const Transform* child : at->children()) CollectGraphics(child, false, out, nested);
}
}  // namespace

CanvasRegistry& CanvasRegistry::Current() { return Engine::Current().System<CanvasRegistry>(); }

void CanvasRegistry::Enabled(Canvas* canvas) { canvases_[canvas->GetInstanceID()] = canvas; }

void CanvasRegistry::Disabled(Canvas* canvas) {
    canvases_.erase(canvas->GetInstanceID());
    drawn_.erase(canvas->GetInstanceID());
}

bool CanvasRegistry::StillCurrent(const Drawn& drawn, uint64_t revision) {
    if (drawn.revision != revision) return false;
    for (const auto& [canvas, overrideSorting] : drawn.nested)
        if (canvas->overrideSorting != overrideSorting) return false;
    return true;
}

std::vector<Graphic*> CanvasRegistry::DrawnGraphics(const Canvas& canvas) {
    std::vector<Graphic*> graphics;
    std::vector<std::pair<const Canvas*, bool>> nested;
    if (!canvas.gameObject()->activeInHierarchy()) return graphics;
    const uint64_t id = canvas.GetInstanceID();
    const bool kept = canvases_.contains(id);
    const uint64_t revision = Engine::Current().hierarchyRevision();
    if (kept)
        if (auto it = drawn_.find(id); it != drawn_.end() && StillCurrent(it->second, revision))
            return it->second.graphics;
    CollectGraphics(canvas.transform(), true, graphics, nested);
    if (kept) drawn_[id] = {revision, graphics, std::move(nested)};
    return graphics;
}

}  // namespace engine
