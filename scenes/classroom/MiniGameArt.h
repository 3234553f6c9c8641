#pragma once

#include <memory>
#include <vector>

#include "engine/math/Color.h"

namespace engine {
class Sprite;
class Texture2D;
}  // namespace engine

// The flat pictures of the classroom's shape-grid and wires scenes.
namespace scenes::art::classroom_minigames {

// The grid's shapes, white so that a cell's colour tints them: circle, square, triangle, star, heart, diamond.
const std::vector<std::shared_ptr<engine::Sprite>>& Shapes();
// The grid's colours, in the order the save counts them.
const std::vector<engine::Color>& ShapeColors();
// An empty cell: a light square with a thin rim.
std::shared_ptr<engine::Sprite> EmptyCell();

// The wires: a plug head, a socket, an insulation cap, the help hand, and the cable texture whose four bands,
// bottom to top, are green, blue, yellow and red.
std::shared_ptr<engine::Sprite> Plug();
std::shared_ptr<engine::Sprite> Socket();
std::shared_ptr<engine::Sprite> Cap();
std::shared_ptr<engine::Sprite> Hand();
std::shared_ptr<engine::Texture2D> CableBands();
// The vertical texture coordinate of the top band, where a cable's colour is read.
inline constexpr float kCableBandCoord = 0.875f;

}  // namespace scenes::art::classroom_minigames
