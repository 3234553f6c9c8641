/*
 * Each frame, looks up the animator's current state in the list and passes that entry's two flags
 * to Set, which changes a component only when its enabled flag differs.
 */
#include "scenes/kit/art/AnimatedSwitch.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"

namespace scenes::art {

namespace {
// A null component is skipped, so the object may lack a picture or a collider.
void Set(engine::Behaviour* behaviour, bool on) {
    if (behaviour && behaviour->enabled() != on) behaviour->SetEnabled(on);
}
}  // namespace

void AnimatedSwitch::LateUpdate() {
    engine::Animator* source = animator ? animator.get() : GetComponent<engine::Animator>();
    if (!source || !source->isActiveAndEnabled()) return;
    const engine::AnimatorStateInfo info = source->GetCurrentAnimatorStateInfo(0);
    const auto state =
        std::find_if(switches.begin(), switches.end(), [&](const Switch& s) { return info.IsName(s.state); });
    // The first matching entry wins; later duplicates of a state have no effect.
    if (state == switches.end()) return;
    engine::Behaviour* picture = GetComponent<engine::Image>();
    if (!picture) picture = GetComponent<engine::Renderer>();
    Set(picture, state->picture);
    Set(GetComponent<engine::Collider2D>(), state->collider);
}

}  // namespace scenes::art
