/*
 * Feeds pointer and touch events to the zoom component and checks whether they arm painting, scale
 * the panel or move it. A press in fill mode counts as painting at once; in a brush mode it does
 * so after a short delay, which a release or a pinch cancels. A pinch needs both kinds of input:
 * two touches known to the input system, then a pointer press for each finger.
 */
#include "ArtSchoolFixture.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerEventData.h"

namespace artschool::testing {
namespace {

using paint::DrawMode;

class PinchZoomTest : public ArtSchoolTest {
protected:
    std::shared_ptr<engine::PointerEventData> Pointer(int id, engine::Vector2 at) {
        auto data = std::make_shared<engine::PointerEventData>();
        data->pointerId = id;
        data->position = at;
        return data;
    }
};

TEST_F(PinchZoomTest, InTapFillModeOnlyAShortTapFills) {
    tintora->drawMode = DrawMode::FloodFill;
    int notices = 0;
    paint::ArtSchoolHooks::painted = [&] { ++notices; };
    // Both presses arm painting, and the release decides: the limit is inclusive, so a finger that
    // moved 10 pixels still fills and one that moved 10.5 does not.
    for (float distance : {10.0f, 10.5f}) {
        zoom->OnPointerDown(*Pointer(0, {100, 100}));
        EXPECT_TRUE(tintora->drawIntended);
        EXPECT_TRUE(tintora->drawEnabled);
        zoom->OnPointerUp(*Pointer(0, {100 + distance, 100}));
    }
    EXPECT_EQ(notices, 1);  // DrawOnPointerUp ran for the 10-pixel tap only
    // The hook is static and its lambda holds a reference to the local counter, so it must be
    // cleared before the test returns; a later notice would otherwise write to a dead variable.
    paint::ArtSchoolHooks::painted = nullptr;
}

TEST_F(PinchZoomTest, InABrushModeAPressIsMeantAsPaintingAfterAMoment) {
    tintora->drawMode = DrawMode::CustomBrush;
    zoom->OnPointerDown(*Pointer(0, {100, 100}));
    // Two frames are shorter than the delay. The wait after the release would reveal a timer that
    // was not cancelled.
    Frames(2);
    zoom->OnPointerUp(*Pointer(0, {100, 100}));
    Seconds(0.1);
    EXPECT_FALSE(tintora->drawIntended);
    zoom->OnPointerDown(*Pointer(0, {100, 100}));
    Seconds(0.06);
    EXPECT_TRUE(tintora->drawIntended);
}

TEST_F(PinchZoomTest, InStickerModeAPressDoesNotArmPainting) {
    SubMenusController::StickerMode = true;
    zoom->OnPointerDown(*Pointer(0, {100, 100}));
    EXPECT_FALSE(tintora->drawEnabled);
}

TEST_F(PinchZoomTest, TwoFingersZoomWithinBoundsAndStopThePaintingIntent) {
    tintora->drawMode = DrawMode::Stamp;
    zoom->zoomSpeed = 0.01f;
    // The touches are registered a frame ahead of the pointer presses, because the second press
    // starts a pinch only if two touches exist. The fingers begin 200 pixels apart.
    engine::Input::TouchBegin(0, {400, 500});
    engine::Input::TouchBegin(1, {600, 500});
    Frames(1);
    zoom->OnPointerDown(*Pointer(0, {400, 500}));
    zoom->OnPointerDown(*Pointer(1, {600, 500}));
    EXPECT_TRUE(zoom->inputUpdated);
    engine::Input::TouchMove(0, {300, 500});
    engine::Input::TouchMove(1, {700, 500});
    Frames(1);
    EXPECT_FALSE(tintora->drawIntended);
    EXPECT_NEAR(panel->transform()->localScale().x, 3, 1e-4f);  // 200 px apart at 0.01 would be 3, the largest
    // A gap of 1000 pixels would ask for far more than 3, so the scale is held there; the later
    // gap of 2 pixels would take it below 1 and is held at 1.
    engine::Input::TouchMove(0, {0, 500});
    engine::Input::TouchMove(1, {1000, 500});
    Frames(1);
    EXPECT_EQ(panel->transform()->localScale(), engine::Vector3(3, 3, 1));
    Seconds(0.1);
    EXPECT_FALSE(tintora->drawIntended);
    engine::Input::TouchMove(0, {499, 500});
    engine::Input::TouchMove(1, {501, 500});
    Frames(1);
    EXPECT_EQ(panel->transform()->localScale(), engine::Vector3(1, 1, 1));
}

TEST_F(PinchZoomTest, ASecondFingerWithoutTwoTouchesStartsNoPinch) {
    zoom->OnPointerDown(*Pointer(1, {600, 500}));
    EXPECT_FALSE(zoom->inputUpdated);
}

TEST_F(PinchZoomTest, APanelWithoutWidthGivesThePinchNoLever) {
    // Both the panel's width and the distance between the fingers are zero here, so dividing by
    // either would give infinity or NaN.
    static_cast<engine::RectTransform*>(panel->transform())->SetSizeDelta({0, 0});
    engine::Input::TouchBegin(0, {400, 500});
    engine::Input::TouchBegin(1, {400, 500});
    Frames(1);
    zoom->OnPointerDown(*Pointer(0, {400, 500}));
    zoom->OnPointerDown(*Pointer(1, {400, 500}));
    EXPECT_EQ(zoom->magnitudeFactor, 0);
    EXPECT_TRUE(std::isfinite(zoom->norm.x));
}

TEST_F(PinchZoomTest, OneFingerPansOnlyAZoomedPanelInTapFillMode) {
    panel->transform()->SetLocalScale({2, 2, 1});  // room for 200 px each way
    engine::Input::TouchBegin(0, {500, 500});
    Frames(1);
    // The 400-pixel drag in x is cut to 200. The 50 in y stays within bounds and shows that only
    // one of the two drags counted: had the Stamp drag moved the panel too, y could have reached
    // 100.
    for (DrawMode mode : {DrawMode::Stamp, DrawMode::FloodFill}) {
        tintora->drawMode = mode;
        zoom->OnPointerDown(*Pointer(0, {500, 500}));
        zoom->OnDrag(*Pointer(0, {900, 550}));
    }
    EXPECT_EQ(panel->transform()->localPosition(), engine::Vector3(200, 50, 0));
}

}  // namespace
}  // namespace artschool::testing
