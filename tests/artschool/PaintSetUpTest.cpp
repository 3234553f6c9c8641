/*
 * Runs the paint page's set-up on simulated time and checks what it leaves in the painting object:
 * mode, canvas size, colour, brush tip and pixels. Calls that change brush or colour before the
 * set-up is done are only logged, so most cases first advance to 2.1 s. They then call the set-up
 * object and read the result from the painting object, the undo steps or the log.
 */
#include "ArtSchoolFixture.h"
#include "engine/audio/AudioSource.h"

namespace artschool::testing {
namespace {

using paint::DrawMode;

class PaintSetUpTest : public ArtSchoolTest {};

TEST_F(PaintSetUpTest, StartsInTapFillModeWithABlankSheetTwoSecondsIn) {
    // The two waits add up to 1.9 s and 2.1 s, so they bracket the two-second delay: a set-up that
    // came too early or too late would fail one of the two checks.
    Seconds(1.9);
    EXPECT_FALSE(setUp->isSetUp());
    Seconds(0.2);
    ASSERT_TRUE(setUp->isSetUp());
    EXPECT_EQ(tintora->drawMode, DrawMode::FloodFill);
    EXPECT_EQ(tintora->texWidth, PaintSetUp::kCanvasSize);
    EXPECT_EQ(tintora->paintColor, PaintSetUp::kStartColor);
    EXPECT_EQ(setUp->currentShade.get(), Shade(0));
    const size_t middle = tintora->ByteIndex(512, 512);
    EXPECT_EQ(tintora->pixels[middle], PaintSetUp::kPaper.r);
    EXPECT_TRUE(tintora->useMaskLayerOnly);
}

TEST_F(PaintSetUpTest, BrushAndColourOperationsBeforeTheSetUpAreRefused) {
    setUp->ChangeBitmap(3);
    setUp->ChangeColor(Shade(1));
    EXPECT_EQ(setUp->bmpsIndex, 0);
    EXPECT_TRUE(Logged("PaintSetUp.ChangeBitmap before the set-up; ignored"));
    EXPECT_TRUE(Logged("PaintSetUp.ChangeColor before the set-up; ignored"));
}

TEST_F(PaintSetUpTest, BrushSetsChooseTheModeAndTheSliderTheTip) {
    Seconds(2.1);
    struct Case {
        int set;
        float slider;
        DrawMode mode;
        int tipWidth;  // sprite 4 - truncated slider value
    };
    for (const Case& c : {Case{5, 2.7f, DrawMode::Stamp, 30}, Case{6, 0, DrawMode::CustomBrush, 10},
                          Case{0, 4, DrawMode::Stamp, 50}, Case{9, 9, DrawMode::CustomBrush, 50}}) {
        // The index stops at 4, so a slider of 9 acts like 4 and gives sprite 0, width 50. A
        // slider of 2.7 truncates to 2 and gives sprite 2, width 30; 0 gives sprite 4, width 10.
        setUp->bmpIndex = c.slider >= 4 ? 4 : int(c.slider);
        setUp->ChangeBitmap(c.set);
        EXPECT_EQ(tintora->drawMode, c.mode) << c.set;
        EXPECT_EQ(tintora->brushSize, c.tipWidth) << c.set;
        EXPECT_FALSE(tintora->useLockArea);
    }
    setUp->ChangeBitmap(10);
    EXPECT_EQ(setUp->bmpsIndex, 9);
    EXPECT_TRUE(Logged("PaintSetUp.ChangeBitmap: no brush set 10"));
}

TEST_F(PaintSetUpTest, AShadeColoursThePaintAndAPaletteKeepsTheShadesPlace) {
    Seconds(2.1);
    menus->SetPalette(0);
    setUp->ChangeColor(Shade(2));
    EXPECT_EQ(tintora->paintColor, engine::Color32(0, 0, 255, 255));
    // The selection stays on the third shade while its colour is read anew from the new palette,
    // so the paint turns from blue to magenta without a call to ChangeColor.
    setUp->ChangePalette(1);
    EXPECT_EQ(setUp->currentShade.get(), Shade(2));
    EXPECT_EQ(tintora->paintColor, engine::Color32(255, 0, 255, 255));
    // An overlaid shade gives the row's first colour and marks it.
    Shade(1)->transform()->GetChild(1)->gameObject()->SetActive(true);
    setUp->ChangeColor(Shade(1));
    EXPECT_EQ(setUp->currentShade.get(), Shade(0));
    EXPECT_EQ(tintora->paintColor, engine::Color32(255, 255, 0, 255));
    // Applying a palette hides the overlays; a palette that is not there changes nothing.
    setUp->ChangePalette(0);
    EXPECT_FALSE(Shade(1)->transform()->GetChild(1)->gameObject()->activeSelf());
    setUp->ChangePalette(7);
    EXPECT_TRUE(Logged("SubMenusController.SetPalette: no palette 7"));
    EXPECT_EQ(tintora->paintColor, engine::Color32(255, 0, 0, 255));
}

TEST_F(PaintSetUpTest, TwoQuickUndoPressesUndoOneStep) {
    Seconds(2.1);
    stickers->InstantiateSticker(nullptr);
    stickers->InstantiateSticker(nullptr);
    ASSERT_EQ(undo->steps.size(), 2u);
    // The second press comes one frame after the first and must not take a step of its own: of two
    // recorded steps one is left.
    setUp->StartUndoCoroutine();
    Frames(1);
    setUp->StartUndoCoroutine();
    Seconds(0.1);
    EXPECT_EQ(undo->steps.size(), 1u);
    EXPECT_TRUE(loading->activeSelf());
    Seconds(1.1);
    EXPECT_FALSE(loading->activeSelf());
}

TEST_F(PaintSetUpTest, NextDrawingWithOneDrawingClearsThePageAndResetsTheZoom) {
    Seconds(2.1);
    stickers->InstantiateSticker(nullptr);
    // With a single drawing the index wraps back to 0, so the enlarged panel and the sticker are
    // what show that the page was really reset.
    panel->transform()->SetLocalScale({2, 2, 1});
    setUp->NextDrawing();
    Seconds(0.1);
    EXPECT_EQ(setUp->currentDrawing, 0);
    EXPECT_EQ(holder->transform()->childCount(), 0);
    EXPECT_TRUE(undo->steps.empty());
    EXPECT_EQ(panel->transform()->localScale(), engine::Vector3(1, 1, 1));
    EXPECT_FALSE(loading->activeSelf());
}

TEST_F(PaintSetUpTest, WithoutDrawingsThePageStaysBlank) {
    // The list is emptied before any time passes, because the set-up looks for drawing 0 only when
    // its delay is over. NextDrawing must then cope with a count of zero and leave the index at 0.
    setUp->drawings.clear();
    Seconds(2.1);
    EXPECT_TRUE(Logged("PaintSetUp: no drawing 0; the page stays blank"));
    setUp->NextDrawing();
    Seconds(0.1);
    EXPECT_EQ(setUp->currentDrawing, 0);
    EXPECT_EQ(tintora->texWidth, PaintSetUp::kCanvasSize);
}

}  // namespace
}  // namespace artschool::testing
