#include "buswash/ToolDrag.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "buswash/TutorialBusCleaning.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"

namespace buswash {

engine::Vector3 PointerWorldPosition(engine::Vector2 screen, float depth) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return {screen.x, screen.y, 0};
    return camera->ScreenToWorldPoint({screen.x, screen.y, depth});
}

engine::Vector2 PointerScreenPosition() {
    const engine::Vector3 mouse = engine::Input::mousePosition();
    return {mouse.x, mouse.y};
}

engine::Vector3 PointerWorldPosition(float depth) { return PointerWorldPosition(PointerScreenPosition(), depth); }

engine::Vector3 DragLimits::Clamp(engine::Vector3 p) const {
    p.x = std::clamp(p.x, xMin, xMax);
    p.y = std::clamp(p.y, yMin, yMax);
    return p;
}

float PlanarDistance(engine::Vector3 a, engine::Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

void PauseHelp() { TutorialBusCleaning::bPause = true; }

void ResumeHelp() {
    TutorialBusCleaning::timeWaitToShowHelp = TutorialBusCleaning::PeriodToShowHelp.get();
    TutorialBusCleaning::bPause = false;
}

engine::GameObject* FirstHitNamed(engine::Vector2 screen, std::string_view prefix) {
    for (const engine::RaycastResult& hit : engine::EventSystem::RaycastAll(screen))
        if (hit.gameObject && hit.gameObject->name.starts_with(prefix)) return hit.gameObject.get();
    return nullptr;
}

void RemoveFromList(std::string& list, std::string_view name) {
    const std::string entry = std::string(name) + ",";
    // Whole entries only: "Wheel1," inside "XWheel1," is another entry.
    for (size_t at = 0; at < list.size();) {
        const size_t end = list.find(',', at);
        if (end == std::string::npos) break;
        if (list.compare(at, end + 1 - at, entry) == 0) {
            list.erase(at, entry.size());
            return;
        }
        at = end + 1;
    }
}

bool ListHas(std::string_view list, std::string_view name) {
    for (size_t at = 0; at < list.size();) {
        const size_t end = list.find(',', at);
        if (end == std::string_view::npos) return false;
        if (list.substr(at, end - at) == name) return true;
        at = end + 1;
    }
    return false;
}

int PieceNumber(std::string_view name, std::string_view prefix, int count) {
    if (!name.starts_with(prefix) || name.size() == prefix.size()) return 0;
    const std::string_view digits = name.substr(prefix.size());
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }) || digits.size() > 2)
        return 0;
    const int n = std::stoi(std::string(digits));
    return n >= 1 && n <= count ? n : 0;
}

}  // namespace buswash
