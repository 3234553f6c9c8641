#pragma once

#include <string>
#include <variant>

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace engine {

// The one argument a named method can take when reached by name (messages, delayed calls, animation
// events, scene-data bindings). A position goes as a Vector2 or a Vector3; either reaches a method that
// takes the other (a Vector2 gets z 0, a Vector3 loses its z).
using Value = std::variant<std::monostate, bool, int, float, std::string, Ref<Object>, Vector2, Vector3>;

}  // namespace engine
