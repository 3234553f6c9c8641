/*
 * Ends a drag by handing this event to the current EventSystemModule.
 */
#include "engine/PointerEventData.h"

#include "engine/EventSystemModule.h"

namespace engine {

void PointerEventData::EndDrag() { EventSystemModule::Current().EndDrag(*this); }

}  // namespace engine
