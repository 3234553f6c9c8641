/*
 * Drives a canvas through whole frames and compares its scale, corners, screen points, drawing
 * order and pixels with numbers worked out by hand. The fixture owns the root canvas, canvas_, and
 * the journal that logged elements write to. Changes to the scaler, the screen or the camera are
 * followed by Frame() before the result is read, while the sorting tests read the order straight
 * after a change. Taps use the same screen coordinates as the expected rectangles, so drawing and
 * hit-testing are checked against one geometry.
 */
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasCamera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectMask2D.h"
#include "tests/support/CaseNames.h"
#include "tests/support/UITestSupport.h"

using namespace engine;

namespace {

struct ScalerCase {
    const char* name;
    CanvasScaler::ScaleMode mode;
    CanvasScaler::ScreenMatchMode match;
    float matchWidthOrHeight;
    float expected;  // for an 800 x 600 reference on the 1920 x 1080 screen
};

// Found by argument-dependent lookup, so it has to stay in the namespace of ScalerCase. Failure
// messages then show the case name instead of raw bytes.
void PrintTo(const ScalerCase& c, std::ostream* out) { *out << c.name; }

class CanvasScalerTest : public UITest, public ::testing::WithParamInterface<ScalerCase> {};

TEST_P(CanvasScalerTest, ScalesTheCanvasToTheScreen) {
    auto* scaler = canvas_->gameObject()->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = GetParam().mode;
    scaler->screenMatchMode = GetParam().match;
    scaler->matchWidthOrHeight = GetParam().matchWidthOrHeight;
    // Set in every case although the constant mode alone uses it. The other cases expect 2.4, 1.8
    // or about 2.08, so a scaler that wrongly applied this value would fail there.
    scaler->scaleFactor = 2;
    Frame();
    EXPECT_NEAR(canvas_->scaleFactor(), GetParam().expected, 1e-4f);
    // The rect is measured in canvas units, so a larger factor gives a smaller rect: at 2.4 the
    // width is 1920 / 2.4 = 800 units, which is the reference width.
    EXPECT_NEAR(canvasRect()->rect().width * GetParam().expected, 1920, 1e-2f);
    EXPECT_NEAR(canvasRect()->lossyScale().x, GetParam().expected, 1e-4f);
}

// The two ratios are 1920 / 800 = 2.4 for the width and 1080 / 600 = 1.8 for the height. A match
// of 0 takes the first and 1 the second. A match of 0.5 takes their geometric mean, sqrt(4.32),
// about 2.078, and not the average 2.1. Expand takes the smaller ratio and Shrink the larger,
// whatever the match value.
INSTANTIATE_TEST_SUITE_P(Modes, CanvasScalerTest,
                         // clang-format off
    ::testing::Values(
        ScalerCase{"Constant", CanvasScaler::ScaleMode::ConstantPixelSize,
                   CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0, 2},
        ScalerCase{"Width", CanvasScaler::ScaleMode::ScaleWithScreenSize,
                   CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0, 2.4f},
        ScalerCase{"Height", CanvasScaler::ScaleMode::ScaleWithScreenSize,
                   CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1, 1.8f},
        ScalerCase{"Halfway", CanvasScaler::ScaleMode::ScaleWithScreenSize,
                   CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.5f, std::sqrt(2.4f * 1.8f)},
        ScalerCase{"Expand", CanvasScaler::ScaleMode::ScaleWithScreenSize, CanvasScaler::ScreenMatchMode::Expand, 0,
                   1.8f},
        ScalerCase{"Shrink", CanvasScaler::ScaleMode::ScaleWithScreenSize, CanvasScaler::ScreenMatchMode::Shrink, 0,
                   2.4f}),
                         // clang-format on
                         CaseName());

class CanvasTest : public UITest {};

TEST_F(CanvasTest, OverlayCanvasCoversTheScreenInPixels) {
    const auto c = canvasRect()->GetWorldCorners();
    EXPECT_EQ(c[0], Vector3(0, 0, 0));
    EXPECT_EQ(c[2], Vector3(1920, 1080, 0));
    // The new size is checked after one more frame; the test makes no claim about the rect before
    // it.
    Screen::SetResolution(1280, 720);
    Frame();
    EXPECT_EQ(canvasRect()->GetWorldCorners()[2], Vector3(1280, 720, 0));
}

TEST_F(CanvasTest, ElementsAnchoredToTheCanvasFollowTheScreen) {
    GameObject* corner = Element("Corner", {0, 0, 100, 100});
    // The cast relies on Element creating its object with a RectTransform.
    auto* rect = static_cast<RectTransform*>(corner->transform());
    // Both anchors and the pivot go to the top right corner, so a zero anchored position puts the
    // rect's own corner exactly on the canvas corner.
    rect->SetAnchorMin({1, 1});
    rect->SetAnchorMax({1, 1});
    rect->SetPivot({1, 1});
    rect->SetAnchoredPosition({0, 0});
    // The screen point is the centre of the rect, not its pivot: 1920 - 50 = 1870 and 1080 - 50 =
    // 1030. Portrait swaps the screen's sides, and the same sum then gives 1030 and 1870.
    EXPECT_EQ(Canvas::ScreenPointOf(*rect), Vector2(1870, 1030));
    Screen::SetOrientation(ScreenOrientation::Portrait);
    Frame();
    EXPECT_EQ(Canvas::ScreenPointOf(*rect), Vector2(1030, 1870));
}

TEST_F(CanvasTest, UnusableReferenceResolutionIsLoggedAndCountsAsOne) {
    auto* scaler = canvas_->gameObject()->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    // A zero width leaves no ratio to divide by, even though the height of 600 is usable. The
    // factor falls back to 1 and the message is logged once for the one frame run here.
    scaler->referenceResolution = {0, 600};
    Frame();
    EXPECT_FLOAT_EQ(canvas_->scaleFactor(), 1);
    EXPECT_EQ(Debug::Count("no usable scale factor"), 1u);
}

TEST_F(CanvasTest, CameraCanvasStandsInFrontOfTheCameraAndStillTakesTaps) {
    CanvasCamera::SetProvider([] {
        CanvasCamera camera;
        // The canvas takes x and y from the camera and stands planeDistance further along z: -10 +
        // 50 = 40.
        camera.position = {3, 1, -10};
        camera.orthographicSize = 5;
        return std::optional<CanvasCamera>(camera);
    });
    canvas_->renderMode = RenderMode::ScreenSpaceCamera;
    canvas_->planeDistance = 50;
    auto* scaler = canvas_->gameObject()->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    // Both ratios are 2 here (1920 / 960 and 1080 / 540), so the match mode has no influence on
    // the result.
    scaler->referenceResolution = {960, 540};
    Frame();
    EXPECT_EQ(canvasRect()->position(), Vector3(3, 1, 40));
    // The orthographic size is half the height of the view, hence 10 world units. The canvas is
    // 540 units high, so its world scale is 10 / 540 and no longer equals the scale factor.
    EXPECT_NEAR(canvasRect()->rect().height * canvasRect()->lossyScale().y, 10, 1e-4f);  // the camera's view

    auto* button = Element("Button", {480, 270, 100, 50})->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    const Vector2 onScreen = Canvas::ScreenPointOf(*button->transform());
    EXPECT_NEAR(onScreen.x, 1060, 1e-2f);  // (480 + 50) reference units at a factor of 2
    // The same sum for the height: (270 + 25) * 2 = 590.
    EXPECT_NEAR(onScreen.y, 590, 1e-2f);
    Tap(onScreen);
    EXPECT_EQ(clicks, 1);
    // The button is 200 pixels wide on the screen, so its right edge lies 100 pixels from the
    // centre and this tap misses it.
    Tap({onScreen.x + 120, onScreen.y});
    EXPECT_EQ(clicks, 1);
}

TEST_F(CanvasTest, SwitchedOffCanvasIsNeitherDrawnNorHit) {
    Logged("Item", {0, 0, 100, 100});
    EXPECT_EQ(canvas_->DrawnGraphics().size(), 1u);
    canvas_->SetEnabled(false);
    Tap({50, 50});
    EXPECT_TRUE(Calls("Item.").empty());
    EXPECT_TRUE(Canvas::DrawingOrder().empty());
}

TEST_F(CanvasTest, ANestedCanvasThatOverridesTheSortingIsDrawnAndHitByItsOwnOrder) {
    Logged("Bowl", {0, 0, 100, 100});
    // Created without a parent, so it is a second root canvas and not a nested one.
    auto* upper = GameObject::Create<RectTransform>("Upper")->AddComponent<Canvas>();
    upper->sortingOrder = 1;
    Logged("Cover", {0, 0, 100, 100}, upper->transform());
    Tap({50, 50});
    // The journal is not cleared in this test, so each later list repeats the earlier clicks and
    // adds the new ones at its end.
    EXPECT_THAT(Calls(".Click"), ::testing::ElementsAre("Cover.Click"));

    // Added at run time below the lower canvas; its order, not its root's, places it.
    auto* nested = GameObject::Find("Bowl")->AddComponent<Canvas>();
    nested->overrideSorting = true;
    nested->sortingOrder = 2;
    EXPECT_THAT(Canvas::DrawingOrder(), ::testing::ElementsAre(canvas_, upper, nested));
    EXPECT_TRUE(canvas_->DrawnGraphics().empty()) << "the bowl is drawn with its own canvas";
    Tap({50, 50});
    EXPECT_THAT(Calls(".Click"), ::testing::ElementsAre("Cover.Click", "Bowl.Click"));

    // Without the override the canvas leaves the drawing order and its graphics return to the root
    // canvas, below the cover.
    nested->overrideSorting = false;
    EXPECT_THAT(Canvas::DrawingOrder(), ::testing::ElementsAre(canvas_, upper));
    Tap({50, 50});
    // The override is on again when the component is destroyed, so the bowl has to find its way
    // back to the root canvas from a canvas that sorted on its own.
    nested->overrideSorting = true;
    Object::DestroyImmediate(nested);
    Tap({50, 50});
    EXPECT_THAT(Calls(".Click"), ::testing::ElementsAre("Cover.Click", "Bowl.Click", "Cover.Click", "Cover.Click"));
}

TEST_F(CanvasTest, ARectMaskClipsWhatItsSubtreeDrawsAndWhereItCanBeHit) {
    GameObject* frame = Element("Frame", {100, 100, 200, 200});
    // The frame covers 100 to 300 on both axes. Its own image is off, which shows that the mask
    // clips without a graphic beside it.
    frame->GetComponent<RawImage>()->SetEnabled(false);
    auto* mask = frame->AddComponent<RectMask2D>();
    GameObject* page = Element("Page", {-100, -100, 400, 400}, frame->transform());  // 0 to 400 on the screen
    page->GetComponent<RawImage>()->SetColor(Color::red());
    page->AddComponent<PointerLog>();
    // Requests a render before running the frame, so that the pixel read belongs to a picture made
    // after the latest change.
    const auto drawn = [&](int x, int y) {
        engine_.RequestRender();
        Frame();
        return RenderSystem::Current().frame().GetPixel(x, y) == Color32(255, 0, 0, 255);
    };
    EXPECT_TRUE(drawn(200, 200));
    // Just inside the left edge at 100 and the top edge at 300. The two points after it lie on the
    // page but outside the frame.
    EXPECT_TRUE(drawn(101, 298));
    EXPECT_FALSE(drawn(50, 50));
    EXPECT_FALSE(drawn(350, 200));
    Tap({50, 50});
    Tap({200, 200});
    // Two taps, one click: the tap at (50, 50) falls on the clipped part of the page.
    EXPECT_THAT(Calls("Page.Click"), ::testing::SizeIs(1));

    mask->SetEnabled(false);
    EXPECT_TRUE(drawn(50, 50));
    Tap({50, 50});
    EXPECT_THAT(Calls("Page.Click"), ::testing::SizeIs(2));
}

}  // namespace
