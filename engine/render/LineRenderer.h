#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

// A line through points, `startWidth` wide (world units) at the first point and `endWidth` at the last,
// coloured from `startColor` to `endColor` (both along the line's length) and tinted by the material's
// colour. Points are world positions, or positions relative to the transform without useWorldSpace.
class LineRenderer : public BehaviourOf<LineRenderer, Renderer> {
public:
    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    Color startColor = Color::white();
    Color endColor = Color::white();

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // New points are at the origin.
    void SetPositionCount(int count);
    // An index outside 0..positionCount-1 is logged and ignored (reads give the origin).
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
    const std::vector<Vector3>& positions() const { return positions_; }

    Bounds bounds() const override;
    void Draw(RenderContext& context) const override;

private:
    Vector3 WorldPoint(int index) const;

    std::vector<Vector3> positions_;
};

}  // namespace engine
