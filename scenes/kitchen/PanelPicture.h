#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace engine {
class Sprite;
}

// The kitchen's plain panels (its cards, shelf, tray, pop-up and buttons), written straight into their pixels: a
// painter would pass over every pixel of them several times, though nearly all of them are of one colour.
namespace scenes::art::kitchen {

// A rounded rectangle of one colour, in pixels with (0, 0) at the bottom left.
struct RoundedLayer {
    float x0, y0, x1, y1, radius;
    engine::Color color;
};

// A picture `width` x `height` of rounded rectangles laid one over another, the first lowest, each edge smoothed
// over a pixel. The last is opaque: where it covers a pixel whole, the pixel takes its colour as it is.
std::shared_ptr<engine::Sprite> LayeredPanel(const std::string& name, int width, int height,
                                             const std::vector<RoundedLayer>& layers);

}  // namespace scenes::art::kitchen
