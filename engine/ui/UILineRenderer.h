#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A user-interface polyline: a line of `thickness` (canvas units) through `points`, each given relative to
// the graphic's own origin (its pivot) in its own units. Ray casts hit its rectangle, like any graphic.
class UILineRenderer : public BehaviourOf<UILineRenderer, Graphic> {
public:
    std::vector<Vector2> points;
    float thickness = 2;

    // Changes one point; an index outside the list is logged and ignored.
    void SetPoint(int index, Vector2 point);

    void PopulateDraw(GraphicDrawList& out) const override;
};

}  // namespace engine
