/*
 * Passes each pointer callback on to its own bindable event through Raise, the one place that
 * checks the trigger's active state; the event data is dropped, so listeners get no pointer
 * details.
 */
#include "engine/ui/EventTrigger.h"

namespace engine {

void EventTrigger::Raise(Event<>& event) {
    if (isActiveAndEnabled()) event.Invoke();
}

void EventTrigger::OnPointerDown(PointerEventData&) { Raise(pointerDown); }
void EventTrigger::OnPointerUp(PointerEventData&) { Raise(pointerUp); }
void EventTrigger::OnPointerEnter(PointerEventData&) { Raise(pointerEnter); }
void EventTrigger::OnPointerExit(PointerEventData&) { Raise(pointerExit); }
void EventTrigger::OnPointerClick(PointerEventData&) { Raise(pointerClick); }

}  // namespace engine
