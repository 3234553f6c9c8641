#pragma once

#include <cstdint>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/EngineSystem.h"

namespace engine {

class Canvas;
class Graphic;

// The run's switched-on canvases on active objects, kept as they are enabled and disabled, so that the
// per-frame layout, ray casts and drawing find them without walking the scene. For each of them it also
// keeps the graphics it draws, in drawing order, walked again only once the object tree has changed (or a
// nested canvas inside switched its own sorting), so that each finger's ray cast and each drawn frame
// reads the list instead of walking the canvas's tree.
class CanvasRegistry final : public EngineSystem {
public:
    static CanvasRegistry& Current();

    void Enabled(Canvas* canvas);
    void Disabled(Canvas* canvas);
    // In creation order.
    const std::map<uint64_t, Canvas*>& canvases() const { return canvases_; }

    // See Canvas::DrawnGraphics.
    std::vector<Graphic*> DrawnGraphics(const Canvas& canvas);

private:
    struct Drawn {
        uint64_t revision = 0;
        std::vector<Graphic*> graphics;
        // The nested canvases met on the walk and whether each sorted on its own then.
        std::vector<std::pair<const Canvas*, bool>> nested;
    };
    static bool StillCurrent(const Drawn& drawn, uint64_t revision);

    std::map<uint64_t, Canvas*> canvases_;       // by instance id
    std::unordered_map<uint64_t, Drawn> drawn_;  // by instance id, for the canvases walked since they were enabled
};

}  // namespace engine
