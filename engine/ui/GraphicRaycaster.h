#pragma once

#include <vector>

#include "engine/ui/PointerEventData.h"

namespace engine {

// Finds the user-interface graphics under a screen point. A graphic is hit when it is drawn (active and
// switched on, in a switched-on canvas), is a ray-cast target, contains the point and no canvas group
// above it stops ray casts; its colour plays no part.
class GraphicRaycaster {
public:
    // Topmost first: the top canvas first, and within a canvas the graphic drawn last first.
    static std::vector<RaycastResult> RaycastAll(Vector2 screenPosition);
};

}  // namespace engine
