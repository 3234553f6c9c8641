#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/math/Color.h"

namespace engine {
class Sprite;
}

namespace scenes::art {

class Painter;

// Draws the picture a bubble holds into the box (x0, y0)-(x1, y1) of the bubble's inside.
using BubblePicture = std::function<void(Painter&, float x0, float y0, float x1, float y1)>;

// What a teacher says, shown rather than written: a white bubble with a dark rim, its tail at the bottom
// left pointing down to the speaker, holding a picture of what to do. Drawn once per program under `name`.
std::shared_ptr<engine::Sprite> SpeechBubble(const std::string& name, int width, int height,
                                             const BubblePicture& picture, float pixelsPerUnit = 100);

// A picture's own design box, `width` x 100 units, fitted into a bubble's box: centred, scaled alike in x and y.
struct PictureBox {
    float ox, oy, s;

    PictureBox(float x0, float y0, float x1, float y1, float width = 100);
    float X(float x) const { return ox + x * s; }
    float Y(float y) const { return oy + y * s; }
    float S(float length) const { return length * s; }
};

// A thick arrow from (x0, y0) to (x1, y1), for pictures that show where something goes.
void DrawArrow(Painter& painter, float x0, float y0, float x1, float y1, float thickness, engine::Color color);

}  // namespace scenes::art
