#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/math/Vector.h"

namespace engine {

// A point aimed at through an object rather than at screen pixels, so that it lands on the same part of
// the picture on any screen: the object found by `path` (GameObject::Find), at its centre (as
// Canvas::ScreenPointOf places it) or at `fraction` of its rectangle, 0..1 from the lower-left corner.
struct ObjectPoint {
    ObjectPoint(std::string objectPath) : path(std::move(objectPath)) {}
    ObjectPoint(const char* objectPath) : path(objectPath) {}
    ObjectPoint(std::string objectPath, Vector2 at) : path(std::move(objectPath)), fraction(at) {}

    std::string path;
    std::optional<Vector2> fraction;
};

// Where the point shows on the screen now; nothing when no active object has the path. The rectangle of a
// fraction is a user-interface rectangle's own, else the box of what the object's renderer draws, else of
// its 2D collider; an object with none of them gives its centre, with a warning.
std::optional<Vector2> ScreenPointOf(const ObjectPoint& point);

}  // namespace engine
