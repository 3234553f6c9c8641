#pragma once

#include <array>

#include "engine/core/Transform.h"
#include "engine/math/Rect.h"

namespace engine {

// The transform of a user-interface object: a rectangle placed in its parent's rectangle by anchors.
//
// The anchors (normalized points of the parent rectangle) span the anchor box; the rectangle is that box
// grown by `sizeDelta`, and its `pivot` (normalized within the rectangle) sits at `anchoredPosition` from
// the anchor point (the point of the anchor box at the pivot's fraction). The local position of the
// transform is the truth: moving the object by position moves its anchored position. When the parent's
// rectangle changes, the children keep their anchored positions and size deltas.
class RectTransform : public ComponentOf<RectTransform, Transform> {
public:
    enum class Axis { Horizontal, Vertical };

    RectTransform() = default;
    RectTransform(const RectTransform&) = default;

    bool IsRectTransform() const override { return true; }

    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 v);
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 v);
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 v);

    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 v);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 v);
    // The corners of the rectangle relative to the anchor box's lower-left and upper-right corners.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 v);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 v);

    // The rectangle in the transform's own space (its pivot at the origin).
    Rect rect() const;
    // Lower-left, upper-left, upper-right, lower-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;
    // Makes the rectangle `size` long along the axis with the current anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The parent's rectangle, when the parent is a RectTransform.
    RectTransform* parentRect() const;

protected:
    void OnAttached() override;
    void OnParentChanged() override;

private:
    Rect ParentRectangle() const;
    Vector2 AnchorBoxSize() const;
    Vector2 AnchorReference() const;
    // Applies a change of anchors, pivot or size, keeping the anchored position, and lays out the children.
    template <class F>
    void Edit(F change);
    // The parent rectangle changed: keep the anchored position against the new anchor point.
    void FollowParent();
    void LayOutChildren();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
    Vector2 reference_{};  // the anchor point that the local position was last laid out against
};

}  // namespace engine
