#pragma once

#include <array>
#include <optional>

#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/software/DrawList.h"

namespace engine {

// What renderers and canvases draw into for one camera: the camera's draw list and its projection onto
// the frame. Frame pixels are screen pixels (row 0 at the bottom).
class RenderContext {
public:
    RenderContext(const Camera& camera, DrawList& list);

    const Camera& camera() const { return camera_; }
    DrawList& list() { return list_; }

    // Frame pixel position of a world point; z is its distance in front of the camera. The same as
    // Camera::WorldToScreenPoint, with the camera's placement read once.
    Vector3 WorldToFrame(Vector3 world) const;
    // Frame pixels per world unit at that distance.
    float PixelsPerUnit(float distance) const;
    // Between the near and far clip planes.
    bool InDepthRange(float distance) const;
    // The camera's viewport in frame pixels, narrowed to `clip` when given; use it as RasterState::clip.
    Rect Clip(const std::optional<Rect>& clip = std::nullopt) const;
    // Whether any of the world points lands in the viewport's pixel box (for skipping what is off screen).
    bool Sees(std::span<const Vector3> framePoints) const;

    // A world-space quad (corners in order around it) with the texture's coordinates at those corners.
    void AddWorldQuad(const std::array<Vector3, 4>& corners, const std::array<Vector2, 4>& uv, const Texture2D* texture,
                      Color tint, const std::optional<Rect>& clip = std::nullopt);

private:
    const Camera& camera_;
    DrawList& list_;
    Vector3 position_;
    Quaternion toView_;
    Rect pixels_;
    bool orthographic_;
    Vector2 half_;  // orthographic: half extent; perspective: half extent at distance 1
};

}  // namespace engine
