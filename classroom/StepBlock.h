#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class CanvasGroup;
}

namespace classroom {

// The home scene's carousels stop input for a moment after each step, through the panel group of the object
// "BlockAll"; it is looked up again whenever the kept one is gone.
struct StepBlock {
    static engine::CanvasGroup* Find(engine::Ref<engine::CanvasGroup>& kept);
    // Blocks now and lets input through `seconds` later, as a routine of `host`.
    static void Block(engine::Behaviour& host, engine::Ref<engine::CanvasGroup>& kept, float seconds);

private:
    static engine::Routine Unblock(engine::Ref<engine::CanvasGroup> kept, float seconds);
};

}  // namespace classroom
