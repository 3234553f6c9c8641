/*
 * Maps a list of local points to the screen and emits them as one polyline item, with
 * bounds-checked changes to single points.
 */
#include "engine/ui/UILineRenderer.h"

#include "engine/platform/Debug.h"

namespace engine {

void UILineRenderer::SetPoint(int index, Vector2 point) {
    if (index < 0 || index >= static_cast<int>(points.size())) {
        Debug::LogError(Concat("UILineRenderer on ", name(), ": no point ", index, " (", points.size(), " points)"));
        return;
    }
    // The index is known to be non-negative here, so the cast keeps its value.
    points[static_cast<size_t>(index)] = point;
}

void UILineRenderer::PopulateDraw(GraphicDrawList& out) const {
    // A line needs two points, so a shorter list draws nothing.
    if (points.size() < 2) return;
    GraphicDrawItem item;
    item.kind = GraphicDrawItem::Kind::Polyline;
    item.color = drawColor();
    for (Vector2 p : points) item.positions.push_back(LocalToScreen(p));
    // The width on the screen: the thickness measured through the graphic's mapping.
    item.width = Vector2::Distance(LocalToScreen({0, 0}), LocalToScreen({0, thickness}));
    out.push_back(std::move(item));
}

}  // namespace engine
