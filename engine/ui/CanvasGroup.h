#pragma once

#include <vector>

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
    // The groups on an object and its ancestors, object by object from the object up (only the objects
    // that have any), switched-off ones included.
    using Levels = std::vector<std::vector<const CanvasGroup*>>;
    static Levels Above(const GameObject& object);
    // What the groups make of the object they were found above.
    static Effect EffectOf(const Levels& levels);
    // What the groups on the object and its ancestors make of it.
    static Effect EffectOn(const GameObject& object) { return EffectOf(Above(object)); }
};

}  // namespace engine
