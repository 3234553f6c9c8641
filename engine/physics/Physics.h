#pragma once

#include <limits>

#include "engine/core/RunStatic.h"
#include "engine/math/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

// Ray casts against the 3D colliders of the current run, where they are now.
class Physics {
public:
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = ~0;

    // Mesh triangles are hit from their front only (the side from which their corners run clockwise) unless
    // this is set.
    static inline RunStatic<bool> queriesHitBackfaces{false};

    // The nearest enabled collider on an active object and a layer of the mask within `maxDistance`; ties go
    // to the older collider. A ray without direction or a negative distance is logged and hits nothing.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = std::numeric_limits<float>::infinity(),
                        int layerMask = DefaultRaycastLayers);
    static bool Raycast(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity(),
                        int layerMask = DefaultRaycastLayers);
};

}  // namespace engine
