/*
 * Turns outlines given in the collider's own space into convex pieces and hands them to the shape
 * under a transform. The pieces are a cache: path edits only mark it out of date, and the next
 * BuildShape rebuilds it if the paths or the offset changed.
 */
#include "engine/physics/PolygonCollider2D.h"

#include <algorithm>

#include "engine/platform/Debug.h"

namespace engine {

PolygonCollider2D::PolygonCollider2D() : paths_{{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}} {}

void PolygonCollider2D::SetPathCount(int count) {
    // A count of 0 or less becomes 1, because points() reads the front path and needs one to
    // exist.
    paths_.resize(static_cast<size_t>(std::max(count, 1)));
    piecesValid_ = false;
    InvalidateShape();
}

const std::vector<Vector2>& PolygonCollider2D::GetPath(int index) const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::vector<Vector2> none;
    if (index < 0 || index >= pathCount()) {
        Debug::LogError(Concat("PolygonCollider2D on ", name(), ": no path ", index, " (", pathCount(), " paths)"));
        return none;
    }
    return paths_[static_cast<size_t>(index)];
}

void PolygonCollider2D::SetPath(int index, std::vector<Vector2> points) {
    if (index < 0) {
        Debug::LogError(Concat("PolygonCollider2D on ", name(), ": path index ", index, " is negative"));
        return;
    }
    // Setting path 3 on a collider with one path leaves paths 1 and 2 empty; RebuildPieces skips
    // those.
    if (index >= pathCount()) paths_.resize(static_cast<size_t>(index) + 1);
    paths_[static_cast<size_t>(index)] = std::move(points);
    piecesValid_ = false;
    InvalidateShape();
}

void PolygonCollider2D::RebuildPieces() const {
    localPieces_.Clear();
    std::vector<Vector2> shifted;
    for (size_t i = 0; i < paths_.size(); ++i) {
        if (paths_[i].empty()) continue;
        shifted.clear();
        for (Vector2 p : paths_[i]) shifted.push_back(p + offset());
        if (!localPieces_.AddOutline(shifted))
            Debug::LogWarning(Concat("PolygonCollider2D on ", name(), ": path ", i,
                                     " has no area or crosses itself; it is only partly used"));
    }
    piecesValid_ = true;
}

void PolygonCollider2D::BuildShape(const Affine2D& toWorld, Shape2D& shape) const {
    // The offset is baked into the pieces; an offset change invalidates the shape, so compare it too.
    if (!piecesValid_ || piecesOffset_ != offset()) {
        RebuildPieces();
        piecesOffset_ = offset();
    }
    shape.SetPolygon(toWorld, localPieces_);
}

}  // namespace engine
