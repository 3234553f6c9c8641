#include "engine/ui/PointerEventData.h"

#include "engine/ui/EventSystemModule.h"

namespace engine {

void PointerEventData::EndDrag() { EventSystemModule::Current().EndDrag(*this); }

}  // namespace engine
