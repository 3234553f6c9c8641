#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/RunStatic.h"

namespace engine {
class CanvasGroup;
}

namespace shell {

// The scene's full-screen click blocker: the input-blocking flag of the panel group on the object "BlockAll",
// switched at once or after a delay. A newer delayed switch replaces a pending one; an immediate switch
// does not cancel it.
class BlockClicks : public engine::BehaviourOf<BlockClicks> {
public:
    engine::Ref<engine::CanvasGroup> BlockAll;

    // The blocker of the open scene: the one created last while it lives; none in a scene without one.
    static BlockClicks* Instance();

    void Awake() override;

    void SetBlockAll(bool blockRays);
    void SetBlockAllDelay(float time, bool blockRays);

    static void RegisterMethods(engine::MethodRegistrar<BlockClicks>& m);

private:
    engine::Routine SwitchAfter(double time, bool blockRays);
    // Looks "BlockAll" up when the reference is empty; false (logged) when the scene has none.
    bool FindBlockAll();

    static inline engine::RunStatic<engine::Ref<BlockClicks>> instance_{};
};

}  // namespace shell
