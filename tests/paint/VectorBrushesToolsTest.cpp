/*
 * Checks circles, rectangles and their patterned forms on tiny canvases. Most pictures are written
 * as rows of letters, turned into a canvas, drawn on by a tool and read back as rows, so the
 * expected result can be seen in the test. The tools take only a position and the canvas, so brush
 * size, pattern, mask and lock must be set as canvas fields before the call.
 */
#include "paint/VectorBrushesTools.h"

#include <gtest/gtest.h>

#include "CanvasFixture.h"
#include "engine/platform/Debug.h"

namespace paint {
namespace {

using namespace paint::testing;
using Rows = std::vector<std::string>;

// With additive colours off the brush colour replaces the old one, so painted pixels read back as
// a plain letter and not as a blend.
PaintCanvas OpaqueCanvas(Rows picture) {
    PaintCanvas canvas = CanvasFromRows(picture);
    canvas.useAdditiveColors = false;
    return canvas;
}

int CountPixels(const PaintCanvas& canvas, Color32 colour) {
    int n = 0;
    for (int y = 0; y < canvas.texHeight; ++y)
        for (int x = 0; x < canvas.texWidth; ++x) n += PixelAt(canvas, x, y) == colour;
    return n;
}

// 193 is the number of points with x² + y² < 64. Another four lie at a distance of exactly 8 and
// stay out. Along row 20 this paints columns 13 to 27.
TEST(VectorCircle, RadiusEightCovers193Pixels) {
    PaintCanvas canvas = BlankCanvas(40, 40);
    canvas.useAdditiveColors = false;
    canvas.brushSize = 8;
    VectorBrushesTools::DrawCircle(20, 20, canvas);
    EXPECT_EQ(CountPixels(canvas, kRed), 193);
    // The scan runs from −r to r − 1: the leftmost column is covered, the rightmost is not.
    EXPECT_EQ(PixelAt(canvas, 13, 20), kRed);
    EXPECT_EQ(PixelAt(canvas, 12, 20), kWhite);
    EXPECT_EQ(PixelAt(canvas, 27, 20), kRed);
    EXPECT_EQ(PixelAt(canvas, 28, 20), kWhite);
}

// A black centre stops the whole circle. With a white centre at (1, 2) the circle paints its full
// 3 × 3 block, including the black column at x = 2.
TEST(VectorCircle, OnlyTheCentreIsTestedForBlack) {
    PaintCanvas onBlack = OpaqueCanvas({".....", ".....", "..#..", ".....", "....."});
    onBlack.canDrawOnBlack = false;
    onBlack.brushSize = 2;
    VectorBrushesTools::DrawCircle(2, 2, onBlack);
    EXPECT_EQ(PictureRows(onBlack), (Rows{".....", ".....", "..#..", ".....", "....."}));

    PaintCanvas nextToBlack = OpaqueCanvas({".....", "..#..", "..#..", "..#..", "....."});
    nextToBlack.canDrawOnBlack = false;
    nextToBlack.brushSize = 2;
    VectorBrushesTools::DrawCircle(1, 2, nextToBlack);
    EXPECT_EQ(PictureRows(nextToBlack), (Rows{".....", "RRR..", "RRR..", "RRR..", "....."}));
}

// The scan ends at the outline pixel (1, 2) instead of skipping it, so the first row stays painted
// and the rest of the block is untouched.
TEST(VectorCircle, StopsAtTheFirstOutlinePixelInScanOrder) {
    // Radius 2 covers the 3 × 3 block row by row; the outline pixel opens the second row.
    const Rows mask{"_____", "_____", "_#___", "_____", "_____"};
    PaintCanvas canvas = OpaqueCanvas({".....", ".....", ".....", ".....", "....."});
    canvas.maskPixels = BufferFromRows(mask);
    canvas.brushSize = 2;
    canvas.canDrawOnBlack = false;
    canvas.useMaskLayerOnly = true;
    VectorBrushesTools::DrawCircle(2, 2, canvas);
    EXPECT_EQ(PictureRows(canvas), (Rows{".....", ".RRR.", ".....", ".....", "....."}));

    // The same mask without switching canDrawOnBlack off: the outline no longer stops anything and
    // all nine pixels are painted.
    PaintCanvas drawOnBlack = OpaqueCanvas({".....", ".....", ".....", ".....", "....."});
    drawOnBlack.maskPixels = BufferFromRows(mask);
    drawOnBlack.brushSize = 2;
    drawOnBlack.useMaskLayerOnly = true;
    VectorBrushesTools::DrawCircle(2, 2, drawOnBlack);
    EXPECT_EQ(CountPixels(drawOnBlack, kRed), 9);
}

TEST(VectorCircle, SkipsLockedOutPixelsAndBlendsWhenAdditive) {
    PaintCanvas canvas = BlankCanvas(3, 3);
    canvas.brushSize = 2;
    canvas.paintColor = kBlack;
    canvas.useLockArea = true;
    canvas.lockMaskPixels.assign(canvas.LockSize(), 0);
    // 1 opens a pixel and 0 locks it. The circle covers the whole 3 × 3 canvas, so (0, 0) stays
    // white only because of the lock.
    canvas.lockMaskPixels[canvas.PixelIndex(1, 1)] = 1;
    VectorBrushesTools::DrawCircle(1, 1, canvas);
    EXPECT_EQ(PixelAt(canvas, 1, 1), (Color32{127, 127, 127, 255}));  // 255 × (1 − 0.5), truncated
    EXPECT_EQ(PixelAt(canvas, 0, 0), kWhite);
}

// The corner is the centre minus half the size in whole numbers. With 3 × 2 at (0, 0) only two
// pixels remain on the canvas, and they are painted despite the black pixel and a lock that opens
// nothing.
TEST(VectorRectangle, ClippedAndUntestedAgainstBlackMaskAndLock) {
    PaintCanvas canvas = OpaqueCanvas({"#....", ".....", ".....", "....."});
    canvas.customBrushWidth = 3;
    canvas.customBrushHeight = 2;
    canvas.canDrawOnBlack = false;
    canvas.useLockArea = true;
    canvas.lockMaskPixels.assign(canvas.LockSize(), 0);
    VectorBrushesTools::DrawRectangle(0, 0, canvas);  // top-left corner at (−1, −1)
    VectorBrushesTools::DrawRectangle(3, 3, canvas);  // (2, 2) to (4, 3)
    EXPECT_EQ(PictureRows(canvas), (Rows{"RR...", ".....", "..RRR", "..RRR"}));
}

TEST(VectorPattern, SampledFromTheCanvasOrigin) {
    PaintCanvas canvas = OpaqueCanvas({"....", "....", "....", "...."});
    canvas.patternBrushBytes = BufferFromRows({"RB", "yR"});
    canvas.customPatternWidth = canvas.customPatternHeight = 2;
    canvas.customBrushWidth = canvas.customBrushHeight = 2;
    // The texel is (x mod 2, y mod 2), whatever the brush position. Pixel (1, 1) takes R and (2,
    // 1) takes y, so neighbouring strokes join without a seam.
    VectorBrushesTools::DrawPatternRectangle(2, 2, canvas);  // (1, 1) to (2, 2)
    EXPECT_EQ(PictureRows(canvas), (Rows{"....", ".Ry.", ".BR.", "...."}));

    canvas.brushSize = 1;  // radius 1 covers the centre only
    VectorBrushesTools::DrawPatternCircle(3, 0, canvas);
    EXPECT_EQ(PictureRows(canvas)[0], "...B");
}

TEST(VectorPattern, PatternToolsWithoutAPatternAreRefused) {
    using Tool = void (*)(PaintCanvas&);
    const Tool tools[] = {
        [](PaintCanvas& c) { VectorBrushesTools::DrawPatternCircle(1, 1, c); },
        [](PaintCanvas& c) { VectorBrushesTools::DrawPatternRectangle(1, 1, c); },
        [](PaintCanvas& c) {
            VectorBrushesTools::DrawLineWithPattern({0, 0}, {3, 3}, c);
        },
    };
    for (Tool tool : tools) {
        // Cleared for each tool, so every one has to log its own refusal.
        engine::Debug::ClearRecord();
        PaintCanvas canvas = BlankCanvas(4, 4);
        canvas.customBrushWidth = canvas.customBrushHeight = 2;
        canvas.patternBrushBytes = BufferFromRows({"RB"});
        canvas.customPatternWidth = canvas.customPatternHeight = 2;  // four texels announced, two held
        const auto before = canvas.pixels;
        tool(canvas);
        // The refusal must come before the first pixel is written, as no partial drawing is
        // accepted.
        EXPECT_EQ(canvas.pixels, before);
        EXPECT_TRUE(engine::Debug::Contains("no pattern"));
    }
}

}  // namespace
}  // namespace paint
