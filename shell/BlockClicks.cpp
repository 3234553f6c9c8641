/*
 * Switches the panel group's blocksRaycasts flag. Immediate and delayed switches both end in
 * SetBlockAll, which looks the panel up again if the reference is empty.
 */
#include "shell/BlockClicks.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Debug.h"
#include "engine/ui/CanvasGroup.h"

namespace shell {

BlockClicks* BlockClicks::Instance() { return instance_.get().get(); }

void BlockClicks::Awake() {
    instance_ = this;
    FindBlockAll();
}

bool BlockClicks::FindBlockAll() {
    if (BlockAll) return true;
    engine::GameObject* panel = engine::GameObject::Find("BlockAll");
    BlockAll = panel ? panel->GetComponent<engine::CanvasGroup>() : nullptr;
    if (!BlockAll) engine::Debug::LogWarning("BlockClicks: no panel group on an object \"BlockAll\" in the scene");
    return bool(BlockAll);
}

void BlockClicks::SetBlockAll(bool blockRays) {
    if (FindBlockAll()) BlockAll->blocksRaycasts = blockRays;
}

void BlockClicks::SetBlockAllDelay(float time, bool blockRays) {
    // Stops all routines of this object, so another routine started on it would be cancelled here
    // too.
    StopAllRoutines();
    StartRoutine(SwitchAfter(time, blockRays));
}

engine::Routine BlockClicks::SwitchAfter(double time, bool blockRays) {
    // Looking up before the wait logs a missing panel at the request; SetBlockAll repeats the
    // lookup afterwards.
    FindBlockAll();
    co_await engine::Wait(time);
    SetBlockAll(blockRays);
}

void BlockClicks::RegisterMethods(engine::MethodRegistrar<BlockClicks>& m) {
    m.Add("SetBlockAll", &BlockClicks::SetBlockAll);
}

}  // namespace shell
