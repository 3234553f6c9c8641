#pragma once

#include <vector>

namespace paint {

// Which recorded points of a multi-touch line-painting step belong to one finger.
struct TouchCoordinates {
    int fingerId = 0;
    // Indexes into the step's drawCoordinates, in order.
    std::vector<int> coordinatesIndex;
};

}  // namespace paint
