/*
 * Draws the full rectangle as one quad whose corners take the bounds of uvRect.
 */
#include "engine/ui/RawImage.h"

namespace engine {

void RawImage::PopulateDraw(GraphicDrawList& out) const {
    GraphicDrawItem item = Quad(ScreenCorners(), uvRect);
    item.texture = texture_;
    out.push_back(std::move(item));
}

}  // namespace engine
