#pragma once

#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/physics/ConvexPieces.h"

namespace engine {

// One or more closed outlines (paths), each convex or not; the shape is their union. An outline that
// crosses itself or has no area is logged and only partly (or not) used.
class PolygonCollider2D : public BehaviourOf<PolygonCollider2D, Collider2D> {
public:
    PolygonCollider2D();

    // The first path.
    const std::vector<Vector2>& points() const { return paths_.front(); }
    void SetPoints(std::vector<Vector2> points) { SetPath(0, std::move(points)); }

    int pathCount() const { return static_cast<int>(paths_.size()); }
    // New paths start empty; at least one path is kept.
    void SetPathCount(int count);
    // An empty list for a path that does not exist (logged).
    const std::vector<Vector2>& GetPath(int index) const;
    void SetPath(int index, std::vector<Vector2> points);

protected:
    void BuildShape(const Affine2D& toWorld, Shape2D& shape) const override;

private:
    void RebuildPieces() const;

    std::vector<std::vector<Vector2>> paths_;
    mutable ConvexPieces localPieces_;
    mutable bool piecesValid_ = false;
    mutable Vector2 piecesOffset_{};
};

}  // namespace engine
