#pragma once

#include <limits>
#include <vector>

#include "engine/math/Ray.h"
#include "engine/math/Vector.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {

class Collider2D;

// Queries against the 2D colliders of the current run, as they stand now (transforms moved since the last
// physics step count). A query sees the colliders that are enabled, on active objects, on a layer of the
// mask, and not on a body that is switched out of the simulation; triggers included. Results with several
// colliders come in order of increasing z of their objects, then creation order.
class Physics2D {
public:
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = ~0;

    static Vector2 gravity();
    static void SetGravity(Vector2 gravity);

    static Collider2D* OverlapPoint(Vector2 point, int layerMask = DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = DefaultRaycastLayers);
    static Collider2D* OverlapCircle(Vector2 point, float radius, int layerMask = DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 point, float radius, int layerMask = DefaultRaycastLayers);
    // The nearest collider along the ray within `distance`; one the ray starts in is hit at distance 0. A
    // zero direction or a negative distance is logged and hits nothing.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction,
                                float distance = std::numeric_limits<float>::infinity(),
                                int layerMask = DefaultRaycastLayers);
    // The colliders that a ray in space passes through, each where the ray crosses the plane of its object's
    // z, nearest first (distance along the ray; no surface normal). A ray parallel to the plane meets none.
    static std::vector<RaycastHit2D> GetRayIntersectionAll(const Ray& ray,
                                                           float distance = std::numeric_limits<float>::infinity(),
                                                           int layerMask = DefaultRaycastLayers);
};

}  // namespace engine
