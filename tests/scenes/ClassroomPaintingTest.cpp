// The painting panel of rooms 1 and 5 in the real room scene: its warm-up, painting and colouring with the
// finger (the canvas compared by its hash), the eraser, the colour buttons and the closing back into the room.
#include <gtest/gtest.h>

#include "classroom/GameData.h"
#include "classroom/Gameplay.h"
#include "classroom/MenuDecorations.h"
#include "classroom/MiniGamePainting.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Random.h"
#include "engine/platform/Resources.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "paint/PaintUtils.h"
#include "paint/Tintora.h"
#include "tests/scenes/ClassroomRoomRun.h"
#include "tests/support/ScratchFolder.h"

namespace {

using classroom::Gameplay;
using classroom::MiniGamePainting;
using engine::Vector2;

// The helpers reach the panel and its canvas through Room(), so they hold only once Enter or
// OpenPanel has opened a room.
class ClassroomPaintingTest : public ::testing::Test, protected ClassroomRoomRun {
protected:
    static MiniGamePainting& Panel() { return *Room().mgPainting; }
    static paint::Tintora& Canvas() { return *Panel().paintEngine; }
    static uint64_t CanvasHash() { return Hash(Canvas().pixels); }
    // As long as the canvas's own buffer and 255 in each byte, alpha included, so an equal hash
    // means opaque white all over, not just white colour.
    static uint64_t WhiteHash() { return Hash(std::vector<uint8_t>(Canvas().pixels.size(), 255)); }
    // A point of the canvas, from its centre in screen pixels.
    static Vector2 OnCanvas(float dx, float dy) {
        const Vector2 centre = ScreenPointOf("DrawingPanel/CanvasMachine");
        return {centre.x + dx, centre.y + dy};
    }
    // Turns a screen point back into a canvas pixel: its offset from the centre becomes a fraction
    // of the canvas size, 0.5 is added to count from the edge, and the result is scaled to the
    // texture. With a texture 1200 wide, a point 300 left of the centre gives (-0.25 + 0.5) * 1200
    // = 300. Nothing is clamped, so the point must lie on the canvas.
    engine::Color32 PixelUnder(Vector2 screen) const {
        const Vector2 centre = ScreenPointOf("DrawingPanel/CanvasMachine");
        // The canvas is 1200 x 686 reference pixels, as many screen pixels on the 1920 x 1080 screen.
        const int x = static_cast<int>(((screen.x - centre.x) / 1200 + 0.5f) * Canvas().texWidth);
        const int y = static_cast<int>(((screen.y - centre.y) / 686 + 0.5f) * Canvas().texHeight);
        const size_t i = Canvas().ByteIndex(x, y);
        return {Canvas().pixels[i], Canvas().pixels[i + 1], Canvas().pixels[i + 2], Canvas().pixels[i + 3]};
    }
    // Into the room, its warm-up over, and the panel opened from the room's button.
    void OpenPanel(int room) {
        // The button does nothing until the warm-up is over. The first test shows that 2 s is too
        // early and 5.2 s is enough.
        Enter(room, 5.3f);
        Room().ButtonMiniGamePaintingClicked();
        Play(0.2f);
    }
};

// The panel is active during the warm-up as well as when open, so activeSelf alone can't tell the
// two apart; drawEnabled and MiniGamePlayed do.
TEST_F(ClassroomPaintingTest, ThePanelWarmsUpUnseenAndOpensOnlyAfterwardsArmed) {
    Enter(1, 2);
    EXPECT_TRUE(Panel().gameObject()->activeSelf()) << "warming up off screen";
    EXPECT_FALSE(Canvas().drawEnabled);
    Room().ButtonMiniGamePaintingClicked();
    EXPECT_FALSE(classroom::GameData::MiniGamePlayed.get()[0]) << "the button does nothing while warming up";
    // With the 2 s of Enter this makes 5.2 s in the room, by which time the prepared panel has
    // switched itself off.
    Play(3.2f);
    EXPECT_FALSE(Panel().gameObject()->activeSelf());
    EXPECT_TRUE(Panel().bInit);
    Room().ButtonMiniGamePaintingClicked();
    EXPECT_TRUE(Panel().gameObject()->activeSelf());
    EXPECT_TRUE(Canvas().drawEnabled);
    EXPECT_TRUE(classroom::GameData::MiniGamePlayed.get()[0]);
}

TEST_F(ClassroomPaintingTest, RoomOnePaintsOnOpaqueWhitePaperAndTheEraserGivesItBack) {
    OpenPanel(1);
    ASSERT_EQ(CanvasHash(), WhiteHash()) << "the blank canvas is opaque white";
    // The stroke runs level through the centre, so the centre pixel must take the colour while a
    // pixel 100 away from the line stays white.
    Input(engine::InputScript().Drag(OnCanvas(-300, 0), OnCanvas(300, 0), 0.5f));
    // No colour has been picked yet, so this is the one selected at the start, index 9.
    EXPECT_EQ(PixelUnder(OnCanvas(0, 0)), engine::Color32(Panel().PaintingColors[9]));
    EXPECT_EQ(PixelUnder(OnCanvas(0, 100)), engine::Color32(255, 255, 255, 255));
    const uint64_t painted = CanvasHash();
    EXPECT_NE(painted, WhiteHash());
    EXPECT_TRUE(Canvas().drawEnabled) << "strokes leave painting armed in the room scene";
    Panel().Eraser();
    EXPECT_EQ(CanvasHash(), WhiteHash());
}

TEST_F(ClassroomPaintingTest, RoomFiveColoursOneOfTheFivePagesByTappingAndTheEraserBringsTheSamePageBack) {
    // The page is picked at random, so the number is scripted before the room opens; 3 then means
    // the page Bojanka/03.
    engine::Random::ScriptInts({3});
    OpenPanel(5);
    EXPECT_EQ(Panel().bojanka, 3);
    const auto page = engine::Resources::LoadTexture("Bojanka/03");
    ASSERT_NE(page, nullptr);
    // The page's bytes have the same layout as the canvas buffer, which lets the two hashes be
    // compared directly.
    const uint64_t blank = Hash(paint::PaintUtils::TextureToBytes(*page));
    ASSERT_EQ(CanvasHash(), blank);

    Panel().ChangeColor(0);
    // Runs past the half second that a colour change takes to settle.
    Play(0.6f);
    // The canvas reaches 600 to each side and 343 up and down from its centre, so this point is
    // still on it, about 100 from two edges.
    const Vector2 paper = OnCanvas(-500, 250);
    Input(engine::InputScript().Tap(paper));
    EXPECT_EQ(PixelUnder(paper), engine::Color32(Panel().PaintingColors[0]));
    EXPECT_TRUE(Canvas().drawEnabled) << "armed for the next tap";
    Input(engine::InputScript().Tap(OnCanvas(0, 0)));
    // Taken after both taps, so the drag that follows has to leave the work of both as it is.
    const uint64_t coloured = CanvasHash();
    EXPECT_NE(coloured, blank);
    Input(engine::InputScript().Drag(OnCanvas(100, -100), OnCanvas(300, -100), 0.3f));
    EXPECT_EQ(CanvasHash(), coloured) << "only a tap fills";

    Panel().Eraser();
    EXPECT_EQ(CanvasHash(), blank);
}

TEST_F(ClassroomPaintingTest, AMissingColouringPageGivesABlankPageToColourInstead) {
    ScratchFolder emptyAssets;
    // The root is moved before the room opens, so the panel finds no page in the empty folder when
    // it prepares itself.
    engine::Resources::SetRoot(emptyAssets.path());
    OpenPanel(5);
    // The page number is random here, so only the part of the message before it is matched.
    EXPECT_TRUE(engine::Debug::Contains("MiniGamePainting: no colouring page Bojanka/"));
    EXPECT_EQ(Canvas().texWidth, 1200);
    EXPECT_EQ(CanvasHash(), WhiteHash());
    Input(engine::InputScript().Tap(OnCanvas(0, 0)));
    EXPECT_EQ(PixelUnder(OnCanvas(0, 0)), engine::Color32(Panel().PaintingColors[9]));
}

TEST_F(ClassroomPaintingTest, AColourChangeSettlesForHalfASecondButClosingCannotLockTheColours) {
    OpenPanel(1);
    // Index 9 is already selected, so no change starts and bEnableChangeColor stays true; a real
    // change would hold further ones back for 0.5 s.
    Panel().ChangeColor(9);
    EXPECT_TRUE(Panel().bEnableChangeColor) << "the selected colour again does nothing";
    Panel().ChangeColor(2);
    EXPECT_EQ(Panel().activeColorIndex, 2);
    // The buttons are numbered from 1 and the colours from 0: index 2 is Color03, and the index 9
    // that was given up is Color10, back at scale 1.
    EXPECT_FLOAT_EQ(Panel().transform()->Find("Colors/Color03")->localScale().x, MiniGamePainting::kSelectedScale);
    EXPECT_EQ(Panel().transform()->Find("Colors/Color10")->localScale().x, 1);
    Panel().ChangeColor(4);
    EXPECT_EQ(Panel().activeColorIndex, 2) << "a second change within 0.5 s is ignored";
    Panel().ChangeColor(99);
    // Closes while the change to colour 2 is still settling. If the closing cut that short without
    // lifting the lock, the change to 4 after reopening would be ignored.
    Room().btnClosePaintingClick();
    Play(0.5f);
    Room().ButtonMiniGamePaintingClicked();
    Panel().ChangeColor(4);
    EXPECT_EQ(Panel().activeColorIndex, 4);
}

TEST_F(ClassroomPaintingTest, ClosingBlocksClicksForTheClosingAndLeavesThePictureInTheDecoratedRoom) {
    // Opens the room straight in its decorating phase, where the decoration menu is showing and
    // can be seen to give way and return.
    Gameplay::bReturnFromMiniGame = true;
    OpenPanel(1);
    ASSERT_EQ(Room().GamePhase, 3);
    EXPECT_FALSE(Room().LeftMenuDecorations->gameObject()->activeSelf()) << "the room's interface gives way";
    Input(engine::InputScript().Drag(OnCanvas(-200, 50), OnCanvas(200, 50), 0.3f));
    Room().btnClosePaintingClick();
    EXPECT_TRUE(ClicksBlocked());
    EXPECT_FALSE(Canvas().drawEnabled);
    // The two steps bracket the end of the closing: clicks are still blocked at 0.38 s and free
    // again by 0.42 s.
    Play(0.38f);
    EXPECT_TRUE(ClicksBlocked());
    Play(0.04f);
    EXPECT_FALSE(ClicksBlocked());
    EXPECT_FALSE(Panel().gameObject()->activeSelf());
    EXPECT_TRUE(Room().LeftMenuDecorations->gameObject()->activeSelf());
    EXPECT_TRUE(Panel().PanitingBoard->enabled());
    // The board shows the canvas's own texture and not a copy, and the next comparison proves that
    // the painted pixels have reached that texture.
    EXPECT_EQ(Panel().PanitingBoard->texture(), Canvas().tex);
    EXPECT_EQ(Hash(paint::PaintUtils::TextureToBytes(*Canvas().tex)), CanvasHash());
}

TEST_F(ClassroomPaintingTest, APressThatStartsOnAButtonPlaysNoDrawingSound) {
    OpenPanel(1);
    // The script ends without a release, so the press is still held on the button when Input
    // returns and the counter can be read in the middle of it.
    Input(engine::InputScript().PressObject("ButtonEraser").Wait(0.2f));
    EXPECT_EQ(MiniGamePainting::AktivniNadDugmetom.get(), 1);
    Input(engine::InputScript().Release());
    EXPECT_EQ(MiniGamePainting::AktivniNadDugmetom.get(), 0);
}

TEST_F(ClassroomPaintingTest, TheRoomsWithoutPaintingNeverPrepareThePanel) {
    // 6 s is longer than rooms 1 and 5 need for their warm-up, so a panel still unprepared here
    // was never going to be.
    Enter(3, 6);
    EXPECT_FALSE(Panel().bInit);
    Room().ButtonMiniGamePaintingClicked();
    EXPECT_FALSE(Panel().gameObject()->activeSelf());
}

}  // namespace
