/*
 * Each click reads the view's current position on one axis and writes it back one step away: 0.5
 * becomes 0.7, or 0.3 with decrement.
 */
#include "shell/ScrollMover.h"

#include "engine/ui/ScrollRect.h"

namespace shell {

void ScrollMover::OnPointerClick(engine::PointerEventData& /*eventData*/) {
    if (!scroll) return;
    const float step = decrement ? -kStep : kStep;
    if (vertical)
        scroll->SetVerticalNormalizedPosition(scroll->verticalNormalizedPosition() + step);
    else
        scroll->SetHorizontalNormalizedPosition(scroll->horizontalNormalizedPosition() + step);
}

}  // namespace shell
