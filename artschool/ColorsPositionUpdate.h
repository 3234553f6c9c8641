#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/RunStatic.h"
#include "engine/math/Vector.h"

namespace artschool {

// Carried by the colour panel; nothing reads or writes these.
class ColorsPositionUpdate : public engine::BehaviourOf<ColorsPositionUpdate> {
public:
    static inline engine::RunStatic<bool> targetUpdated{false};
    static inline engine::RunStatic<engine::Vector3> target{};
};

}  // namespace artschool
