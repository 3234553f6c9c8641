#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

// Settings shared by a user-interface subtree: its opacity, whether its selectables can be used and
// whether pointer ray casts see it. Groups nest: alphas multiply and a false flag wins, up to and
// including a group that ignores its parent groups. A switched-off group has no effect.
class CanvasGroup : public BehaviourOf<CanvasGroup> {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    struct Effect {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    // What the groups on the object and its ancestors make of it.
    static Effect EffectOn(const GameObject& object);
};

}  // namespace engine
