#pragma once

#include <cstdint>
#include <map>

#include "engine/core/EngineSystem.h"

namespace engine {

class Canvas;

// The run's switched-on canvases on active objects, kept as they are enabled and disabled, so that the
// per-frame layout, ray casts and drawing find them without walking the scene.
class CanvasRegistry final : public EngineSystem {
public:
    static CanvasRegistry& Current();

    void Enabled(Canvas* canvas);
    void Disabled(Canvas* canvas);
    // In creation order.
    const std::map<uint64_t, Canvas*>& canvases() const { return canvases_; }

private:
    std::map<uint64_t, Canvas*> canvases_;  // by instance id
};

}  // namespace engine
