/*
 * Turns the mouse state of each frame into callbacks on the frontmost collider's object. The
 * pressed object and the one under the mouse are remembered between frames, so drag and up follow
 * the press wherever the mouse goes, while enter and exit follow the current hit.
 */
#include "engine/ui/MouseEvents.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"

namespace engine {

namespace {
void Send(GameObject* target, const char* what, void (Behaviour::*callback)()) {
    if (!target || !target->activeInHierarchy()) return;
    // The receivers are copied as Refs before any call, since a callback may change the component
    // list or destroy a later receiver; each is checked again just before its turn.
    std::vector<Ref<Behaviour>> receivers;
    for (const auto& c : target->components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) receivers.emplace_back(b);
    for (Ref<Behaviour>& r : receivers) {
        Behaviour* b = r.get();
        if (b && b->isActiveAndEnabled()) Engine::Current().Guard(b, what, [&] { (b->*callback)(); });
    }
}
}  // namespace

void MouseEvents::Process(Vector2 mousePosition, bool wentDown, bool held, bool wentUp) {
    const std::vector<RaycastResult> hits = EventSystem::QueryColliders(mousePosition);
    Ref<GameObject> hit = hits.empty() ? Ref<GameObject>() : hits.front().gameObject;

    if (wentDown) {
        // A press over nothing empties this, so no drag or up follows it.
        pressed_ = hit;
        Send(pressed_.get(), "OnMouseDown", &Behaviour::OnMouseDown);
    } else if (held && pressed_) {
        Send(pressed_.get(), "OnMouseDrag", &Behaviour::OnMouseDrag);
    }
    if (wentUp && pressed_) {
        Ref<GameObject> released = pressed_;
        // Emptied before the callbacks run; the local copy still serves the comparison with the
        // current hit below.
        pressed_ = nullptr;
        Send(released.get(), "OnMouseUp", &Behaviour::OnMouseUp);
        if (released == hit) Send(released.get(), "OnMouseUpAsButton", &Behaviour::OnMouseUpAsButton);
    }

    if (over_ != hit) {
        Ref<GameObject> left = over_;
        over_ = hit;
        Send(left.get(), "OnMouseExit", &Behaviour::OnMouseExit);
        Send(hit.get(), "OnMouseEnter", &Behaviour::OnMouseEnter);
    }
}

}  // namespace engine
