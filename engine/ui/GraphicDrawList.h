#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

namespace engine {

class Sprite;
class Texture2D;
enum class TextAnchor;

// One thing that a graphic asks the renderer to draw, in screen pixels (origin bottom-left), already
// mapped through its canvas (screen pixels for an overlay canvas, the main camera's view otherwise).
struct GraphicDrawItem {
    enum class Kind { Triangles, Text, Polyline };
    Kind kind = Kind::Triangles;
    // Triangles: the vertices. Polyline: the points in order.
    std::vector<Vector2> positions;
    // Triangles: one texture coordinate per vertex; with a sprite, fractions of the sprite's rectangle
    // (its uvRect maps them into its texture).
    std::vector<Vector2> uvs;
    std::vector<int> indices;  // Triangles: three per triangle
    Color color;               // already multiplied by the canvas groups' alpha
    // What the triangles show; neither: the colour alone.
    std::shared_ptr<const Sprite> sprite;
    std::shared_ptr<const Texture2D> texture;
    // Text: its box, size and placement in the box.
    std::string text;
    Rect box;
    float fontSize = 0;
    TextAnchor alignment{};
    bool wrap = false;
    // Polyline: the line's width.
    float width = 0;
};

using GraphicDrawList = std::vector<GraphicDrawItem>;

}  // namespace engine
