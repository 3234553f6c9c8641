#pragma once

#include "paint/PaintCanvas.h"

namespace paint {

// The region fills. Five paint the region around the start pixel with paintColor; four paint nothing
// and mark the region in lockMaskPixels instead (the area lock that limits a stroke to where it began).
// None uploads the texture. A refused start changes nothing. Fills "with a visited record" (all but
// FloodFill and FloodFillAutoMaskWithThreshold) leave lockMaskPixels all zeros but for a 1
// per pixel inside the region, but only once they have passed their refusals.
class FloodFillTools {
public:
    // Region of pixels equal to the start colour.
    static void FloodFill(int x, int y, PaintCanvas& paintEngine);
    // Region of mask pixels equal to the start's mask colour; paints the picture over them.
    static void FloodFillMaskOnly(int x, int y, PaintCanvas& paintEngine);
    // Region of pixels within paintThreshold of the start colour in every channel.
    static void FloodFillWithTreshold(int x, int y, PaintCanvas& paintEngine);
    static void FloodFillMaskOnlyWithThreshold(int x, int y, PaintCanvas& paintEngine);
    // Ignores the start colour while spreading: dark pixels (r, g and b all below paintThreshold) are
    // walls; pixels already in the paint colour are not entered.
    static void FloodFillAutoMaskWithThreshold(int x, int y, PaintCanvas& paintEngine);

    static void LockAreaFill(int x, int y, PaintCanvas& paintEngine);
    static void LockAreaFillMaskOnly(int x, int y, PaintCanvas& paintEngine);
    static void LockMaskFillWithThreshold(int x, int y, PaintCanvas& paintEngine);
    static void LockAreaFillWithThresholdMaskOnly(int x, int y, PaintCanvas& paintEngine);
};

}  // namespace paint
