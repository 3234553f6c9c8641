/*
 * Gathers the groups from an object up to its root, nearest first, and folds them into one effect,
 * so a caller can keep the levels and evaluate them again.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine {

CanvasGroup::Levels CanvasGroup::Above(const GameObject& object) {
    Levels levels;
    for (const Transform* at = object.transform(); at; at = at->parent()) {
        const std::vector<CanvasGroup*> groups = at->gameObject()->GetComponents<CanvasGroup>();
        if (!groups.empty()) levels.emplace_back(groups.begin(), groups.end());
    }
    return levels;
}

CanvasGroup::Effect CanvasGroup::EffectOf(const Levels& levels) {
    Effect effect;
    for (const std::vector<const CanvasGroup*>& level : levels) {
        bool last = false;
        for (const CanvasGroup* group : level) {
            // Skipped before its ignoreParentGroups is read, so a switched-off group doesn't cut
            // off its ancestors either.
            if (!group->enabled()) continue;
            effect.alpha *= group->alpha;
            effect.interactable = effect.interactable && group->interactable;
            effect.blocksRaycasts = effect.blocksRaycasts && group->blocksRaycasts;
            last = last || group->ignoreParentGroups;
        }
        // Checked after the whole level, so groups sharing the object still count.
        if (last) break;
    }
    return effect;
}

}  // namespace engine
