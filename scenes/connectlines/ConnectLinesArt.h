#pragma once

#include <memory>

#include "engine/math/Vector.h"

namespace engine {
class Sprite;
}

namespace scenes::art::connectlines {

// Flat pictures of the connect-lines scene, drawn once per program. World sizes are in units of the object
// that shows them.

// A grid cell: a rounded tile `size` wide.
std::shared_ptr<engine::Sprite> CellTile(float size);
// The cell's own child: a faint inner square that marks the cell's centre area.
std::shared_ptr<engine::Sprite> CellInset(float size);
// A node: a white disc with a dark rim, tinted by the renderer's colour.
std::shared_ptr<engine::Sprite> NodeDisc(float diameter);
// The teacher: standing `height` tall, pivot at her feet, facing the child and pointing to her left, her soft
// shadow round her soles.
std::shared_ptr<engine::Sprite> TeacherFigure(float height);
// The floor along the foot of the screen, `width` by `height` units, pivot at its foot: planks up to a dark line
// where they meet the wall, and a light skirting board above the line against the dark wall.
std::shared_ptr<engine::Sprite> Floor(float width, float height);
// Where the line lies, as a share of the floor's height from its foot; the skirting board fills the rest.
inline constexpr float kFloorLineShare = 5.0f / 6;
// Her speech bubble, `width` units wide: two pairs of dots joined by lines of their colour.
std::shared_ptr<engine::Sprite> TeacherBubble(float width);
// A white rounded panel for a user-interface rectangle of `size` canvas units, tinted by its image.
std::shared_ptr<engine::Sprite> RoundedPanel(engine::Vector2 size, float cornerRadius);

}  // namespace scenes::art::connectlines
