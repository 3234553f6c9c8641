/*
 * Turns each frame's touches and mouse state into calls on the handler interfaces. Input advances
 * the device, lays out the canvases and passes each live pointer to ProcessPointer, which casts a
 * ray and then runs the press, release, or move and drag steps. What has to last between frames,
 * such as the pressed, dragged and hovered objects, stays in the PointerEventData kept per pointer
 * id. Handlers run in the middle of these steps and may change that data or the scene, so targets
 * are held through Ref and checked again.
 */
#include "engine/ui/EventSystemModule.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"

namespace engine {

namespace {
// Two presses of one object this close together make a double click.
constexpr float kDoubleClickSeconds = 0.3f;
// The mouse's pointer id; fingers use their finger ids.
constexpr int kMousePointer = -1;

// The handler interfaces don't derive from Behaviour, so the second cast goes across to another
// base of the same component.
template <class Handler>
bool HasHandler(const GameObject& object) {
    for (const auto& c : object.components()) {
        const auto* b = dynamic_cast<const Behaviour*>(c.get());
        if (b && b->isActiveAndEnabled() && dynamic_cast<const Handler*>(b)) return true;
    }
    return false;
}

// The object itself or its nearest ancestor with a switched-on handler of the kind.
template <class Handler>
GameObject* FindHandler(GameObject* start) {
    for (Transform* t = start ? start->transform() : nullptr; t; t = t->parent())
        if (t->gameObject()->activeInHierarchy() && HasHandler<Handler>(*t->gameObject())) return t->gameObject();
    return nullptr;
}

// Calls the handlers of the kind on the object's switched-on behaviours, each checked again just
// before its call (an earlier handler may switch it off or destroy it).
template <class Handler>
void Execute(GameObject* target, PointerEventData& pointer, void (Handler::*call)(PointerEventData&),
             const char* what) {
    if (!target || !target->activeInHierarchy()) return;
    // Collected before the first call, so a handler that adds or removes components doesn't
    // disturb the loop over them.
    std::vector<Ref<Behaviour>> receivers;
    for (const auto& c : target->components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && dynamic_cast<Handler*>(b)) receivers.emplace_back(b);
    for (Ref<Behaviour>& r : receivers) {
        Behaviour* b = r.get();
        if (!b || !b->isActiveAndEnabled()) continue;
        Handler* handler = dynamic_cast<Handler*>(b);
        // Cleared for each receiver, so a mark left by one handler isn't seen by the next.
        pointer.used = false;
        Engine::Current().Guard(b, what, [&] { (handler->*call)(pointer); });
    }
}

// Returns the object chosen before its handlers ran, or null when neither the start nor an
// ancestor has one; ProcessPress keeps it as the press target.
template <class Handler>
GameObject* ExecuteUpwards(GameObject* start, PointerEventData& pointer, void (Handler::*call)(PointerEventData&),
                           const char* what) {
    GameObject* target = FindHandler<Handler>(start);
    Execute(target, pointer, call, what);
    return target;
}

// The chain of objects from `from` up to, not including, `stop`.
std::vector<Ref<GameObject>> ChainBelow(GameObject* from, const GameObject* stop) {
    // The chain is complete before the caller sends events, so a handler that moves objects in the
    // hierarchy can't alter who is told. With a null stop it reaches the root.
    std::vector<Ref<GameObject>> chain;
    for (Transform* t = from ? from->transform() : nullptr; t && t->gameObject() != stop; t = t->parent())
        chain.emplace_back(t->gameObject());
    return chain;
}

// Either object can be the answer itself: for a panel and a button inside it, the result is the
// panel.
GameObject* CommonAncestor(GameObject* a, GameObject* b) {
    if (!a || !b) return nullptr;
    for (Transform* x = a->transform(); x; x = x->parent())
        for (Transform* y = b->transform(); y; y = y->parent())
            if (x == y) return x->gameObject();
    return nullptr;
}
}  // namespace

EventSystemModule& EventSystemModule::Current() { return Engine::Current().System<EventSystemModule>(); }

float EventSystemModule::now() const {
    return static_cast<float>(static_cast<double>(Engine::Current().time().unscaledTimeUs) / 1e6);
}

EventSystem* EventSystemModule::currentEventSystem() const {
    for (auto it = eventSystems_.rbegin(); it != eventSystems_.rend(); ++it)
        if (EventSystem* s = it->get(); s && s->isActiveAndEnabled()) return s;
    return nullptr;
}

void EventSystemModule::EventSystemEnabled(EventSystem* system) {
    // Removing the old entry first puts a system that is enabled again at the end, where
    // currentEventSystem looks first. Entries whose object is gone are dropped on the way.
    std::erase_if(eventSystems_, [system](const Ref<EventSystem>& r) { return !r || r.get() == system; });
    eventSystems_.emplace_back(system);
}

void EventSystemModule::EventSystemDisabled(EventSystem* system) {
    std::erase_if(eventSystems_, [system](const Ref<EventSystem>& r) { return !r || r.get() == system; });
}

int EventSystemModule::dragThreshold() const {
    const EventSystem* system = currentEventSystem();
    return system ? system->pixelDragThreshold : 10;
}

PointerEventData* EventSystemModule::Pointer(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : it->second.get();
}

// Unlike Pointer, which returns null for an unknown id, this creates the entry.
PointerEventData& EventSystemModule::PointerFor(int pointerId) {
    std::shared_ptr<PointerEventData>& slot = pointers_[pointerId];
    if (!slot) {
        slot = std::make_shared<PointerEventData>();
        slot->pointerId = pointerId;
    }
    return *slot;
}

void EventSystemModule::Input() {
    const Engine::TimeState& time = Engine::Current().time();
    device_.AdvanceFrame(static_cast<double>(time.unscaledTimeUs) / 1e6,
                         static_cast<float>(static_cast<double>(time.unscaledDeltaUs) / 1e6));
    // Comes before the ray casts below, which need this frame's rectangles.
    Canvas::ForceUpdateCanvases();

    if (currentEventSystem()) {
        for (const Touch& touch : device_.touches()) {
            const bool pressed = touch.phase == TouchPhase::Began;
            const bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
            if (!pressed && !pointers_.count(touch.fingerId)) continue;  // it began while no event system ran
            // Sharing ownership keeps the data alive through this step, even if its map entry is
            // removed while handlers run.
            std::shared_ptr<PointerEventData> pointer = PointerFor(touch.fingerId).shared_from_this();
            pointer->position = touch.position;
            pointer->delta = touch.deltaPosition;
            ProcessPointer(*pointer, pressed, released);
            if (released) {
                // A lifted finger is over nothing, so the objects it was over get their exit
                // before its data is dropped. The mouse's entry stays, which lets its clicks be
                // counted across presses.
                ExitAndEnter(*pointer, nullptr);
                pointers_.erase(touch.fingerId);
            }
        }
        if (device_.mouseUsed()) {
            std::shared_ptr<PointerEventData> pointer = PointerFor(kMousePointer).shared_from_this();
            // Must precede the next line, which overwrites the previous position.
            pointer->delta = device_.mousePosition() - pointer->position;
            pointer->position = device_.mousePosition();
            ProcessPointer(*pointer, device_.mouseWentDown(0), device_.mouseWentUp(0));
        }
    } else {
        // Presses and drags under way end here without up, exit or end-drag events. A finger still
        // down is ignored afterwards until it begins a new touch.
        pointers_.clear();
        const bool pressed = device_.touchWentDown() || device_.mouseWentDown(0);
        if (pressed && !warnedNoEventSystem_) {
            warnedNoEventSystem_ = true;
            Debug::LogWarning("A pointer pressed while no EventSystem is active; no pointer events are sent");
        }
    }

    // Runs with or without an event system, and counts a touch as the mouse button.
    mouseEvents_.Process(device_.mousePosition(), device_.mouseWentDown(0) || device_.touchWentDown(),
                         device_.mouseHeld(0) || device_.touchHeld(), device_.mouseWentUp(0) || device_.touchWentUp());
}

void EventSystemModule::ProcessPointer(PointerEventData& pointer, bool pressed, bool released) {
    // One ray cast per pointer and frame serves all the steps below. A press and release in the
    // same frame are both handled, in that order, while a release skips move and drag.
    const std::vector<RaycastResult> hits = EventSystem::RaycastAll(pointer.position);
    pointer.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    if (pressed) ProcessPress(pointer);
    if (released) {
        ProcessRelease(pointer);
        return;
    }
    ProcessMove(pointer);
    ProcessDrag(pointer);
}

void EventSystemModule::ProcessPress(PointerEventData& pointer) {
    GameObject* over = pointer.pointerCurrentRaycast.gameObject.get();
    pointer.eligibleForClick = true;
    pointer.delta = {};
    pointer.dragging = false;
    pointer.useDragThreshold = true;
    pointer.pressPosition = pointer.position;
    pointer.pointerPressRaycast = pointer.pointerCurrentRaycast;
    // Sent before the press, so an object touched by a finger gets its enter ahead of its down.
    ExitAndEnter(pointer, over);

    GameObject* pressed =
        ExecuteUpwards<IPointerDownHandler>(over, pointer, &IPointerDownHandler::OnPointerDown, "OnPointerDown");
    // With no down handler in the chain, the click handler becomes the press target, since
    // ProcessRelease compares the two to decide on a click.
    if (!pressed) pressed = FindHandler<IPointerClickHandler>(over);
    const float t = now();
    // Each press moves clickTime, so presses of one object at 1.0, 1.2 and 1.4 seconds count 1, 2
    // and 3, although the first and last are 0.4 apart.
    const bool again = pressed && pointer.lastPress.get() == pressed && t - pointer.clickTime < kDoubleClickSeconds;
    pointer.clickCount = again ? pointer.clickCount + 1 : 1;
    pointer.clickTime = t;
    pointer.pointerPress = pressed;
    pointer.rawPointerPress = over;

    // Looked up apart from the press target: a button in a draggable list can take the press while
    // the list takes the drag. ProcessDrag settles which one keeps the pointer.
    pointer.pointerDrag = FindHandler<IDragHandler>(over);
    Execute<IInitializePotentialDragHandler>(pointer.pointerDrag.get(), pointer,
                                             &IInitializePotentialDragHandler::OnInitializePotentialDrag,
                                             "OnInitializePotentialDrag");
}

void EventSystemModule::ProcessRelease(PointerEventData& pointer) {
    GameObject* over = pointer.pointerCurrentRaycast.gameObject.get();
    Execute<IPointerUpHandler>(pointer.pointerPress.get(), pointer, &IPointerUpHandler::OnPointerUp, "OnPointerUp");

    // Found from what is under the pointer now, so releasing over a different child of the pressed
    // object still clicks, while releasing elsewhere doesn't. A drop is tried only when no click
    // was sent.
    const GameObject* clickHandler = FindHandler<IPointerClickHandler>(over);
    if (pointer.pointerPress && pointer.pointerPress.get() == clickHandler && pointer.eligibleForClick)
        Execute<IPointerClickHandler>(pointer.pointerPress.get(), pointer, &IPointerClickHandler::OnPointerClick,
                                      "OnPointerClick");
    else if (pointer.pointerDrag && pointer.dragging)
        ExecuteUpwards<IDropHandler>(over, pointer, &IDropHandler::OnDrop, "OnDrop");

    pointer.eligibleForClick = false;
    // Null when a drag took the press away, so the next press starts counting at 1 again.
    pointer.lastPress = pointer.pointerPress;
    pointer.pointerPress = nullptr;
    pointer.rawPointerPress = nullptr;
    // Left until last, so that pointerDrag still names the dragged object during OnDrop.
    EndDrag(pointer);
}

void EventSystemModule::ProcessMove(PointerEventData& pointer) {
    ExitAndEnter(pointer, pointer.pointerCurrentRaycast.gameObject.get());
}

void EventSystemModule::ProcessDrag(PointerEventData& pointer) {
    if (!pointer.pointerDrag || !pointer.IsPointerMoving()) return;
    if (!pointer.dragging) {
        const float threshold = static_cast<float>(dragThreshold());
        // Compares squares to avoid a root. With a threshold of 10, a move of (6, 7) gives 85 and
        // waits, while (6, 8) gives exactly 100 and starts the drag.
        if (pointer.useDragThreshold &&
            (pointer.position - pointer.pressPosition).sqrMagnitude() < threshold * threshold)
            return;
        // Dragging from here on, so that ending the drag inside OnBeginDrag sends its end.
        pointer.dragging = true;
        Execute<IBeginDragHandler>(pointer.pointerDrag.get(), pointer, &IBeginDragHandler::OnBeginDrag, "OnBeginDrag");
    }
    // The begin handler may have ended the drag.
    if (!pointer.dragging) return;
    // A drag on another object takes the pointer over: the pressed one gets its up now and loses
    // its click. When both are the same object the press stays, and a release over it can still
    // click.
    if (pointer.pointerPress != pointer.pointerDrag) {
        Execute<IPointerUpHandler>(pointer.pointerPress.get(), pointer, &IPointerUpHandler::OnPointerUp, "OnPointerUp");
        pointer.eligibleForClick = false;
        pointer.pointerPress = nullptr;
        pointer.rawPointerPress = nullptr;
    }
    Execute<IDragHandler>(pointer.pointerDrag.get(), pointer, &IDragHandler::OnDrag, "OnDrag");
}

void EventSystemModule::EndDrag(PointerEventData& pointer) {
    const bool running = pointer.dragging && pointer.pointerDrag;
    Ref<GameObject> dragged = pointer.pointerDrag;
    // The drag state is cleared before the handler runs, so ending the drag again from OnEndDrag
    // finds nothing running. The local copy still names the receiver.
    pointer.dragging = false;
    pointer.pointerDrag = nullptr;
    if (running) Execute<IEndDragHandler>(dragged.get(), pointer, &IEndDragHandler::OnEndDrag, "OnEndDrag");
}

void EventSystemModule::ExitAndEnter(PointerEventData& pointer, GameObject* entered) {
    // Also taken when the object last entered no longer exists: with no common ancestor to work
    // out, what remains in the hovered list gets its exit and the new chain is entered from
    // scratch.
    if (!entered || !pointer.pointerEnter) {
        // Moved out first, so handlers already see an empty list and can't change the one being
        // walked.
        std::vector<Ref<GameObject>> left = std::move(pointer.hovered);
        pointer.hovered.clear();
        for (Ref<GameObject>& h : left)
            Execute<IPointerExitHandler>(h.get(), pointer, &IPointerExitHandler::OnPointerExit, "OnPointerExit");
        if (!entered) {
            pointer.pointerEnter = nullptr;
            return;
        }
    }
    if (pointer.pointerEnter.get() == entered) return;

    // Going from one button to another in the same panel, the first exits and the second enters,
    // but the panel gets neither event because it stays hovered.
    GameObject* common = CommonAncestor(pointer.pointerEnter.get(), entered);
    for (Ref<GameObject>& h : ChainBelow(pointer.pointerEnter.get(), common)) {
        std::erase(pointer.hovered, h);
        Execute<IPointerExitHandler>(h.get(), pointer, &IPointerExitHandler::OnPointerExit, "OnPointerExit");
    }
    pointer.pointerEnter = entered;
    // Runs from the entered object outwards, and each object joins the hovered list before its
    // handler is called.
    for (Ref<GameObject>& h : ChainBelow(entered, common)) {
        pointer.hovered.push_back(h);
        Execute<IPointerEnterHandler>(h.get(), pointer, &IPointerEnterHandler::OnPointerEnter, "OnPointerEnter");
    }
}

}  // namespace engine
