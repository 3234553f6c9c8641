/*
 * Pins the bitmap brush and the line helpers on canvases small enough to write out as rows of
 * characters. The picture tests set the switches in question, paint, and compare the whole canvas
 * as rows, so a stray pixel fails as surely as a missing one. The two blending tests read channel
 * values instead, because the blended greys have no character. The refusal test compares raw bytes
 * and looks for a message in the debug record, which has to be cleared first.
 */
#include "paint/BitmapBrushesTools.h"

#include <gtest/gtest.h>

#include "CanvasFixture.h"
#include "engine/platform/Debug.h"
#include "paint/PixelBlend.h"

namespace paint {
namespace {

using namespace paint::testing;
using Rows = std::vector<std::string>;

// A 5 × 5 white canvas with a 3 × 3 red brush whose centre texel is transparent; the paint colour is blue,
// so Default paints blue and Simple paints the brush's red.
PaintCanvas BrushCanvas(Rows picture = {".....", ".....", ".....", ".....", "....."}) {
    PaintCanvas canvas = CanvasFromRows(picture);
    canvas.customBrushBytes = BufferFromRows({"RRR", "R_R", "RRR"});
    canvas.customBrushWidth = canvas.customBrushHeight = 3;
    canvas.paintColor = kBlue;
    // Without blending, painted pixels take the source bytes exactly, so they can be found in the
    // palette again.
    canvas.useAdditiveColors = false;
    return canvas;
}

TEST(BitmapBrush, ReplacesUnderOpaqueTexelsOnly) {
    PaintCanvas canvas = BrushCanvas();
    BitmapBrushesTools::DrawCustomBrush2(2, 2, canvas);
    EXPECT_EQ(PictureRows(canvas), (Rows{".....", ".BBB.", ".B.B.", ".BBB.", "....."}));
}

TEST(BitmapBrush, PaintsOnlyThePartInsideTheCanvas) {
    PaintCanvas canvas = BrushCanvas();
    BitmapBrushesTools::DrawCustomBrush2(0, 0, canvas);  // texels with c >= 1 and r >= 1
    BitmapBrushesTools::DrawCustomBrush2(4, 4, canvas);  // texels with c <= 1 and r <= 1
    // At (0, 0) the brush starts at (-1, -1), so its transparent centre falls on the corner. The
    // corner stays white and only three pixels are painted; the dab at (4, 4) mirrors this.
    EXPECT_EQ(PictureRows(canvas), (Rows{".B...", "BB...", ".....", "...BB", "...B."}));
}

TEST(BitmapBrush, ColourSourceFollowsBrushMode) {
    struct Case {
        BrushProperties mode;
        Rows expected;
    };
    // clang-format off
    const Case cases[] = {
        {BrushProperties::Default, {".....", ".BBB.", ".B.B.", ".BBB.", "....."}},
        {BrushProperties::Simple, {".....", ".RRR.", ".R.R.", ".RRR.", "....."}},
        {BrushProperties::Clear, {".....", ".yyy.", ".y.y.", ".yyy.", "....."}},
        // The pattern repeats from the canvas origin, not from the brush.
        {BrushProperties::Pattern, {".....", ".yRy.", ".y.y.", ".yRy.", "....."}},
    };
    // clang-format on
    for (const Case& c : cases) {
        PaintCanvas canvas = BrushCanvas();
        canvas.brushMode = c.mode;
        canvas.clearColor = Palette().at('y');
        // Set for every case, so the other modes also show that they ignore it. Even columns are
        // red and odd ones yellow, which puts red at column 2, in the middle of the dab, and
        // yellow on both sides. With a height of 1, every canvas row reads the same pattern row.
        canvas.patternBrushBytes = BufferFromRows({"Ry"});
        canvas.customPatternWidth = 2;
        canvas.customPatternHeight = 1;
        BitmapBrushesTools::DrawCustomBrush2(2, 2, canvas);
        EXPECT_EQ(PictureRows(canvas), c.expected) << int(c.mode);
    }
}

TEST(BitmapBrush, BlackAndOutlineProtection) {
    struct Case {
        const char* name;
        bool canDrawOnBlack, useMaskLayerOnly;
        Rows expected;
    };
    // The picture has a black pixel at (1, 1); the mask an outline pixel at (3, 1).
    // clang-format off
    const Case cases[] = {
        {"protected, mask respected", false, true, {".....", ".#B..", ".B.B.", ".BBB.", "....."}},
        {"protected, mask ignored", false, false, {".....", ".#BB.", ".B.B.", ".BBB.", "....."}},
        {"drawing on black ignores the mask", true, true, {".....", ".BBB.", ".B.B.", ".BBB.", "....."}},
    };
    // clang-format on
    for (const Case& c : cases) {
        PaintCanvas canvas = BrushCanvas({".....", ".#...", ".....", ".....", "....."});
        // Only (3, 1) has a nonzero alpha here; the '_' pixels are fully transparent and protect
        // nothing.
        canvas.maskPixels = BufferFromRows({"_____", "___#_", "_____", "_____", "_____"});
        canvas.canDrawOnBlack = c.canDrawOnBlack;
        canvas.useMaskLayerOnly = c.useMaskLayerOnly;
        BitmapBrushesTools::DrawCustomBrush2(2, 2, canvas);
        EXPECT_EQ(PictureRows(canvas), c.expected) << c.name;
    }
}

TEST(BitmapBrush, PaintsOnlyInsideTheAreaLock) {
    PaintCanvas canvas = BrushCanvas();
    canvas.useLockArea = true;
    canvas.lockMaskPixels.assign(canvas.LockSize(), 0);
    // Opens column 1 alone. The dab covers columns 1 to 3, so just its left column gets through.
    for (int y = 0; y < 5; ++y) canvas.lockMaskPixels[canvas.PixelIndex(1, y)] = 1;
    BitmapBrushesTools::DrawCustomBrush2(2, 2, canvas);
    EXPECT_EQ(PictureRows(canvas), (Rows{".....", ".B...", ".B...", ".B...", "....."}));

    canvas.useLockArea = false;  // the marks only count while the lock is on
    // This repaints column 1 with the same blue, so the result equals a single dab without the
    // lock.
    BitmapBrushesTools::DrawCustomBrush2(2, 2, canvas);
    EXPECT_EQ(PictureRows(canvas), (Rows{".....", ".BBB.", ".B.B.", ".BBB.", "....."}));
}

TEST(BitmapBrush, AdditiveBlendingWeights) {
    // White towards black: with the brush alpha the weight is the texel's alpha (255 − 255 × 128 / 255);
    // without it the paint colour's alpha times brushAlphaStrength (255 − 127.5 truncates to 127).
    struct Case {
        bool useCustomBrushAlpha;
        uint8_t texelAlpha;
        // Equal bounds demand an exact value.
        int low, high;
    };
    // In the third case the texel's 128 only has to be nonzero. The weight comes from kBlack's
    // alpha of 255 and the canvas's default brushAlphaStrength, which must be about one half to
    // give 127.
    for (const Case& c : {Case{true, 128, 127, 127}, Case{true, 255, 0, 0}, Case{false, 128, 127, 127}}) {
        PaintCanvas canvas = BlankCanvas(1, 1);
        canvas.customBrushBytes = SolidTexels(1, 1, {0, 0, 0, c.texelAlpha});
        canvas.customBrushWidth = canvas.customBrushHeight = 1;
        canvas.paintColor = kBlack;
        canvas.useAdditiveColors = true;
        canvas.useCustomBrushAlpha = c.useCustomBrushAlpha;
        BitmapBrushesTools::DrawCustomBrush2(0, 0, canvas);
        const Color32 p = PixelAt(canvas, 0, 0);
        EXPECT_GE(p.r, c.low);
        EXPECT_LE(p.r, c.high);
        EXPECT_EQ(p.r, p.g);
        EXPECT_EQ(p.a, 255);  // alpha blends too, from 255 towards 255
    }
}

// Rounds the finished value, not the step: 10 towards 0 by 128 is (2550 - 1280) / 255 = 4, whereas
// truncating the step of -5.02 to -5 would leave 5.
TEST(BitmapBrush, BlendByBrushAlphaIsTheExactTruncatedInterpolation) {
    // Each alpha is tried with all 65,536 pairs of old and new value, rising and falling.
    for (int alpha : {1, 64, 128, 200, 254}) {
        for (int from = 0; from < 256; ++from)
            for (int to = 0; to < 256; ++to) {
                uint8_t pixel[4] = {uint8_t(from), uint8_t(from), uint8_t(from), uint8_t(from)};
                const uint8_t source[4] = {uint8_t(to), uint8_t(to), uint8_t(to), uint8_t(to)};
                PixelBlend::AdditiveByAlpha(pixel, source, uint8_t(alpha));
                // from + (to − from) × alpha / 255 is never negative, so truncating is integer division.
                const int expected = (from * 255 + (to - from) * alpha) / 255;
                ASSERT_EQ(pixel[0], expected) << from << " -> " << to << " by " << alpha;
            }
    }
}

TEST(BitmapBrush, RefusesBrushOrPatternOfTheWrongSize) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas cannot capture. Each one breaks a canvas that
        // was valid before: the 3 × 3 brush needs 36 bytes, so 8 are too few, and a width of 9
        // would need 108.
        void (*spoil)(PaintCanvas&);
    };
    // clang-format off
    const Case cases[] = {
        {"brush bytes short", [](PaintCanvas& c) { c.customBrushBytes.resize(8); }},
        {"brush larger than its bytes", [](PaintCanvas& c) { c.customBrushWidth = 9; }},
        {"no brush", [](PaintCanvas& c) { c.customBrushBytes.clear(); c.customBrushWidth = c.customBrushHeight = 0; }},
        {"pattern mode without a pattern", [](PaintCanvas& c) { c.brushMode = BrushProperties::Pattern; }},
        {"picture of the wrong size", [](PaintCanvas& c) { c.pixels.pop_back(); }},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Cleared for every case, or the message of an earlier case would satisfy the check.
        engine::Debug::ClearRecord();
        PaintCanvas canvas = BrushCanvas();
        c.spoil(canvas);
        // Taken after the spoiling, because one case shortens the picture itself.
        const std::vector<uint8_t> before = canvas.pixels;
        BitmapBrushesTools::DrawCustomBrush2(2, 2, canvas);
        // The line calls run on the same canvas before the comparison, so none of the three may
        // change a byte, even with a path that stays inside the picture.
        BitmapBrushesTools::DrawLineWithBrush({0, 0}, {4, 4}, canvas);
        BitmapBrushesTools::DrawStampLineWithBrush({0, 0}, {4, 4}, canvas);
        EXPECT_EQ(canvas.pixels, before) << c.name;
        EXPECT_TRUE(engine::Debug::Contains("DrawCustomBrush2")) << c.name;
    }
}

// Line painting helpers.
TEST(LinePaintingHelpers, PatternCircleFromTheGivenSource) {
    PaintCanvas canvas = BlankCanvas(5, 5);
    canvas.useAdditiveColors = false;
    // TexelSource takes the address of this vector, so the vector has to outlive the calls that
    // use it.
    const std::vector<uint8_t> blue = BufferFromRows({"B"});
    // Size 2 reaches one pixel each way from the centre, a 3 × 3 block, and the single texel
    // repeats over all of it.
    BitmapBrushesTools::DrawPatternCircle(2, 2, TexelSource{&blue, 1, 1}, 2, canvas);
    EXPECT_EQ(PictureRows(canvas), (Rows{".....", ".BBB.", ".BBB.", ".BBB.", "....."}));

    PaintCanvas onBlack = CanvasFromRows({"...", ".#.", "..."});
    onBlack.canDrawOnBlack = false;
    // The same size would cover all nine pixels, yet the white ones stay white as well: a circle
    // centred on protected black paints nothing. The bitmap brush differs, skipping black pixel by
    // pixel.
    BitmapBrushesTools::DrawPatternCircle(1, 1, TexelSource{&blue, 1, 1}, 2, onBlack);
    EXPECT_EQ(PictureRows(onBlack), (Rows{"...", ".#.", "..."}));

    engine::Debug::ClearRecord();
    // The source claims 2 × 1 texels, or 8 bytes, but the vector holds 4, so the call must log its
    // name.
    BitmapBrushesTools::DrawPatternCircle(2, 2, TexelSource{&blue, 2, 1}, 2, canvas);
    EXPECT_TRUE(engine::Debug::Contains("DrawPatternCircle"));
}

TEST(LinePaintingHelpers, LineBrushPaintsABandAcrossTheLineUntilNearTheEnd) {
    PaintCanvas horizontal = BlankCanvas(8, 5);
    horizontal.paintColor = kBlue;
    // Width 3 gives rows 1 to 3 around the line at row 2. The band stops after column 4, two short
    // of the end at 6. With the pattern flag false, the empty source is not needed and the paint
    // colour is used.
    BitmapBrushesTools::DrawLineBrush({0, 2}, {6, 2}, 3, false, TexelSource{}, horizontal);
    EXPECT_EQ(PictureRows(horizontal), (Rows{"........", "BBBBB...", "BBBBB...", "BBBBB...", "........"}));

    PaintCanvas vertical = BlankCanvas(5, 6);
    const std::vector<uint8_t> pattern = BufferFromRows({"Ry"});
    // Runs towards row 0 and again stops two short, after row 2. The pattern follows canvas
    // columns, so column 2 is red and columns 1 and 3 are yellow.
    BitmapBrushesTools::DrawLineBrush({2, 5}, {2, 0}, 3, true, TexelSource{&pattern, 2, 1}, vertical);
    EXPECT_EQ(PictureRows(vertical), (Rows{".....", ".....", ".yRy.", ".yRy.", ".yRy.", ".yRy."}));
}

}  // namespace
}  // namespace paint
