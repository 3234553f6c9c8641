#include "window/Letterbox.h"
#include "window/ScriptEvents.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector2;
using window::Letterbox;

struct Fit {
    int screenWidth, screenHeight, windowWidth, windowHeight;
    int x, y, width, height;
};

// The picture keeps its aspect, fills one direction and is centred in the other.
TEST(LetterboxTest, ThePictureFitsWholeAndCentred) {
    const Fit cases[] = {
        {1920, 1080, 1280, 720, 0, 0, 1280, 720},    // the same aspect: no bands
        {2048, 1536, 1280, 720, 160, 0, 960, 720},   // a tablet's screen: bands left and right
        {1080, 1920, 1280, 720, 437, 0, 405, 720},   // a portrait screen in a landscape window
        {1920, 1080, 720, 1280, 0, 437, 720, 405},   // a landscape screen in a portrait window
        {1920, 1080, 1920, 1080, 0, 0, 1920, 1080},  // one to one
    };
    for (const Fit& c : cases) {
        const Letterbox box = Letterbox::Fit(c.screenWidth, c.screenHeight, c.windowWidth, c.windowHeight);
        EXPECT_EQ(box.x, c.x) << c.screenWidth << "x" << c.screenHeight << " in " << c.windowWidth;
        EXPECT_EQ(box.y, c.y);
        EXPECT_EQ(box.width, c.width);
        EXPECT_EQ(box.height, c.height);
    }
}

// Window pixels count from the top-left, screen pixels from the bottom-left; bands map to nothing, and the
// clamped form holds a point to the picture's edge.
TEST(LetterboxTest, WindowPointsMapToScreenPointsOutsideTheBands) {
    const Letterbox box = Letterbox::Fit(2048, 1536, 1280, 720);
    EXPECT_EQ(box.ToScreen(160, 0), Vector2(0, 1536));
    EXPECT_EQ(box.ToScreen(640, 360), Vector2(1024, 768));
    EXPECT_EQ(box.ToScreen(160 + 480, 720 - 180), Vector2(1024, 384));
    EXPECT_FALSE(box.ToScreen(100, 360));                        // the left band
    EXPECT_FALSE(box.ToScreen(1200, 360));                       // the right band
    EXPECT_EQ(box.ToScreen(1120, 720), Vector2(2048, 0));        // the picture's corner, on the window's edge
    EXPECT_EQ(box.ToScreen(159.999f, 720.001f), Vector2(0, 0));  // float rounding just beyond it
    EXPECT_FALSE(box.ToScreen(640, 721));                        // below the window
    EXPECT_EQ(box.ToScreenClamped(100, 360), Vector2(0, 768));
    EXPECT_EQ(box.ToScreenClamped(1279, -50), Vector2(2048, 1536));
}

// Through the window and back lands on the same point of the screen, but for float rounding well inside
// the slack within which a scripted finger is taken to land on its script's point.
TEST(LetterboxTest, ARoundTripThroughTheWindowKeepsThePoint) {
    for (const Letterbox& box : {Letterbox::Fit(1920, 1080, 1280, 720), Letterbox::Fit(2048, 1536, 1280, 720),
                                 Letterbox::Fit(1080, 1920, 1280, 720)})
        for (const Vector2 point : {Vector2(0, 1), Vector2(960.5f, 540.25f), Vector2(1.0f / 3, 777.77f),
                                    Vector2(1079, 1079), Vector2(1034.5678f, 17.017f)}) {
            const Vector2 shown = box.ToWindow(point);
            const Vector2 back = box.ToScreenClamped(shown.x, shown.y);
            EXPECT_NEAR(back.x, point.x, window::ScriptEvents::kRounding / 8) << point.x << "," << point.y;
            EXPECT_NEAR(back.y, point.y, window::ScriptEvents::kRounding / 8) << point.x << "," << point.y;
        }
}

}  // namespace
