#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Rect.h"
#include "engine/Vector.h"

namespace engine {

class Texture2D;

// One thing that a graphic asks the renderer to draw, in screen pixels (origin bottom-left), already
// mapped through its canvas (screen pixels for an overlay canvas, the main camera's view otherwise).
struct GraphicDrawItem {
    enum class Kind { Triangles, Text, Polyline };
    Kind kind = Kind::Triangles;
    // Triangles: the vertices. Polyline: the points in order.
    std::vector<Vector2> positions;
    std::vector<Vector2> uvs;   // Triangles: one texture coordinate per vertex
    std::vector<int> indices;   // Triangles: three per triangle
    Color color;                // already multiplied by the canvas groups' alpha
    std::shared_ptr<const Texture2D> texture;  // none: the colour alone
    // Text: its box, size and placement in the box.
    std::string text;
    Rect box;
    float fontSize = 0;
    int alignment = 0;  // a TextAnchor value
    bool wrap = false;
    // Polyline: the line's width.
    float width = 0;
};

using GraphicDrawList = std::vector<GraphicDrawItem>;

}  // namespace engine
