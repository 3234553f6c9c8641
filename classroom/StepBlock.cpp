/*
 * Switches the raycast block of the "BlockAll" group on and, after a wait, off again, leaving
 * input alone when no such group is found.
 */
#include "classroom/StepBlock.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace classroom {

engine::CanvasGroup* StepBlock::Find(engine::Ref<engine::CanvasGroup>& kept) {
    if (!kept)
        if (engine::GameObject* block = engine::GameObject::Find("BlockAll"))
            kept = block->GetComponent<engine::CanvasGroup>();
    return kept.get();
}

void StepBlock::Block(engine::Behaviour& host, engine::Ref<engine::CanvasGroup>& kept, float seconds) {
    if (engine::CanvasGroup* group = Find(kept)) group->blocksRaycasts = true;
    host.StartRoutine(Unblock(kept, seconds));
}

// The reference is taken by value because the routine outlives the call to Block, and Find runs
// again after the wait in case the group was replaced meanwhile.
engine::Routine StepBlock::Unblock(engine::Ref<engine::CanvasGroup> kept, float seconds) {
    co_await engine::Wait(seconds);
    if (engine::CanvasGroup* group = Find(kept)) group->blocksRaycasts = false;
}

}  // namespace classroom
