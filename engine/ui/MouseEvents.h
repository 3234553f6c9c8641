#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace engine {

class GameObject;

// Sends the OnMouse callbacks of behaviours from the mouse (the first touch drives it) and the world
// colliders under it (EventSystem::QueryColliders). The user interface plays no part: a collider under a
// button still gets them. Only active, switched-on behaviours of the collider's own object are called.
class MouseEvents {
public:
    // Once per frame, in the input phase.
    void Process(Vector2 mousePosition, bool wentDown, bool held, bool wentUp);

private:
    Ref<GameObject> pressed_;  // the object that got OnMouseDown, until the release
    Ref<GameObject> over_;     // the object that got OnMouseEnter, until its exit
};

}  // namespace engine
