#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine {

CanvasGroup::Effect CanvasGroup::EffectOn(const GameObject& object) {
    Effect effect;
    for (const Transform* at = object.transform(); at; at = at->parent()) {
        bool last = false;
        for (const CanvasGroup* group : at->gameObject()->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            effect.alpha *= group->alpha;
            effect.interactable = effect.interactable && group->interactable;
            effect.blocksRaycasts = effect.blocksRaycasts && group->blocksRaycasts;
            last = last || group->ignoreParentGroups;
        }
        if (last) break;
    }
    return effect;
}

}  // namespace engine
