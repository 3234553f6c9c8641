#pragma once

#include <memory>

#include "engine/core/Behaviour.h"

namespace engine {
class Sprite;
}

namespace schooltest {

// A place of the puzzle picture: a trigger collider tagged "PuzzleSlot" that takes the piece showing the
// part that belongs here.
class PuzzleSlot : public engine::BehaviourOf<PuzzleSlot> {
public:
    static constexpr const char* kTag = "PuzzleSlot";

    std::shared_ptr<engine::Sprite> desiredSprite;

    // True when the slot's first child shows the part that belongs here.
    bool RightSprite() const;
};

}  // namespace schooltest
