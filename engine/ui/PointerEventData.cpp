/*
 * Leaves ending a drag to the current event system module, which keeps the pointers.
 */
#include "engine/ui/PointerEventData.h"

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystemModule.h"

namespace engine {

bool RaycastResult::isValid() const { return static_cast<bool>(gameObject); }

void PointerEventData::EndDrag() { EventSystemModule::Current().EndDrag(*this); }

}  // namespace engine
