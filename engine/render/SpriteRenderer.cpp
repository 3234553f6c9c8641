/*
 * Places the sprite's local rectangle in the world through the transform and queues it as one
 * tinted quad.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/RenderContext.h"

namespace engine {

namespace {
// Needs at least one point, as the box starts at the first.
Bounds Enclosing(std::span<const Vector3> points) {
    Bounds box(points[0], Vector3::zero());
    for (const Vector3& p : points) box.Encapsulate(p);
    return box;
}
}  // namespace

// Needs a sprite; both callers check first. The order is lower left, upper left, upper right,
// lower right, and Draw lists its texture coordinates to match.
std::array<Vector3, 4> SpriteRenderer::WorldCorners() const {
    Bounds local = sprite->bounds();
    Vector3 lo = local.min(), hi = local.max();
    const Transform* t = transform();
    return {t->TransformPoint({lo.x, lo.y, 0}), t->TransformPoint({lo.x, hi.y, 0}), t->TransformPoint({hi.x, hi.y, 0}),
            t->TransformPoint({hi.x, lo.y, 0})};
}

Bounds SpriteRenderer::bounds() const {
    if (!sprite) return Bounds(transform()->position(), Vector3::zero());
    std::array<Vector3, 4> corners = WorldCorners();
    return Enclosing(corners);
}

void SpriteRenderer::Draw(RenderContext& context) const {
    if (!sprite) return;
    Rect uv = sprite->uvRect();
    float u0 = uv.xMin(), u1 = uv.xMax(), v0 = uv.yMin(), v1 = uv.yMax();
    // Flipping swaps texture coordinates only, so the corners and bounds() stay the same.
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(v0, v1);
    context.AddWorldQuad(WorldCorners(), {Vector2{u0, v0}, Vector2{u0, v1}, Vector2{u1, v1}, Vector2{u1, v0}},
                         sprite->texture().get(), color * materialColor());
}

}  // namespace engine
