// The per-frame input: strokes, joining, leaving the canvas, arming, stamps, undo records, multi-touch.
#include <gtest/gtest.h>

#include "CanvasScene.h"

namespace paint {
namespace {

using engine::Color32;
using testing::CanvasScene;

const Color32 kWhite{255, 255, 255, 255};
const Color32 kInk{0, 0, 255, 255};
const engine::Color kInkColour{0, 0, 1, 1};

class StrokeInput : public CanvasScene {
protected:
    StrokeInput() { SetUpCanvas(); }
};

TEST_F(StrokeInput, FarMoveInOneFrameIsJoinedNearMoveIsNot) {
    // Brush size 24: the joining distance is 12, and the bitmap line places a dab at every 7th point.
    struct Case {
        float to;
        std::vector<int> painted;
    };
    for (const Case& c : {Case{40, {10, 16, 23, 30, 37, 40}}, Case{20, {10, 20}}}) {
        tintora_->SetDrawingTexture(Solid(kSize, kSize, kWhite));
        UsePixelBrush(kInkColour, 24);
        Arm();
        Press(10, 10);
        MoveTo(c.to, 10);
        Release();
        EXPECT_EQ(ColumnsIn(10, kInk), c.painted) << "to " << c.to;
    }
}

TEST_F(StrokeInput, LeavingTheCanvasDoesNotDrawAcrossTheGap) {
    UsePixelBrush(kInkColour, 24);
    Arm();
    Press(10, 10);
    engine::Input::TouchMove(0, OffCanvas());
    Frame();
    EXPECT_TRUE(tintora_->wentOutside);
    MoveTo(40, 10);
    EXPECT_FALSE(tintora_->wentOutside);
    MoveTo(41, 10);
    EXPECT_EQ(ColumnsIn(10, kInk), (std::vector<int>{10, 40, 41}));
}

TEST_F(StrokeInput, ANewStrokeNeverJoinsThePreviousOne) {
    UsePixelBrush(kInkColour, 24);
    Arm();
    Press(5, 5);
    Release();
    Arm();
    Press(50, 5);
    Release();
    EXPECT_EQ(ColumnsIn(5, kInk), (std::vector<int>{5, 50}));
}

TEST_F(StrokeInput, ReleaseDisarmsExceptInTheClassroom) {
    UsePixelBrush(kInkColour, 2);
    Arm();
    Press(3, 3);
    EXPECT_TRUE(tintora_->drawEnabled);
    Release();
    EXPECT_FALSE(tintora_->drawEnabled);
    EXPECT_FALSE(tintora_->drawIntended);

    // Disarmed: a press paints nothing, and changed pixels are not uploaded by the frame.
    Press(8, 8);
    Release();
    EXPECT_EQ(PixelAt(8, 8), kWhite);
    const int uploads = tintora_->tex->uploadCount();
    tintora_->textureNeedsUpdate = true;
    Frame();
    EXPECT_EQ(tintora_->tex->uploadCount(), uploads);
}

TEST_F(StrokeInput, MousePaintIsTheSinglePointerInput) {
    // One gesture, painted once by the per-frame step and once by MousePaint called after each frame with
    // the per-frame step idle, gives the same picture and the same disarming.
    std::vector<uint8_t> pictures[2];
    for (const bool direct : {false, true}) {
        tintora_->SetDrawingTexture(Solid(kSize, kSize, kWhite));
        UsePixelBrush(kInkColour, 24);
        tintora_->drawEnabled = !direct;
        tintora_->drawIntended = true;
        auto after = [&] {
            if (direct) tintora_->MousePaint();
        };
        Press(10, 10);
        after();
        MoveTo(40, 10);  // joined
        after();
        engine::Input::TouchMove(0, OffCanvas());
        Frame();
        after();
        MoveTo(50, 20);  // not joined across the gap
        after();
        engine::Input::TouchEnd(0);
        Frame();
        after();
        EXPECT_FALSE(tintora_->drawIntended) << direct;
        Frame();
        pictures[direct] = tintora_->pixels;
    }
    EXPECT_EQ(pictures[0], pictures[1]);
    EXPECT_EQ(ColumnsIn(10, kInk), (std::vector<int>{10, 16, 23, 30, 37, 40}));
    EXPECT_EQ(ColumnsIn(20, kInk), (std::vector<int>{50}));
}

class ClassroomStrokeInput : public CanvasScene {
protected:
    ClassroomStrokeInput() : CanvasScene("ClassroomCleanUpScene") { SetUpCanvas(); }
};

TEST_F(ClassroomStrokeInput, StaysArmedAfterAStroke) {
    UsePixelBrush(kInkColour, 2);
    Arm();
    Press(3, 3);
    Release();
    EXPECT_TRUE(tintora_->drawEnabled);
    EXPECT_TRUE(tintora_->drawIntended);
    Press(9, 3);
    EXPECT_EQ(PixelAt(9, 3), kInk);
}

TEST_F(StrokeInput, APressWithoutIntentionPaintsNothingAndKeepsTheArming) {
    UsePixelBrush(kInkColour, 2);
    tintora_->drawEnabled = true;
    int notices = 0;
    ArtSchoolHooks::painted = [&] { ++notices; };
    Press(3, 3);
    Release();
    EXPECT_EQ(PixelAt(3, 3), kWhite);
    EXPECT_TRUE(tintora_->drawEnabled);
    EXPECT_EQ(notices, 1);  // every press is reported, painted or not
}

TEST_F(StrokeInput, StrokeIsOneUndoStepWithAPointPerFrame) {
    PaintUndoManager* undo = AddUndo();
    tintora_->SetDrawingTexture(Solid(kSize, kSize, kWhite));
    UsePixelBrush(kInkColour, 2);
    Arm();
    Press(3, 3);
    Frame();  // held still: the point is painted and recorded again
    MoveTo(4, 3);
    Release();
    ASSERT_EQ(undo->steps.size(), 1u);
    const UStep& step = *undo->steps[0];
    EXPECT_EQ(step.type, UStep::kBitmap);
    EXPECT_EQ(step.drawCoordinates.size(), 3u);
    EXPECT_EQ(step.drawCoordinates.back(), (engine::Vector2{4.5f, 3.5f}));
    EXPECT_FALSE(tintora_->drawUndoStep);

    undo->UndoLastStep();
    EXPECT_EQ(PixelAt(3, 3), kWhite);
    EXPECT_EQ(PixelAt(4, 3), kWhite);
}

TEST_F(StrokeInput, AStrokeCutShortByASecondFingerIsAStepOfItsOwn) {
    const Color32 kRed{255, 0, 0, 255};
    PaintUndoManager* undo = AddUndo();
    tintora_->SetDrawingTexture(Solid(kSize, kSize, kWhite));
    UsePixelBrush(kInkColour, 2);
    Arm();
    Press(3, 3);
    MoveTo(4, 3);
    engine::Input::TouchBegin(1, ScreenAt(20, 20));  // a palm
    Frame();
    EXPECT_EQ(undo->steps.size(), 1u);
    EXPECT_FALSE(tintora_->drawUndoStep);
    engine::Input::TouchEnd(1);
    Release();

    UsePixelBrush({1, 0, 0, 1}, 2);
    Arm();
    Press(30, 30);
    MoveTo(31, 30);
    Release();
    ASSERT_EQ(undo->steps.size(), 2u);
    EXPECT_EQ(undo->steps[1]->drawCoordinates.front(), (engine::Vector2{30.5f, 30.5f}));

    // Undoing the second stroke leaves the first as painted and draws no line between them.
    undo->UndoLastStep();
    EXPECT_EQ(PixelAt(30, 30), kWhite);
    EXPECT_EQ(PixelAt(3, 3), kInk);
    EXPECT_EQ(ColumnsIn(30, kInk), std::vector<int>{});
    EXPECT_EQ(ColumnsIn(30, kRed), std::vector<int>{});
}

TEST_F(StrokeInput, AnUndoManagerAddedAfterTheDrawingUndoesToThatPicture) {
    // The drawing is set before the manager exists.
    UsePixelBrush(kInkColour, 2);
    PaintUndoManager* undo = AddUndo();
    Arm();
    Press(3, 3);
    Release();
    ASSERT_EQ(undo->steps.size(), 1u);
    undo->UndoLastStep();
    EXPECT_TRUE(undo->steps.empty());
    EXPECT_EQ(PixelAt(3, 3), kWhite);
}

TEST_F(StrokeInput, StampsOnlyFartherThanTheBrushWidthApart) {
    PaintUndoManager* undo = AddUndo();
    tintora_->SetDrawingTexture(Solid(kSize, kSize, kWhite));
    UsePixelBrush(kInkColour, 1);
    tintora_->drawMode = DrawMode::Stamp;
    tintora_->customBrushWidth = 1;
    tintora_->connectBrushStokes = false;
    Arm();
    Press(10, 10);
    MoveTo(11, 10);  // 1 apart: no stamp
    MoveTo(12, 10);  // 2 apart from the last stamp
    Release();
    EXPECT_EQ(ColumnsIn(10, kInk), (std::vector<int>{10, 12}));
    ASSERT_EQ(undo->steps.size(), 1u);
    EXPECT_EQ(undo->steps[0]->type, UStep::kStamp);
    EXPECT_EQ(undo->steps[0]->drawCoordinates.size(), 2u);

    // A stroke that places no stamp (within one width of the last) still records an empty step.
    Arm();
    Press(12, 10);
    Release();
    ASSERT_EQ(undo->steps.size(), 2u);
    EXPECT_TRUE(undo->steps[1]->drawCoordinates.empty());
}

TEST_F(StrokeInput, AreaLockLimitsTheStrokeToWhereItBegan) {
    // A black line at x = 20 splits the canvas; the lock fill stops at it.
    std::vector<Color32> page(size_t(kSize * kSize), kWhite);
    for (int y = 0; y < kSize; ++y) page[size_t(y * kSize + 20)] = Color32{0, 0, 0, 255};
    auto drawing = Solid(kSize, kSize, kWhite);
    drawing->SetPixels32(page);
    tintora_->SetDrawingTexture(drawing);
    UsePixelBrush(kInkColour, 24);
    tintora_->useLockArea = true;
    Arm();
    Press(15, 5);
    MoveTo(30, 5);
    Release();
    EXPECT_EQ(ColumnsIn(5, kInk), (std::vector<int>{15}));
}

TEST_F(StrokeInput, MultiTouchPaintsEveryFingerAndIgnoresFingersPastTwenty) {
    UsePixelBrush(kInkColour, 2);
    tintora_->multitouchEnabled = true;
    engine::Input::SetMultiTouchEnabled(true);
    tintora_->drawEnabled = true;
    engine::Input::TouchBegin(0, ScreenAt(5, 5));
    engine::Input::TouchBegin(1, ScreenAt(30, 5));
    engine::Input::TouchBegin(25, ScreenAt(50, 5));
    Frame();
    EXPECT_EQ(ColumnsIn(5, kInk), (std::vector<int>{5, 30}));
    engine::Input::TouchEnd(0);
    engine::Input::TouchEnd(1);
    engine::Input::TouchEnd(25);
    Frame();
}

}  // namespace
}  // namespace paint
