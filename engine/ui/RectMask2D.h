#pragma once

#include <span>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Rect.h"

namespace engine {

class GameObject;

// Clips the user-interface graphics below its object (its own included) to its rectangle on the screen:
// they are drawn only inside it, and pointer ray casts find them only there. Masks nest, their rectangles
// intersecting (one mask an object); a switched-off mask clips nothing. A turned mask clips to its bounds on the
// screen.
class RectMask2D : public BehaviourOf<RectMask2D> {
public:
    // The mask of each object from `object` up that has one, switched-off ones included.
    static std::vector<const RectMask2D*> Above(const GameObject& object);
    // The part of `within` (screen pixels) that the switched-on masks leave.
    static Rect ClipOf(std::span<const RectMask2D* const> masks, Rect within);
    // The part of `within` (screen pixels) that the masks on `object` and its ancestors leave.
    static Rect ClipOf(const GameObject& object, Rect within) { return ClipOf(Above(object), within); }
    // Whether a screen point is inside every mask on `object` and its ancestors.
    static bool Shows(const GameObject& object, Vector2 screenPoint);

    // The mask's rectangle on the screen.
    Rect ScreenRect() const;
};

}  // namespace engine
