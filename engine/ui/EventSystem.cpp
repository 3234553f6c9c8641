/*
 * Answers what lies under a screen point by joining the user-interface hits with those of an
 * installed collider query, and hands the questions about live pointers and the current system to
 * EventSystemModule. Enabling and disabling an event system registers and removes it there.
 */
#include "engine/ui/EventSystem.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RunStatic.h"
#include "engine/ui/CanvasCamera.h"
#include "engine/ui/EventSystemModule.h"
#include "engine/ui/GraphicRaycaster.h"

namespace engine {

namespace {
// Each run starts without one; the physics module installs it for the run.
RunStatic<EventSystem::ColliderQuery> colliderQuery;
}  // namespace

EventSystem* EventSystem::current() { return EventSystemModule::Current().currentEventSystem(); }

void EventSystem::OnEnable() { EventSystemModule::Current().EventSystemEnabled(this); }
void EventSystem::OnDisable() { EventSystemModule::Current().EventSystemDisabled(this); }

// False as well for a pointer the module isn't tracking. A world object under the pointer doesn't
// count, since its hit has userInterface cleared.
bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const PointerEventData* pointer = EventSystemModule::Current().Pointer(pointerId);
    return pointer && pointer->pointerEnter && pointer->pointerCurrentRaycast.userInterface;
}

Vector3 EventSystem::PointerRay::PointOnPlaneZ(float z) const {
    // A ray almost parallel to the plane would divide by nearly zero, so the origin's x and y are
    // used. Otherwise origin (0, 0, -10) and direction (0.6, 0, 0.8) meet z = 0 after 12.5 units,
    // at (7.5, 0, 0).
    if (std::fabs(direction.z) < 1e-6f) return {origin.x, origin.y, z};
    return origin + direction * ((z - origin.z) / direction.z);
}

EventSystem::PointerRay EventSystem::PointerRay::Through(Vector2 screenPosition) {
    PointerRay ray{screenPosition, {screenPosition.x, screenPosition.y, 0}, Vector3::forward()};
    if (std::optional<CanvasCamera> camera = CanvasCamera::Main())
        camera->ScreenPointToRay(screenPosition, ray.origin, ray.direction);
    return ray;
}

void EventSystem::SetColliderQuery(ColliderQuery query) { colliderQuery = std::move(query); }

std::vector<RaycastResult> EventSystem::QueryColliders(Vector2 screenPosition) {
    const ColliderQuery& query = colliderQuery;
    if (!query) return {};
    std::vector<RaycastResult> hits = query(PointerRay::Through(screenPosition));
    // Pointer processing takes the first hit as its target, so one without an object would hide
    // those behind it.
    std::erase_if(hits, [](const RaycastResult& r) { return !r.gameObject; });
    for (RaycastResult& hit : hits) {
        hit.screenPosition = screenPosition;
        hit.userInterface = false;
    }
    return hits;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPosition) {
    std::vector<RaycastResult> hits = GraphicRaycaster::RaycastAll(screenPosition);
    std::vector<RaycastResult> world = QueryColliders(screenPosition);
    // Appending keeps any user-interface hit ahead of the world ones.
    hits.insert(hits.end(), world.begin(), world.end());
    return hits;
}

}  // namespace engine
