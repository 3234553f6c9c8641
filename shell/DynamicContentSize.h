#pragma once

#include "engine/core/Behaviour.h"

namespace shell {

// Lays the children of a scroll content out in one column (first child at the top) or one row (first
// child at the right end), with `itemSpacing` before, between and after them, and sizes the content to
// fit. The items all take the first child's height (column) or width (row).
class DynamicContentSize : public engine::BehaviourOf<DynamicContentSize> {
public:
    bool isVertical = true;
    float itemSpacing = 10;
    float itemSize = 0;  // computed from the first child

    // Lays out at the end of the frame, once the children of this frame are in place.
    void SetSizeAndChildern();

    static void RegisterMethods(engine::MethodRegistrar<DynamicContentSize>& m);

private:
    engine::Routine LayOut();
};

}  // namespace shell
