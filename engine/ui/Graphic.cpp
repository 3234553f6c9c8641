#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

#include <cstddef>

namespace engine {

const MethodTable& Graphic::OwnMethods() {
    static const MethodTable none;
    return none;
}

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

Canvas* Graphic::canvas() const { return GetComponentInParent<Canvas>(); }

Color Graphic::drawColor() const {
    Color c = color_;
    c.a *= CanvasGroup::EffectOn(*gameObject()).alpha;
    return c;
}

bool Graphic::ContainsLocalPoint(Vector2 local) const {
    const RectTransform* rect = rectTransform();
    if (!rect) return false;
    const Rect r = rect->rect();
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

Vector2 Graphic::LocalToScreen(Vector2 local) const {
    const Vector3 world = transform()->TransformPoint(local);
    const Canvas* c = canvas();
    return c ? c->WorldToScreenPoint(world) : Vector2(world);
}

std::array<Vector2, 4> Graphic::ScreenCorners() const {
    const RectTransform* rect = rectTransform();
    const Rect r = rect ? rect->rect() : Rect{};
    const std::array<Vector2, 4> local{
        {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}}};
    // As LocalToScreen, with the canvas looked up once for all four corners (this runs every frame).
    const Canvas* c = canvas();
    const bool inPixels = !c || c->inScreenPixels();
    std::array<Vector2, 4> screen;
    for (size_t i = 0; i < local.size(); ++i) {
        const Vector3 world = transform()->TransformPoint(local[i]);
        screen[i] = inPixels ? Vector2(world) : c->WorldToScreenPoint(world);
    }
    return screen;
}

GraphicDrawItem Graphic::Quad(const std::array<Vector2, 4>& screen, Rect uv) const {
    GraphicDrawItem item;
    item.kind = GraphicDrawItem::Kind::Triangles;
    item.positions.assign(screen.begin(), screen.end());
    item.uvs = {{uv.xMin(), uv.yMin()}, {uv.xMin(), uv.yMax()}, {uv.xMax(), uv.yMax()}, {uv.xMax(), uv.yMin()}};
    item.indices = {0, 1, 2, 0, 2, 3};
    item.color = drawColor();
    return item;
}

}  // namespace engine
