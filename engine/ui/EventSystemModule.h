#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/input/InputDevice.h"
#include "engine/ui/MouseEvents.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class EventSystem;
class GameObject;

// The input phase of a run: advances the simulated input device, lays out the canvases, turns each finger
// (and the mouse, once it has been used) into pointer events while an EventSystem is current, and sends
// the OnMouse callbacks.
//
// Per pointer and frame, as on a phone: a press sends enter (to each object from the hit one up to the
// first one already entered), down (to the nearest handler up from the hit object) and the potential
// drag; a release sends up to the pressed object, a click when the release is over that same object,
// else a drop on the object under the pointer while dragging, the end of a running drag, and exits;
// while held, moving sends exits and enters as the object under the finger changes, begins a drag once
// the pointer is `pixelDragThreshold` pixels from its press (a pressed object other than the dragged one
// then gets its up and no click; when the pressed object is the dragged one it keeps its press, and gets
// its click if the finger is released over it) and then a drag event each frame in which it moves. Drag
// events go to the object that took the potential drag, and only to its switched-on behaviours, while it
// is active. The engine makes this system first when a run starts, so that pointer events come before
// the other input-phase work.
class EventSystemModule final : public EngineSystem {
public:
    static EventSystemModule& Current();

    InputDevice& device() { return device_; }

    void Input() override;

    EventSystem* currentEventSystem() const;
    void EventSystemEnabled(EventSystem* system);
    void EventSystemDisabled(EventSystem* system);

    // The pointer with this id while it exists (a finger from its press to its release; the mouse once used).
    PointerEventData* Pointer(int pointerId) const;
    // Sends the end of the pointer's running drag and stops its drag events.
    void EndDrag(PointerEventData& pointer);

private:
    void ProcessPointer(PointerEventData& pointer, bool pressed, bool released);
    void ProcessPress(PointerEventData& pointer);
    void ProcessRelease(PointerEventData& pointer);
    void ProcessMove(PointerEventData& pointer);
    void ProcessDrag(PointerEventData& pointer);
    void ExitAndEnter(PointerEventData& pointer, GameObject* entered);
    PointerEventData& PointerFor(int pointerId);
    int dragThreshold() const;
    float now() const;

    InputDevice device_;
    MouseEvents mouseEvents_;
    std::map<int, std::shared_ptr<PointerEventData>> pointers_;
    std::vector<Ref<EventSystem>> eventSystems_;  // in the order they were switched on
    bool warnedNoEventSystem_ = false;
};

}  // namespace engine
