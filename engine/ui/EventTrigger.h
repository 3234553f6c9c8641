#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

// Turns the pointer events that reach its object into events that scene data binds, as a button's click
// is: a press, a release (sent to the object that took the press, wherever the pointer is then), the
// pointer coming over and leaving the object, and a click (a release over the pressed object). Switched
// off or on an inactive object it raises nothing.
class EventTrigger : public BehaviourOf<EventTrigger>,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerClickHandler {
public:
    Event<> pointerDown;
    Event<> pointerUp;
    Event<> pointerEnter;
    Event<> pointerExit;
    Event<> pointerClick;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;

private:
    void Raise(Event<>& event);
};

}  // namespace engine
