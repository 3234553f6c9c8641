/*
 * Stores a list of points and draws them as one polyline. Both bounds and Draw read the points
 * through WorldPoint, which applies the transform when they are relative to it. Draw measures the
 * path in world space, converts the points to the frame, and blends width and colour by the
 * distance covered.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/platform/Debug.h"
#include "engine/render/RenderContext.h"

namespace engine {

// A negative count is taken as 0. Growing keeps the present points, shrinking drops those at the
// end.
void LineRenderer::SetPositionCount(int count) { positions_.resize(static_cast<size_t>(std::max(count, 0))); }

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= positionCount()) {
        Debug::LogError(Concat("LineRenderer.SetPosition: index ", index, " is outside the ", positionCount(),
                               " positions of '", name(), "'"));
        return;
    }
    positions_[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        Debug::LogError(Concat("LineRenderer.GetPosition: index ", index, " is outside the ", positionCount(),
                               " positions of '", name(), "'"));
        return {};
    }
    return positions_[static_cast<size_t>(index)];
}

// Does not check the index; callers must stay within 0..positionCount-1.
Vector3 LineRenderer::WorldPoint(int index) const {
    const Vector3& p = positions_[static_cast<size_t>(index)];
    return useWorldSpace ? p : transform()->TransformPoint(p);
}

Bounds LineRenderer::bounds() const {
    if (positions_.empty()) return Bounds(transform()->position(), Vector3::zero());
    // Starts at the first point, so that the origin is not drawn into the box.
    Bounds box(WorldPoint(0), Vector3::zero());
    for (int i = 1; i < positionCount(); ++i) box.Encapsulate(WorldPoint(i));
    float halfWidth = std::max(startWidth, endWidth) * 0.5f;
    // Half of the larger width is added on each side in x and y; the depth is not widened.
    box.extents += Vector3(halfWidth, halfWidth, 0);
    return box;
}

void LineRenderer::Draw(RenderContext& context) const {
    const int n = positionCount();
    // One point makes no line, and n - 1 below must not be 0.
    if (n < 2) return;
    std::vector<Vector3> world(static_cast<size_t>(n));
    std::vector<float> along(static_cast<size_t>(n), 0.0f);  // distance from the first point
    for (int i = 0; i < n; ++i) {
        world[i] = WorldPoint(i);
        if (i > 0) along[i] = along[i - 1] + Vector3::Distance(world[i - 1], world[i]);
    }
    // Covers the stored points in order; the segment that closes a loop is not counted.
    const float length = along.back();
    std::vector<Vector3> frame(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) frame[i] = context.WorldToFrame(world[i]);
    if (!context.Sees(frame)) return;

    std::vector<Vector2> points(static_cast<size_t>(n));
    std::vector<float> widths(static_cast<size_t>(n));
    std::vector<Color> colors(static_cast<size_t>(n));
    const Color tint = materialColor();
    for (int i = 0; i < n; ++i) {
        // Points at distances 0, 1 and 4 get t = 0, 0.25 and 1. When all points coincide there is
        // no length to divide by, and t goes by index instead.
        float t = length > 0 ? along[i] / length : static_cast<float>(i) / (n - 1);
        points[i] = {frame[i].x, frame[i].y};
        // The width is converted at each point's own depth, so it can vary along the line even
        // when both end widths are equal.
        widths[i] = Mathf::Lerp(startWidth, endWidth, t) * context.PixelsPerUnit(frame[i].z);
        colors[i] = Color::Lerp(startColor, endColor, t) * tint;
    }
    context.list().AddPolyline(points, widths, colors, loop, context.Clip());
}

}  // namespace engine
