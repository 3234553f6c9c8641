/*
 * Projects world points into frame pixels for one camera and queues quads in its draw list. The
 * constructor reads the camera's placement, viewport and extents once, and all later projection
 * uses those values. AddWorldQuad runs the whole path: project the corners, drop the quad if Sees
 * rejects it, then add it with a clip.
 */
#include "engine/render/RenderContext.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

RenderContext::RenderContext(const Camera& camera, DrawList& list)
    : camera_(camera),
      list_(list),
      position_(camera.transform()->position()),
      toView_(Quaternion::Inverse(camera.transform()->rotation())),
      pixels_(camera.pixelRect()),
      orthographic_(camera.orthographic),
      half_(camera.HalfExtentAt(1.0f)) {}

Vector3 RenderContext::WorldToFrame(Vector3 world) const {
    Vector3 view = toView_ * (world - position_);
    Vector2 half = orthographic_ ? half_ : half_ * view.z;
    // For a perspective camera half shrinks to zero at distance 0; the viewport's centre stands in
    // for the division by zero.
    if (half.x == 0 || half.y == 0) return {pixels_.center().x, pixels_.center().y, view.z};
    // Maps -half..half to the viewport: with half.x 5, view.x 2.5 and a viewport 200 wide at x 0,
    // the result is 1.5 * 0.5 * 200 = 150.
    return {pixels_.x + (view.x / half.x + 1) * 0.5f * pixels_.width,
            pixels_.y + (view.y / half.y + 1) * 0.5f * pixels_.height, view.z};
}

float RenderContext::PixelsPerUnit(float distance) const {
    float halfHeight = orthographic_ ? half_.y : half_.y * distance;
    return halfHeight > 0 ? pixels_.height / (2 * halfHeight) : 0.0f;
}

bool RenderContext::InDepthRange(float distance) const {
    return distance >= camera_.nearClipPlane && distance <= camera_.farClipPlane;
}

Rect RenderContext::Clip(const std::optional<Rect>& clip) const {
    if (!clip) return pixels_;
    float x0 = std::max(pixels_.xMin(), clip->xMin()), y0 = std::max(pixels_.yMin(), clip->yMin());
    float x1 = std::min(pixels_.xMax(), clip->xMax()), y1 = std::min(pixels_.yMax(), clip->yMax());
    // Rectangles that do not overlap give a size of 0, not a negative one.
    return {x0, y0, std::max(x1 - x0, 0.0f), std::max(y1 - y0, 0.0f)};
}

// Tests the box around all points, so a quad larger than the viewport counts though every corner
// lies outside.
bool RenderContext::Sees(std::span<const Vector3> framePoints) const {
    if (framePoints.empty()) return false;
    float x0 = framePoints[0].x, x1 = x0, y0 = framePoints[0].y, y1 = y0;
    bool inDepth = false;
    for (const Vector3& p : framePoints) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        inDepth = inDepth || InDepthRange(p.z);
    }
    return inDepth && x1 >= pixels_.xMin() && x0 <= pixels_.xMax() && y1 >= pixels_.yMin() && y0 <= pixels_.yMax();
}

void RenderContext::AddWorldQuad(const std::array<Vector3, 4>& corners, const std::array<Vector2, 4>& uv,
                                 const Texture2D* texture, Color tint, const std::optional<Rect>& clip) {
    std::array<Vector3, 4> frame;
    for (int i = 0; i < 4; ++i) frame[i] = WorldToFrame(corners[i]);
    if (!Sees(frame)) return;
    std::array<RasterVertex, 4> quad;
    for (int i = 0; i < 4; ++i) quad[i] = {{frame[i].x, frame[i].y}, uv[i], Color::white()};
    RasterState state;
    state.texture = texture;
    state.tint = tint;
    state.clip = Clip(clip);
    list_.AddQuad(quad, state);
}

}  // namespace engine
