#include "engine/ui/CanvasRegistry.h"

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"

namespace engine {

CanvasRegistry& CanvasRegistry::Current() { return Engine::Current().System<CanvasRegistry>(); }

void CanvasRegistry::Enabled(Canvas* canvas) { canvases_[canvas->GetInstanceID()] = canvas; }

void CanvasRegistry::Disabled(Canvas* canvas) { canvases_.erase(canvas->GetInstanceID()); }

}  // namespace engine
