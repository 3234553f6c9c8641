/*
 * Gathers the current engine's parentless objects, then walks down from each of them recursively.
 * Every call appends its object's line to one shared string before visiting the children, so a
 * parent stands above its descendants.
 */
#include "app/ObjectTree.h"

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Format.h"
#include "engine/ui/Canvas.h"

namespace app {

namespace {

void Describe(const engine::Transform& transform, const std::string& parentPath, std::string& out) {
    const engine::GameObject& object = *transform.gameObject();
    // A root gets no leading slash: "Canvas" with a child "Buttons" gives "Canvas/Buttons".
    const std::string path = parentPath.empty() ? object.name : parentPath + "/" + object.name;
    const engine::Vector2 at = engine::Canvas::ScreenPointOf(transform);
    out += path;
    if (!object.activeInHierarchy()) out += "  (inactive)";
    // The position is rounded to whole numbers, so 869.6 prints as 870.
    out += engine::Concat("  at ", std::lround(at.x), ", ", std::lround(at.y), "\n");
    for (const engine::Transform* child : transform.children()) Describe(*child, path, out);
}

}  // namespace

std::string ObjectTree() {
    std::vector<const engine::Transform*> roots;
    engine::Engine::Current().ForEachObject([&](engine::GameObject* o) {
        if (!o->transform()->parent()) roots.push_back(o->transform());
    });
    std::string out;
    for (const engine::Transform* root : roots) Describe(*root, "", out);
    return out;
}

}  // namespace app
