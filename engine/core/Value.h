#pragma once

#include <string>
#include <variant>

#include "engine/core/Ref.h"

namespace engine {

// The one argument a named method can take when reached by name (messages, delayed calls, animation
// events, scene-data bindings).
using Value = std::variant<std::monostate, bool, int, float, std::string, Ref<Object>>;

}  // namespace engine
