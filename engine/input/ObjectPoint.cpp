#include "engine/input/ObjectPoint.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Debug.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// The world point at `fraction` of a box, halfway through its depth.
Vector3 PointOfBox(const Bounds& box, Vector2 fraction) {
    const Vector3 lo = box.min(), size = box.size();
    return {lo.x + size.x * fraction.x, lo.y + size.y * fraction.y, box.center.z};
}

// Along the rectangle's own sides, so that a turned rectangle keeps its fractions.
Vector3 PointOfRect(const RectTransform& rect, Vector2 fraction) {
    const std::array<Vector3, 4> corners = rect.GetWorldCorners();  // lower-left, upper-left, upper-right, ...
    return corners[0] + (corners[3] - corners[0]) * fraction.x + (corners[1] - corners[0]) * fraction.y;
}

// The point at `fraction` of the object's rectangle on the screen.
Vector2 ScreenPointAt(const GameObject& object, Vector2 fraction) {
    const Transform& transform = *object.transform();
    if (const auto* rect = dynamic_cast<const RectTransform*>(&transform))
        return Canvas::ScreenPointOf(transform, PointOfRect(*rect, fraction));
    if (const Renderer* renderer = object.GetComponent<Renderer>())
        return Canvas::ScreenPointOf(transform, PointOfBox(renderer->bounds(), fraction));
    if (const Collider2D* collider = object.GetComponent<Collider2D>())
        return Canvas::ScreenPointOf(transform, PointOfBox(collider->bounds(), fraction));
    Debug::LogWarning(Concat("\"", object.name, "\" has no rectangle to aim into: aiming at its centre"));
    return Canvas::ScreenPointOf(transform);
}

}  // namespace

std::optional<Vector2> ScreenPointOf(const ObjectPoint& point) {
    const GameObject* object = GameObject::Find(point.path);
    if (!object) return std::nullopt;
    if (!point.fraction) return Canvas::ScreenPointOf(*object->transform());
    return ScreenPointAt(*object, *point.fraction);
}

}  // namespace engine
