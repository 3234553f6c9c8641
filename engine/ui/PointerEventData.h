#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace engine {

class GameObject;

// What a pointer ray cast found: a user-interface graphic's object or a world object's collider.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Vector3 worldPosition;
    Vector2 screenPosition;
    bool userInterface = false;  // false: a world object's collider

    bool isValid() const;
};

// One pointer as the event system tracks it: a finger (id = its finger id, from 0) or the mouse (-1). It
// lives from the press to the release for a finger and for the whole run for the mouse; a handler that
// needs it later keeps `weak_from_this()`.
class PointerEventData : public std::enable_shared_from_this<PointerEventData> {
public:
    enum class InputButton { Left, Right, Middle };

    int pointerId = 0;
    InputButton button = InputButton::Left;
    Vector2 position;       // screen pixels
    Vector2 delta;          // movement since the previous frame
    Vector2 pressPosition;  // where the press began

    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    Ref<GameObject> pointerEnter;     // the object under the pointer
    Ref<GameObject> pointerPress;     // the object that took the press; up and click go to it
    Ref<GameObject> rawPointerPress;  // the object hit at the press
    Ref<GameObject> lastPress;        // the previous press's object (for double clicks)
    // The object that drag events go to. Emptying it stops them without an end of the drag; EndDrag
    // sends the end first.
    Ref<GameObject> pointerDrag;
    std::vector<Ref<GameObject>> hovered;  // the objects that received an enter and no exit yet

    bool dragging = false;
    bool eligibleForClick = false;
    bool useDragThreshold = true;  // a handler of the potential drag may clear it to drag at once
    int clickCount = 0;
    float clickTime = 0;  // real time of the last press
    bool used = false;    // cleared before each handler call

    void Use() { used = true; }
    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }

    // Ends the running drag now: the dragged object gets its end of the drag (when it still takes
    // events), and no further drag events come from this pointer until its next press.
    void EndDrag();
};

}  // namespace engine
