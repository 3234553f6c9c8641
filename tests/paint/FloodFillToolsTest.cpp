/*
 * Draws small pictures, masks and locks as rows of characters, runs one fill on them and compares
 * the buffers with rows worked out by hand. The case table states what a fill paints and marks
 * from a given start. The refusal lists state which inputs must leave the buffers alone and be
 * logged: a fixture supplies a valid canvas, each test spoils one thing about it, and the
 * fixture's check compares the outcome with a copy taken before the fill. A fixture derived from
 * that one reuses the check for the fills that read the mask.
 */
#include "paint/FloodFillTools.h"

#include <gtest/gtest.h>

#include <functional>

#include "CanvasFixture.h"
#include "engine/platform/Debug.h"
#include "tests/support/CaseNames.h"

namespace paint {
namespace {

using namespace paint::testing;
using Rows = std::vector<std::string>;
using FillFn = void (*)(int, int, PaintCanvas&);

// One row of the table: the canvas before the fill, the start, and the canvas after it. The rows
// of picture, mask and expectations describe the same pixels, so they must agree in width and
// height.
struct FillCase {
    const char* name;
    FillFn fill;
    Rows picture;
    Rows mask;  // empty: no mask
    // x counts columns from the left and y rows from the top: in kTwoRegions (2, 0) is the black
    // pixel of the top row.
    int x, y;
    // May be null. It runs once picture and mask are in place, but before the earlier lock is
    // written, so a setup cannot choose the lock's contents.
    std::function<void(PaintCanvas&)> setup;
    Rows expectPicture;
    Rows expectLock;  // empty: the lock buffer must stay as it was
};

// With this a black start must be refused; the same start without it is filled, as the pair of
// plain black cases shows.
void Protected(PaintCanvas& c) { c.canDrawOnBlack = false; }
// In pattern mode the automatic mask fill may start on the paint colour: "R.." becomes "RRR",
// while without it the picture stays as it was.
void PatternMode(PaintCanvas& c) { c.brushMode = BrushProperties::Pattern; }

// The black wall runs from the top edge to the left edge and cuts off a block of 2 by 2 pixels in
// the corner. The other 11 white pixels join up round the right and bottom. The wall's five pixels
// touch side by side, so a fill started on it at (2, 0) reaches them all.
const Rows kTwoRegions{"..#..", "..#..", "###..", "....."};
const Rows kTwoRegionsMask{"__#__", "__#__", "###__", "_____"};

// GoogleTest finds this overload by the type's namespace and prints the name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }

class FloodFillCases : public ::testing::TestWithParam<FillCase> {};

// The whole picture and lock are compared, so a pixel painted or marked outside the region fails
// the case just as a missed one does.
TEST_P(FloodFillCases, PaintsAndMarksExactlyTheRegion) {
    const FillCase& c = GetParam();
    PaintCanvas canvas = CanvasFromRows(c.picture);
    if (!c.mask.empty()) canvas.maskPixels = BufferFromRows(c.mask);
    // A null setup makes an empty std::function, and calling that would throw, hence the test.
    if (c.setup) c.setup(canvas);
    // A lock left by an earlier stroke: value 2 in every first byte tells it from a fresh one.
    canvas.lockMaskPixels.assign(canvas.LockSize(), 2);
    // Copied before the fill runs; afterwards nothing else would tell what the buffer held.
    const std::vector<uint8_t> earlierLock = canvas.lockMaskPixels;

    c.fill(c.x, c.y, canvas);

    EXPECT_EQ(PictureRows(canvas), c.expectPicture);
    // No rows and rows of dots are different expectations. A refused start must leave the 2s in
    // place, so its case lists no rows. A region of one pixel, as in ".#" from (0, 0) with the
    // threshold fill, is not refused: its lock is begun afresh and ends up without marks, which
    // the case writes as "..".
    if (c.expectLock.empty())
        EXPECT_EQ(canvas.lockMaskPixels, earlierLock);
    else
        EXPECT_EQ(LockRows(canvas), c.expectLock);
}

// clang-format off
const FillCase kFillCases[] = {
    // Plain fill.
    {"Plain", FloodFillTools::FloodFill, kTwoRegions, {}, 0, 0, nullptr,
     {"RR#..", "RR#..", "###..", "....."}, {}},
    {"PlainOnePixelRegionStaysUnpainted", FloodFillTools::FloodFill, {".#.", "#.#", ".#."}, {}, 1, 1, nullptr,
     {".#.", "#.#", ".#."}, {}},
    {"PlainTwoByOneIsPainted", FloodFillTools::FloodFill, {"..#"}, {}, 0, 0, nullptr, {"RR#"}, {}},
    {"PlainBlackStartRefusedWhenProtected", FloodFillTools::FloodFill, kTwoRegions, {}, 2, 0, Protected,
     kTwoRegions, {}},
    {"PlainBlackFilledWhenAllowed", FloodFillTools::FloodFill, kTwoRegions, {}, 2, 0, nullptr,
     {"..R..", "..R..", "RRR..", "....."}, {}},
    {"PlainStartInPaintColourRefused", FloodFillTools::FloodFill, {"RR.."}, {}, 0, 0, nullptr, {"RR.."}, {}},
    {"PlainNeedsAnExactMatch", FloodFillTools::FloodFill, {".h.i."}, {}, 0, 0, nullptr, {".h.i."}, {}},
    // Threshold fill: 128 apart is alike, 129 is not; the visited record becomes the lock.
    {"Threshold", FloodFillTools::FloodFillWithTreshold, {".h.i."}, {}, 0, 0, nullptr, {"RRRi."}, {"xxx.."}},
    {"ThresholdBlackStartRefused", FloodFillTools::FloodFillWithTreshold, {"#.."}, {}, 0, 0, Protected, {"#.."},
     {}},
    {"ThresholdStartInPaintColourRefused", FloodFillTools::FloodFillWithTreshold, {"R.."}, {}, 0, 0, nullptr,
     {"R.."}, {}},
    {"ThresholdOnePixelRegion", FloodFillTools::FloodFillWithTreshold, {".#"}, {}, 0, 0, nullptr, {".#"}, {".."}},
    // Mask-only fills spread over the outline mask and paint over earlier strokes.
    {"MaskOnlyPaintsOverStrokes", FloodFillTools::FloodFillMaskOnly, {"BB...", "..y..", "B....", "....."},
     kTwoRegionsMask, 0, 0, nullptr, {"RR...", "RRy..", "B....", "....."},
     {"xx...", "xx...", ".....", "....."}},
    {"MaskOnlyOutlineStartRefused", FloodFillTools::FloodFillMaskOnly, kTwoRegions, kTwoRegionsMask, 2, 0,
     Protected, kTwoRegions, {}},
    {"MaskOnlyOutlineFilledWhenAllowed", FloodFillTools::FloodFillMaskOnly, {"....."}, {"__##_"}, 2, 0, nullptr,
     {"..RR."}, {"..xx."}},
    {"MaskOnlyThreshold", FloodFillTools::FloodFillMaskOnlyWithThreshold, {".....", "....."}, {"__#__", "__#__"},
     4, 1, nullptr, {"...RR", "...RR"}, {"...xx", "...xx"}},
    {"MaskOnlyThresholdOpaqueStartRefused", FloodFillTools::FloodFillMaskOnlyWithThreshold, {"..."}, {"g__"}, 0,
     0, Protected, {"..."}, {}},
    {"MaskOnlyThresholdStartInPaintColourRefused", FloodFillTools::FloodFillMaskOnlyWithThreshold, {"..."},
     {"RR_"}, 0, 0, nullptr, {"..."}, {}},
    // The automatic mask: dark pixels are walls, pixels in the paint colour are not entered.
    {"AutoMaskStopsAtDarkCrossesLight", FloodFillTools::FloodFillAutoMaskWithThreshold, {".p.g.."}, {}, 0, 0,
     nullptr, {"RRRg.."}, {}},
    {"AutoMaskSkipsPaintColour", FloodFillTools::FloodFillAutoMaskWithThreshold, {"..R.."}, {}, 0, 0, nullptr,
     {"RRR.."}, {}},
    {"AutoMaskDarkStartIsNotPainted", FloodFillTools::FloodFillAutoMaskWithThreshold, {"g..", "#.."}, {}, 0, 0,
     nullptr, {"gRR", "#RR"}, {}},
    {"AutoMaskBlackStartRefused", FloodFillTools::FloodFillAutoMaskWithThreshold, {"#.."}, {}, 0, 0, Protected,
     {"#.."}, {}},
    {"AutoMaskStartInPaintColourRefused", FloodFillTools::FloodFillAutoMaskWithThreshold, {"R.."}, {}, 0, 0,
     nullptr, {"R.."}, {}},
    {"AutoMaskPatternModeStartsOnPaintColour", FloodFillTools::FloodFillAutoMaskWithThreshold, {"R.."}, {}, 0, 0,
     PatternMode, {"RRR"}, {}},
    // Lock fills mark and never paint; each channel may match the start or the paint colour.
    {"Lock", FloodFillTools::LockAreaFill, {".yR.B."}, {}, 0, 0, nullptr, {".yR.B."}, {"xxxx.."}},
    {"LockOnePixelRegionMarksNothing", FloodFillTools::LockAreaFill, {".B"}, {}, 0, 0, nullptr, {".B"}, {".."}},
    {"LockBlackStartKeepsEarlierLock", FloodFillTools::LockAreaFill, {"#.."}, {}, 0, 0, Protected, {"#.."}, {}},
    {"LockMaskOnly", FloodFillTools::LockAreaFillMaskOnly, {".....", "....."}, {"__B__", "__B__"}, 0, 0, nullptr,
     {".....", "....."}, {"xx...", "xx..."}},
    // An opaque black outline matches the red paint colour in alpha and the clear start in r, g and b.
    {"LockMaskOnlyChannelsMayMatchPaintColour", FloodFillTools::LockAreaFillMaskOnly, {"...", "..."},
     {"_#_", "_#_"}, 0, 0, nullptr, {"...", "..."}, {"xxx", "xxx"}},
    {"LockMaskOnlyBlackStartKeepsEarlierLock", FloodFillTools::LockAreaFillMaskOnly, {"..."}, {"#__"}, 0, 0,
     Protected, {"..."}, {}},
    {"LockThreshold", FloodFillTools::LockMaskFillWithThreshold, {".h.i."}, {}, 0, 0, nullptr, {".h.i."},
     {"xxx.."}},
    {"LockThresholdBlackStartKeepsEarlierLock", FloodFillTools::LockMaskFillWithThreshold, {"#.."}, {}, 0, 0,
     Protected, {"#.."}, {}},
    {"LockThresholdMaskOnly", FloodFillTools::LockAreaFillWithThresholdMaskOnly, {"...", "..."}, {"_#_", "_#_"}, 2,
     0, nullptr, {"...", "..."}, {"..x", "..x"}},
    {"LockThresholdMaskOnlyBlackStartKeepsEarlierLock", FloodFillTools::LockAreaFillWithThresholdMaskOnly, {"..."},
     {"#__"}, 0, 0, Protected, {"..."}, {}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Fills, FloodFillCases, ::testing::ValuesIn(kFillCases), CaseName());

// Every fill refuses, with a log line and without touching any buffer, a start off the canvas and a
// picture or mask that does not match the canvas size.
struct RefusalCase {
    // Doubles as the text looked for in the log, so it must be spelled as the fill spells itself
    // there, "Treshold" included.
    const char* name;
    FillFn fill;
};
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

// clang-format off
const RefusalCase kMaskFills[] = {
    {"FloodFillMaskOnly", FloodFillTools::FloodFillMaskOnly},
    {"FloodFillMaskOnlyWithThreshold", FloodFillTools::FloodFillMaskOnlyWithThreshold},
    {"LockAreaFillMaskOnly", FloodFillTools::LockAreaFillMaskOnly},
    {"LockAreaFillWithThresholdMaskOnly", FloodFillTools::LockAreaFillWithThresholdMaskOnly},
};
// clang-format on
const RefusalCase kAllFills[] = {
    kMaskFills[0],
    kMaskFills[1],
    kMaskFills[2],
    kMaskFills[3],
    {"FloodFill", FloodFillTools::FloodFill},
    {"FloodFillWithTreshold", FloodFillTools::FloodFillWithTreshold},
    {"FloodFillAutoMaskWithThreshold", FloodFillTools::FloodFillAutoMaskWithThreshold},
    {"LockAreaFill", FloodFillTools::LockAreaFill},
    {"LockMaskFillWithThreshold", FloodFillTools::LockMaskFillWithThreshold},
};

// The parameter supplies both the fill to call and the name its log line must hold. The canvas is
// taken by value, so a test can hand over the same one again, or spoil it further, between two
// checks.
class FloodFillRefusals : public ::testing::TestWithParam<RefusalCase> {
protected:
    // Runs the fill and checks that nothing changed and that the refusal was logged.
    void ExpectRefused(PaintCanvas canvas, int x, int y) {
        // One test may check several refusals in a row. Without clearing, the line logged for the
        // first would satisfy the later ones even if they logged nothing.
        engine::Debug::ClearRecord();
        // The mask is compared along with the picture and the lock, though no case here expects a
        // fill to write to it.
        const PaintCanvas before = canvas;
        GetParam().fill(x, y, canvas);
        EXPECT_EQ(canvas.pixels, before.pixels);
        EXPECT_EQ(canvas.maskPixels, before.maskPixels);
        EXPECT_EQ(canvas.lockMaskPixels, before.lockMaskPixels);
        EXPECT_TRUE(engine::Debug::Contains(GetParam().name)) << "no log line names the fill";
    }
    // A canvas of 3 by 2 pixels with picture, mask and lock all of matching size. Each test then
    // breaks a single condition, so that a refusal can be put down to that one.
    static PaintCanvas Canvas() {
        PaintCanvas canvas = CanvasFromRows({"...", "..."});
        canvas.maskPixels = BufferFromRows({"___", "___"});
        canvas.lockMaskPixels.assign(canvas.LockSize(), 0);
        return canvas;
    }
};

TEST_P(FloodFillRefusals, StartOffTheCanvas) {
    // Column 3 and row 2 are the first ones past the right and bottom edges of the 3 by 2 canvas,
    // so a bound that is off by one shows up here. The first pair gives the list its type, and the
    // bare braces after it rely on that.
    for (auto [x, y] : {std::pair{3, 0}, {0, 2}, {-1, 0}, {0, -1}}) ExpectRefused(Canvas(), x, y);
}

TEST_P(FloodFillRefusals, PictureOfTheWrongSize) {
    PaintCanvas canvas = Canvas();
    // Four bytes are one pixel: 20 bytes are left where 3 by 2 pixels need 24. The start (0, 0)
    // still lies inside the buffer, so the size itself has to be checked.
    canvas.pixels.resize(canvas.pixels.size() - 4);
    ExpectRefused(canvas, 0, 0);
}

// The mask fills are in this list too: they must refuse a picture of the wrong size even though
// they spread over the mask.
INSTANTIATE_TEST_SUITE_P(Fills, FloodFillRefusals, ::testing::ValuesIn(kAllFills), CaseName());

// A class of its own gives these tests their own parameter list; added to the base fixture, they
// would run for the picture fills as well.
class MaskFillRefusals : public FloodFillRefusals {};

TEST_P(MaskFillRefusals, MaskOfTheWrongSize) {
    PaintCanvas canvas = Canvas();
    // One pixel of mask for a canvas of six: the start at (0, 0) could be read, its neighbours
    // could not.
    canvas.maskPixels.resize(4);
    ExpectRefused(canvas, 0, 0);
    // A canvas without a mask is the second case, and must be refused in the same way as one whose
    // mask is too short.
    canvas.maskPixels.clear();
    ExpectRefused(canvas, 0, 0);
}

// The tests of the base fixture are not repeated here, since GoogleTest ties each TEST_P to the
// fixture class it names.
INSTANTIATE_TEST_SUITE_P(Fills, MaskFillRefusals, ::testing::ValuesIn(kMaskFills), CaseName());

}  // namespace
}  // namespace paint
