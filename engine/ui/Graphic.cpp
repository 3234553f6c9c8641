/*
 * Holds what the drawn elements share: mapping a rectangle from the graphic's own space to screen
 * corners, building a coloured quad from them, and testing a point against the rectangle. The
 * canvas, masks and groups above the graphic are cached as one set, which canvas(), drawColor()
 * and MaskedClip() read through above(). A PopulateDraw can thus pass ScreenCorners to Quad and
 * add only its sprite or texture.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

#include <cstddef>

namespace engine {

const MethodTable& Graphic::OwnMethods() {
    static const MethodTable none;
    return none;
}

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

const Graphic::Above& Graphic::above() const {
    const uint64_t revision = Engine::Current().hierarchyRevision();
    // The cached pointers are raw, so they are used only while the revision matches. The starting
    // UINT64_MAX makes the first call look them up.
    if (above_.revision != revision)
        above_ = {revision, GetComponentInParent<Canvas>(), RectMask2D::Above(*gameObject()),
                  CanvasGroup::Above(*gameObject())};
    return above_;
}

Canvas* Graphic::canvas() const { return above().canvas; }

Color Graphic::drawColor() const {
    Color c = color_;
    c.a *= CanvasGroup::EffectOf(above().groups).alpha;
    return c;
}

Rect Graphic::MaskedClip(Rect within) const { return RectMask2D::ClipOf(above().masks, within); }

bool Graphic::ContainsLocalPoint(Vector2 local) const {
    const RectTransform* rect = rectTransform();
    if (!rect) return false;
    const Rect r = rect->rect();
    // All four edges count as inside, so a point on an edge shared by two graphics lies on both.
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

Vector2 Graphic::LocalToScreen(Vector2 local) const {
    const Vector3 world = transform()->TransformPoint(local);
    const Canvas* c = canvas();
    return c ? c->WorldToScreenPoint(world) : Vector2(world);
}

std::array<Vector2, 4> Graphic::ScreenCorners() const {
    const RectTransform* rect = rectTransform();
    return ScreenCorners(rect ? rect->rect() : Rect{});
}

std::array<Vector2, 4> Graphic::ScreenCorners(Rect r) const {
    // As LocalToScreen on each corner, in one walk up the tree with the arithmetic of
    // Transform::TransformPoint, and the canvas's camera found once (this runs every frame).
    std::array<Vector3, 4> world{
        {{r.xMin(), r.yMin(), 0}, {r.xMin(), r.yMax(), 0}, {r.xMax(), r.yMax(), 0}, {r.xMax(), r.yMin(), 0}}};
    // Each level applies scale, then rotation, then position, from the graphic up to the root.
    // Without rotation, x = 10 under scale 2 and position 5 becomes 25, and a parent with scale 1
    // and position 100 makes it 125.
    for (const Transform* t = transform(); t; t = t->parent())
        for (Vector3& p : world) p = t->localPosition() + t->localRotation() * Vector3::Scale(t->localScale(), p);
    const Canvas* c = canvas();
    const std::optional<CanvasCamera> camera = c ? c->ScreenCamera() : std::nullopt;
    std::array<Vector2, 4> screen;
    // With no camera, the world x and y are taken as screen pixels directly.
    for (size_t i = 0; i < world.size(); ++i)
        screen[i] = camera ? Vector2(camera->WorldToScreenPoint(world[i])) : Vector2(world[i]);
    return screen;
}

GraphicDrawItem Graphic::Quad(const std::array<Vector2, 4>& screen, Rect uv) const {
    GraphicDrawItem item;
    item.kind = GraphicDrawItem::Kind::Triangles;
    item.positions.assign(screen.begin(), screen.end());
    item.uvs = {{uv.xMin(), uv.yMin()}, {uv.xMin(), uv.yMax()}, {uv.xMax(), uv.yMax()}, {uv.xMax(), uv.yMin()}};
    // Both triangles share the diagonal from corner 0 to corner 2, so this relies on positions and
    // uvs going round the rectangle in the same order.
    item.indices = {0, 1, 2, 0, 2, 3};
    item.color = drawColor();
    return item;
}

}  // namespace engine
