#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

// The pointer-event system of a scene, on its object "EventSystem". While one is active and switched on,
// the engine's input phase (before Update) turns each finger and the mouse into pointer events for the
// handler interfaces of EventHandlers.h. `current()` is the one switched on last.
class EventSystem : public BehaviourOf<EventSystem> {
public:
    // How far a pressed pointer moves, in screen pixels, before a drag begins.
    int pixelDragThreshold = 10;

    static EventSystem* current();

    // True while the pointer (a finger id, or -1 for the mouse) is over a user-interface object.
    bool IsPointerOverGameObject(int pointerId = -1) const;

    // Everything under a screen point, topmost first: the user-interface graphics of every canvas, then
    // the colliders of world objects that the collider query reports.
    static std::vector<RaycastResult> RaycastAll(Vector2 screenPosition);

    // The line through a screen point into the world, from the main camera (CanvasCamera) or, without
    // one, straight along +z through the pixel.
    struct PointerRay {
        Vector2 screenPosition;
        Vector3 origin;
        Vector3 direction;
        // Where the ray crosses the plane z = `z` (the 2D physics plane at 0).
        Vector3 PointOnPlaneZ(float z = 0) const;
        static PointerRay Through(Vector2 screenPosition);
    };
    // The world side of the ray cast, filled in by the physics module for each run: the objects whose
    // colliders lie under the ray, nearest or topmost first. Without one, only the user interface is hit.
    using ColliderQuery = std::function<std::vector<RaycastResult>(const PointerRay&)>;
    static void SetColliderQuery(ColliderQuery query);
    static std::vector<RaycastResult> QueryColliders(Vector2 screenPosition);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
