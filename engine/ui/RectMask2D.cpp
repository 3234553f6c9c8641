/*
 * Limits graphics to the screen rectangles of the masks on their object and its ancestors. Above
 * gathers the masks for a caller to keep, and ClipOf narrows a rectangle by each of them in turn.
 * Shows answers for a single point and walks the tree afresh on each call.
 */
#include "engine/ui/RectMask2D.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
Rect Intersection(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    // Rectangles that don't overlap get size zero rather than a negative one: spans 0..10 and
    // 20..30 give x0 = 20, x1 = 10 and width 0.
    return {x0, y0, std::max(x1 - x0, 0.0f), std::max(y1 - y0, 0.0f)};
}
}  // namespace

Rect RectMask2D::ScreenRect() const {
    const auto* rect = dynamic_cast<const RectTransform*>(transform());
    if (!rect) return {};
    const Rect r = rect->rect();
    const std::array<Vector2, 4> corners{
        {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}}};
    const Canvas* canvas = GetComponentInParent<Canvas>();
    Vector2 low{}, high{};
    // The first corner starts the bounds, as starting from zero would stretch them to the screen's
    // origin. A rotated mask therefore clips to the upright box around its corners.
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vector3 world = transform()->TransformPoint(corners[i]);
        const Vector2 screen = canvas ? canvas->WorldToScreenPoint(world) : Vector2(world);
        low = i == 0 ? screen : Vector2{std::min(low.x, screen.x), std::min(low.y, screen.y)};
        high = i == 0 ? screen : Vector2{std::max(high.x, screen.x), std::max(high.y, screen.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

std::vector<const RectMask2D*> RectMask2D::Above(const GameObject& object) {
    std::vector<const RectMask2D*> masks;
    // Switched-off masks are gathered too; ClipOf checks enabled() at each use, so a kept list
    // still holds after a mask is switched on or off.
    for (const Transform* at = object.transform(); at; at = at->parent())
        if (const RectMask2D* mask = at->gameObject()->GetComponent<RectMask2D>()) masks.push_back(mask);
    return masks;
}

Rect RectMask2D::ClipOf(std::span<const RectMask2D* const> masks, Rect within) {
    for (const RectMask2D* mask : masks)
        if (mask->enabled()) within = Intersection(within, mask->ScreenRect());
    return within;
}

bool RectMask2D::Shows(const GameObject& object, Vector2 screenPoint) {
    for (const Transform* at = object.transform(); at; at = at->parent())
        if (const RectMask2D* mask = at->gameObject()->GetComponent<RectMask2D>(); mask && mask->enabled()) {
            const Rect r = mask->ScreenRect();
            // A point on the edge still shows, and one switched-on mask that leaves it out is
            // enough to hide it.
            if (screenPoint.x < r.xMin() || screenPoint.x > r.xMax() || screenPoint.y < r.yMin() ||
                screenPoint.y > r.yMax())
                return false;
        }
    return true;
}

}  // namespace engine
