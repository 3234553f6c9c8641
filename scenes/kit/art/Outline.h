#pragma once

#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "scenes/kit/art/Palette.h"

namespace engine {
class Sprite;
}

namespace scenes::art {

class Painter;

// How wide the outline of a picture a child can touch is, in picture pixels, by default.
inline constexpr float kOutlineWidth = 5.0f;

// Gives everything drawn so far a dark outline: the band of `width` pixels just inside its silhouette (its
// pixels at least half opaque; the picture's edge counts as the silhouette's edge) takes the outline colour,
// smoothly at the band's inner side, and so does the smoothed rim just outside it. See-through parts away
// from the silhouette (a shadow under it) stay as they are. The picture keeps its size and its
// transparency; call it last, after the picture is drawn.
void OutlineEdges(Painter& painter, float width = kOutlineWidth, engine::Color color = palette::Outline);

// The same picture with its silhouette outlined, for a picture drawn without one that a child touches: an
// outline as wide as a 26th of its shorter side (2 to 10 pixels). Drawn once per picture and kept, like every
// picture (SpriteCache.h); nullptr gives nullptr.
std::shared_ptr<engine::Sprite> Outlined(const std::shared_ptr<engine::Sprite>& sprite);

// Shapes drawn with an outline of their own, `width` wide outside the shape, for parts added on a picture
// that is already drawn (an icon on a button).
void OutlinedCircle(Painter& painter, float cx, float cy, float radius, engine::Color fill, float width = kOutlineWidth,
                    engine::Color color = palette::Outline);
void OutlinedRoundedRect(Painter& painter, float x0, float y0, float x1, float y1, float radius, engine::Color fill,
                         float width = kOutlineWidth, engine::Color color = palette::Outline);
void OutlinedPolygon(Painter& painter, const std::vector<engine::Vector2>& points, engine::Color fill,
                     float width = kOutlineWidth, engine::Color color = palette::Outline);

}  // namespace scenes::art
