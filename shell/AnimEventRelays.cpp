/*
 * Helpers without state of their own: the thermometer's value belongs to the caller, and a raised
 * sorting order stays on the parent's Canvas.
 */
#include "shell/AnimEventRelays.h"

#include <cmath>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Debug.h"
#include "engine/ui/Canvas.h"

namespace shell::relays {

void LoadLoadingScene() {
    try {
        engine::SceneManager::LoadScene("Loading");
    } catch (const std::exception& e) {
        engine::Debug::Log(engine::Concat("Can't load scene: ", e.what()));
    }
}

void RaiseParentSorting(const engine::Transform& child, int order) {
    engine::Transform* parent = child.parent();
    if (!parent) return;
    auto* sorting = parent->gameObject()->GetComponent<engine::Canvas>();
    if (!sorting) sorting = parent->gameObject()->AddComponent<engine::Canvas>();
    sorting->overrideSorting = true;
    sorting->sortingOrder = order;
}

// From 36.2 the value becomes 36.4 and the reading 36.6. Only the reading is rounded; `value`
// keeps its unrounded sum.
std::string NextThermometerReading(double& value) {
    value += 0.2;
    return engine::Concat(std::round((value + 0.2) * 10.0) / 10.0);
}

}  // namespace shell::relays
