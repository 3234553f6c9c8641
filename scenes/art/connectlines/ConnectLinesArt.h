#pragma once

#include <memory>

#include "engine/Color.h"
#include "engine/Sprite.h"

namespace scenes::art::connectlines {

// Flat pictures of the connect-lines scene, drawn once per call. Sizes are in world units of the object
// that shows them.

// A grid cell: a rounded tile `size` wide.
std::shared_ptr<engine::Sprite> CellTile(float size);
// The cell's own child: a faint inner square that marks the cell's centre area.
std::shared_ptr<engine::Sprite> CellInset(float size);
// A node: a white disc with a dark rim, tinted by the renderer's colour.
std::shared_ptr<engine::Sprite> NodeDisc(float diameter);
// The teacher: a simple standing figure `height` tall, pivot at the feet.
std::shared_ptr<engine::Sprite> TeacherFigure(float height);
// A plain rounded panel for the user interface (buttons, pop-up body), white, tinted by the image colour;
// drawn for a rectangle of the given size in canvas units, so that its corners keep their shape.
std::shared_ptr<engine::Sprite> RoundedPanel(engine::Vector2 size, float cornerRadius);
// A padlock, dark grey, for the locked level buttons.
std::shared_ptr<engine::Sprite> Padlock();

}  // namespace scenes::art::connectlines
