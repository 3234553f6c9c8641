// The line tools: which points of the integer line get the point tool.
#include <gtest/gtest.h>

#include <functional>

#include "CanvasFixture.h"
#include "paint/BitmapBrushesTools.h"
#include "paint/VectorBrushesTools.h"

namespace paint {
namespace {

using namespace paint::testing;
using Rows = std::vector<std::string>;
using engine::Vector2;

// Additive blending makes every overlap visible, so equal pictures mean the same points in the same
// number.
PaintCanvas BlendingCanvas(int width, int height) {
    // Both the vector and the bitmap tools draw on this canvas, so it carries a brush and a
    // pattern whichever of them a case uses.
    PaintCanvas canvas = BlankCanvas(width, height);
    canvas.paintColor = kBlack;
    canvas.useAdditiveColors = true;
    canvas.useCustomBrushAlpha = false;
    canvas.customBrushBytes = SolidTexels(3, 3, kBlack);
    // Must agree with the 3 by 3 texels above. The stamp line cases rely on this width: 0.9 × 3 is
    // the 2.7 by which they stop short of the end.
    canvas.customBrushWidth = canvas.customBrushHeight = 3;
    canvas.patternBrushBytes = SolidTexels(1, 1, {0, 0, 0, 255});
    canvas.customPatternWidth = canvas.customPatternHeight = 1;
    return canvas;
}

// Pairs a line tool with the point tool it is expected to call, so that the line can be checked
// without stating any pixel.
struct SpacingCase {
    const char* name;
    std::function<void(PaintCanvas&)> configure;
    std::function<void(Vector2, Vector2, PaintCanvas&)> line;
    std::function<void(int, int, PaintCanvas&)> point;
    Vector2 start, end;
    // The start counts as the first point, so every fifth point from x = 0 begins at x = 4, then
    // 9, 14 and 19. For the stamp line to x = 20 the last stamp is at 15: the next would be at 19,
    // beyond 20 - 2.7 = 17.3.
    std::vector<std::pair<int, int>> expectedPoints;
};

TEST(LineTools, EachLinePlacesItsPointToolAtItsSpacing) {
    // clang-format off
    const SpacingCase cases[] = {
        {"circle line, brush size 8: every fifth point", [](PaintCanvas& c) { c.brushSize = 8; },
         VectorBrushesTools::DrawLine, VectorBrushesTools::DrawCircle, {0, 0}, {20, 0},
         {{4, 0}, {9, 0}, {14, 0}, {19, 0}}},
        {"pattern line, brush size 6: every fourth point", [](PaintCanvas& c) { c.brushSize = 6; },
         VectorBrushesTools::DrawLineWithPattern, VectorBrushesTools::DrawPatternCircle, {0, 0}, {0, 12},
         {{0, 3}, {0, 7}, {0, 11}}},
        {"shaped line: the smaller half of the rectangle",
         [](PaintCanvas& c) {
             // Half of 4 is 2 and half of 6 is 3. The smaller one gives every third point, x = 3,
             // 6 and 9 from a start at 1; the larger would give every fourth, 4 and 8.
             c.customBrushWidth = 4;
             c.customBrushHeight = 6;
         },
         VectorBrushesTools::DrawLineWithVectorBrush, VectorBrushesTools::DrawRectangle, {1, 1}, {9, 1},
         {{3, 1}, {6, 1}, {9, 1}}},
        {"bitmap line, brush size 24: every seventh point", [](PaintCanvas& c) { c.brushSize = 24; },
         BitmapBrushesTools::DrawLineWithBrush, BitmapBrushesTools::DrawCustomBrush2, {0, 2}, {30, 2},
         {{6, 2}, {13, 2}, {20, 2}, {27, 2}}},
        {"floats are truncated", [](PaintCanvas& c) { c.brushSize = 8; }, VectorBrushesTools::DrawLine,
         VectorBrushesTools::DrawCircle, {0.9f, 0.9f}, {10.7f, 0.2f}, {{4, 0}, {9, 0}}},
        {"stamp line, width 3: more than 3 apart, stops 2.7 before the end", nullptr,
         BitmapBrushesTools::DrawStampLineWithBrush, BitmapBrushesTools::DrawCustomBrush2, {0, 1}, {20, 1},
         {{3, 1}, {7, 1}, {11, 1}, {15, 1}}},
        {"stamp line shorter than 0.9 widths places nothing", nullptr, BitmapBrushesTools::DrawStampLineWithBrush,
         BitmapBrushesTools::DrawCustomBrush2, {5, 1}, {7, 1}, {}},
    };
    // clang-format on
    for (const SpacingCase& c : cases) {
        PaintCanvas byLine = BlendingCanvas(32, 16);
        if (c.configure) c.configure(byLine);
        // Copied after the configuration, so both canvases have the same brush and differ only in
        // who chooses the points.
        PaintCanvas byPoints = byLine;
        c.line(c.start, c.end, byLine);
        // An empty list leaves this canvas blank, and the line must then have painted nothing.
        for (auto [x, y] : c.expectedPoints) c.point(x, y, byPoints);
        EXPECT_EQ(byLine.pixels, byPoints.pixels) << c.name;
    }
}

TEST(LineTools, WalkTheIntegerLineFromStartToEnd) {
    // Brush size 1 paints at every point (the count exceeds 0 each time) with a one-pixel circle, so the
    // picture is the line itself.
    struct Case {
        // Direction matters. Between (0, 0) and (4, 2) the true line passes x = 1 at height 0.5:
        // walked forwards it takes row 0, walked backwards row 1, so a tie stays on the side the
        // walk comes from. Equal ends give a single point.
        Vector2 start, end;
        Rows expected;
    };
    // clang-format off
    const Case cases[] = {
        {{0, 0}, {4, 2}, {"RR...", "..RR.", "....R"}},
        {{4, 2}, {0, 0}, {"R....", ".RR..", "...RR"}},
        {{0, 2}, {1, 0}, {".R...", "R....", "R...."}},
        {{2, 1}, {2, 1}, {".....", "..R..", "....."}},
    };
    // clang-format on
    for (const Case& c : cases) {
        PaintCanvas canvas = BlankCanvas(5, 3);
        canvas.useAdditiveColors = false;
        canvas.brushSize = 1;
        VectorBrushesTools::DrawLine(c.start, c.end, canvas);
        EXPECT_EQ(PictureRows(canvas), c.expected);
    }
}

}  // namespace
}  // namespace paint
