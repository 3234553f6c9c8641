/*
 * Builds one text draw item from the graphic's screen corners, or none when there is no rectangle
 * or text.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace engine {

void Text::PopulateDraw(GraphicDrawList& out) const {
    const RectTransform* rt = rectTransform();
    if (!rt || text_.empty()) return;
    const std::array<Vector2, 4> c = ScreenCorners();
    GraphicDrawItem item;
    item.kind = GraphicDrawItem::Kind::Text;
    item.text = text_;
    const float left = std::min({c[0].x, c[1].x, c[2].x, c[3].x}), right = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    const float bottom = std::min({c[0].y, c[1].y, c[2].y, c[3].y}), top = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    item.box = {left, bottom, right - left, top - bottom};
    const float height = rt->rect().height;
    // Scales the font with the screen box: size 14 in a rectangle 30 high shown 60 high becomes
    // 28. A height of zero or less keeps the size unscaled.
    item.fontSize = height > 0 ? fontSize * (top - bottom) / height : static_cast<float>(fontSize);
    item.alignment = alignment;
    item.wrap = wrap;
    item.color = drawColor();
    out.push_back(std::move(item));
}

}  // namespace engine
