#pragma once

#include <memory>

#include "engine/math/Color.h"

namespace engine {
class Sprite;
}

namespace scenes::art {

class Painter;

// A soft shadow on the floor under an object standing there: an ellipse darkest in its middle that fades
// out at its rim. Draw it before the object.
void SoftShadow(Painter& painter, float cx, float cy, float rx, float ry);
// The same shadow as a picture of its own (4:1), for scene data to put under an object that is drawn apart.
std::shared_ptr<engine::Sprite> ShadowPicture();

// Where a wall meets the floor, at height `y` across the picture: a skirting board of a darker wall colour
// with a dark line along its foot, so that the two never read as one surface.
void FloorLine(Painter& painter, float y, engine::Color wall);
// The skirting board's height on that picture.
float SkirtingHeight(const Painter& painter);
// A room's back: the wall above `floorTop`, the floor below it, and the line where they meet.
void WallAndFloor(Painter& painter, float floorTop, engine::Color wall, engine::Color floor);

}  // namespace scenes::art
