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
// An empty cell: a white square with a dark rim, so that each cell stands out from its neighbours.
std::shared_ptr<engine::Sprite> EmptyCell();
// The mark round the chosen colour (a ring) or the chosen shape (a rounded square ring): a white band between
// two dark lines, open in the middle; drawn over the button, a little larger than it.
std::shared_ptr<engine::Sprite> ChosenRing(bool round);
// How much larger than its button the mark is drawn: 1.2 times as wide.
inline constexpr float kChosenRingScale = 1.2f;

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
