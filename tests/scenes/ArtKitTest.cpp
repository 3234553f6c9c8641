// The art kit's picture language: outlines, shadows, the wall's foot and the icons every scene shares.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Contrast.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "scenes/kit/art/Depth.h"
#include "scenes/kit/art/Icons.h"
#include "scenes/kit/art/Outline.h"
#include "scenes/kit/art/Painter.h"
#include "scenes/kit/art/Palette.h"

namespace scenes::testing {
namespace {

using engine::Color;
using scenes::art::Painter;
namespace p = scenes::art::palette;

bool Near(Color a, Color b) {
    return std::abs(a.r - b.r) < 0.02f && std::abs(a.g - b.g) < 0.02f && std::abs(a.b - b.b) < 0.02f;
}

// A picture outlined 4 pixels wide, and pixels with what they must show after.
struct OutlineCase {
    std::string name;
    std::function<void(Painter&)> draw;
    struct Probe {
        int x, y;
        enum { Ink, Fill, Clear, Shade } shows;
    };
    std::vector<Probe> probes;
};

class OutlineEdgesTest : public ::testing::TestWithParam<OutlineCase> {};

TEST_P(OutlineEdgesTest, InksABandInsideTheSilhouetteAndKeepsTheTransparency) {
    Painter painter(64, 64);
    GetParam().draw(painter);
    std::vector<float> alphaBefore;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) alphaBefore.push_back(painter.PixelAt(x, y).a);

    scenes::art::OutlineEdges(painter, 4.0f);

    for (const OutlineCase::Probe& probe : GetParam().probes) {
        const Color c = painter.PixelAt(probe.x, probe.y);
        const std::string at = std::to_string(probe.x) + ", " + std::to_string(probe.y);
        switch (probe.shows) {
            case OutlineCase::Probe::Ink: EXPECT_TRUE(Near(c, p::Outline)) << "no outline at " << at; break;
            case OutlineCase::Probe::Fill: EXPECT_TRUE(Near(c, p::Yellow)) << "the fill is lost at " << at; break;
            case OutlineCase::Probe::Clear: EXPECT_EQ(c.a, 0.0f) << "paint outside the picture at " << at; break;
            case OutlineCase::Probe::Shade: EXPECT_TRUE(Near(c, p::Shadow)) << "the shadow is inked at " << at; break;
        }
    }
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            ASSERT_EQ(painter.PixelAt(x, y).a, alphaBefore[size_t(y * 64 + x)])
                << "the edge moved at " << x << ", " << y;
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, OutlineEdgesTest,
    ::testing::Values(
        // A disc of radius 24 in the middle: the band runs along its rim, inside it.
        OutlineCase{"Disc",
                    [](Painter& d) { d.FillCircle(32, 32, 24, p::Yellow); },
                    {{8, 32, OutlineCase::Probe::Ink},
                     {10, 32, OutlineCase::Probe::Ink},
                     {15, 32, OutlineCase::Probe::Fill},
                     {32, 32, OutlineCase::Probe::Fill},
                     {55, 32, OutlineCase::Probe::Ink},
                     {32, 54, OutlineCase::Probe::Ink},
                     {4, 32, OutlineCase::Probe::Clear},
                     {4, 4, OutlineCase::Probe::Clear}}},
        // A picture filled to its edges: the picture's edge is the silhouette's.
        OutlineCase{"FilledToTheEdges",
                    [](Painter& d) { d.FillRect(0, 0, 64, 64, p::Yellow); },
                    {{0, 0, OutlineCase::Probe::Ink},
                     {2, 40, OutlineCase::Probe::Ink},
                     {63, 20, OutlineCase::Probe::Ink},
                     {30, 62, OutlineCase::Probe::Ink},
                     {32, 32, OutlineCase::Probe::Fill},
                     {8, 8, OutlineCase::Probe::Fill}}},
        // A disc over its shadow, which lies lower: the see-through shadow is no part of the silhouette.
        OutlineCase{"DiscOverItsShadow",
                    [](Painter& d) {
                        d.FillEllipse(32, 14, 28, 12, p::Shadow);
                        d.FillCircle(32, 40, 20, p::Yellow);
                    },
                    {{32, 21, OutlineCase::Probe::Ink},
                     {32, 40, OutlineCase::Probe::Fill},
                     {10, 12, OutlineCase::Probe::Shade},
                     {32, 8, OutlineCase::Probe::Shade}}},
        // A ring: its hole is outside too, so both of its rims get the band.
        OutlineCase{"Ring",
                    [](Painter& d) { d.Ring(32, 32, 20, 16, p::Yellow); },
                    {{32, 32, OutlineCase::Probe::Clear},
                     {32, 45, OutlineCase::Probe::Ink},
                     {32, 51, OutlineCase::Probe::Fill},
                     {32, 57, OutlineCase::Probe::Ink}}}),
    [](const auto& info) { return info.param.name; });

// The outline's ink at each pixel follows its exact distance to the nearest pixel outside the silhouette (the
// picture's border counts as outside), found here by looking at every outside pixel: also where that pixel
// lies neither in its row nor in its column (a pinhole off the diagonal) and for widths between whole pixels.
TEST(OutlineInkTest, FollowsTheExactDistanceToTheNearestOutsidePixel) {
    constexpr int kW = 48, kH = 40;
    const struct {
        std::string name;
        float width;
        std::function<void(Painter&)> draw;
    } cases[] = {
        {"square with pinholes", 4.0f,
         [](Painter& d) {
             d.FillRect(2, 2, 46, 38, p::Yellow);
             d.SetPixel(27, 24, Color::clear());
             d.SetPixel(14, 13, Color::clear());
         }},
        {"disc over its shadow", 2.5f,
         [](Painter& d) {
             d.FillEllipse(24, 10, 22, 8, p::Shadow);
             d.FillCircle(24, 22, 15, p::Yellow);
         }},
        {"slanted bar to the edges", 6.3f, [](Painter& d) { d.Line(-5, 3, 60, 35, 14, p::Yellow); }},
    };
    for (const auto& c : cases) {
        Painter painter(kW, kH);
        c.draw(painter);
        std::vector<Color> before;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) before.push_back(painter.PixelAt(x, y));
        auto inside = [&](int x, int y) {
            return x >= 0 && y >= 0 && x < kW && y < kH && before[size_t(y * kW + x)].a >= 0.5f;
        };
        scenes::art::OutlineEdges(painter, c.width);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const Color under = before[size_t(y * kW + x)];
                float ink = 0;
                if (inside(x, y)) {
                    int nearest = INT_MAX;
                    for (int oy = -1; oy <= kH; ++oy)
                        for (int ox = -1; ox <= kW; ++ox)
                            if (!inside(ox, oy)) nearest = std::min(nearest, (ox - x) * (ox - x) + (oy - y) * (oy - y));
                    ink = std::clamp(c.width + 0.5f - std::sqrt(float(nearest)), 0.0f, 1.0f);
                } else if (under.a > 0) {
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx)
                            if (inside(x + dx, y + dy)) ink = 1;
                }
                Color expected = under;
                if (ink > 0) {
                    expected = Color::Lerp(under, p::Outline, ink * p::Outline.a);
                    expected.a = under.a;
                }
                ASSERT_EQ(painter.PixelAt(x, y), expected) << c.name << " at " << x << ", " << y;
            }
    }
}

std::vector<Color> Pixels(const std::shared_ptr<engine::Sprite>& sprite) { return sprite->texture()->GetPixels(); }

// A picture drawn without an outline gets one in a copy of the same shape, drawn once; the picture itself stays.
TEST(OutlinedTest, CopiesThePictureWithAnOutlineOnce) {
    Painter painter(120, 60);
    painter.FillRoundedRect(0, 0, 120, 60, 20, p::Yellow);
    const auto plain = painter.ToSprite("Plain", 50);
    const auto outlined = scenes::art::Outlined(plain);
    ASSERT_NE(outlined, nullptr);
    EXPECT_NE(outlined, plain);
    EXPECT_EQ(scenes::art::Outlined(plain), outlined) << "drawn again";
    EXPECT_EQ(outlined->rect().width, 120);
    EXPECT_EQ(outlined->rect().height, 60);
    EXPECT_EQ(outlined->pixelsPerUnit(), 50);
    EXPECT_TRUE(Near(outlined->texture()->GetPixel(60, 0), p::Outline));
    EXPECT_TRUE(Near(outlined->texture()->GetPixel(60, 30), p::Yellow));
    EXPECT_TRUE(Near(plain->texture()->GetPixel(60, 0), p::Yellow)) << "the plain picture changed";
    EXPECT_EQ(scenes::art::Outlined(nullptr), nullptr);
}

// Every icon is outlined all round and fits in its picture with room to spare: each opaque pixel beside a
// clear one is dark, and no pixel on the picture's border is painted.
TEST(IconsTest, AreOutlinedAndWhollyInsideTheirPictures) {
    using scenes::art::ArrowWay;
    const std::vector<std::pair<std::string, std::shared_ptr<engine::Sprite>>> icons = {
        {"padlock", scenes::art::PadlockPicture()},
        {"chosen", scenes::art::ChosenMarkPicture()},
        {"arrow left", scenes::art::ArrowPicture(ArrowWay::Left)},
        {"arrow right", scenes::art::ArrowPicture(ArrowWay::Right)},
        {"arrow up", scenes::art::ArrowPicture(ArrowWay::Up)},
        {"arrow down", scenes::art::ArrowPicture(ArrowWay::Down)},
    };
    for (const auto& [name, sprite] : icons) {
        ASSERT_NE(sprite, nullptr) << name;
        const int w = sprite->texture()->width(), h = sprite->texture()->height();
        const std::vector<Color> pixels = Pixels(sprite);
        auto at = [&](int x, int y) {
            return x < 0 || y < 0 || x >= w || y >= h ? Color::clear() : pixels[size_t(y * w + x)];
        };
        int rim = 0, cut = 0, light = 0;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const Color c = at(x, y);
                if ((x == 0 || y == 0 || x == w - 1 || y == h - 1) && c.a >= 0.05f) ++cut;
                if (c.a < 0.95f) continue;
                const bool besideClear = at(x - 1, y).a < 0.05f || at(x + 1, y).a < 0.05f || at(x, y - 1).a < 0.05f ||
                                         at(x, y + 1).a < 0.05f;
                if (!besideClear) continue;
                ++rim;
                if (Luminance(c) >= 0.05f) ++light;
            }
        }
        EXPECT_EQ(cut, 0) << name << " is cut off by its picture's edge";
        EXPECT_EQ(light, 0) << name << " has a light edge";
        EXPECT_GT(rim, 0) << name << " draws nothing";
    }
}

// An arrow's head, the bigger part of it, lies on the side it points to.
TEST(IconsTest, ArrowsPointTheirWay) {
    using scenes::art::ArrowWay;
    struct Way {
        ArrowWay way;
        int dx, dy;
    };
    for (const Way& way : {Way{ArrowWay::Left, -1, 0}, Way{ArrowWay::Right, 1, 0}, Way{ArrowWay::Up, 0, 1},
                           Way{ArrowWay::Down, 0, -1}}) {
        const auto sprite = scenes::art::ArrowPicture(way.way);
        const int side = sprite->texture()->width();
        const std::vector<Color> pixels = Pixels(sprite);
        int ahead = 0, behind = 0;  // painted pixels on the pointed half and on the other
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                if (pixels[size_t(y * side + x)].a < 0.5f) continue;
                const int along = (2 * x + 1 - side) * way.dx + (2 * y + 1 - side) * way.dy;
                (along > 0 ? ahead : behind) += 1;
            }
        }
        EXPECT_GT(ahead, behind) << "arrow " << way.dx << ", " << way.dy;
    }
}

TEST(DepthTest, AShadowIsDarkestInItsMiddleAndFadesOutAtItsRim) {
    Painter painter(200, 60);
    scenes::art::SoftShadow(painter, 100, 30, 90, 25);
    float before = 1.0f;
    for (int x = 100; x < 200; x += 10) {
        const Color c = painter.PixelAt(x, 30);
        EXPECT_LE(c.a, before) << "darker again at " << x;
        EXPECT_LT(Luminance(c), 0.01f) << "a shadow is black, at " << x;
        before = c.a;
    }
    EXPECT_GT(painter.PixelAt(100, 30).a, 0.3f) << "too faint to see";
    EXPECT_LT(painter.PixelAt(100, 30).a, 0.6f) << "too heavy for a shadow";
    EXPECT_EQ(painter.PixelAt(195, 30).a, 0.0f) << "past the rim";
}

// A wall and a floor of the very same colour still meet at a line that stands out from both.
TEST(DepthTest, WallAndFloorOfOneColourMeetAtAVisibleLine) {
    Painter painter(100, 200);
    scenes::art::WallAndFloor(painter, 80, p::Wood, p::Wood);
    const float wood = Luminance(p::Wood);
    float darkest = 1.0f;
    for (int y = 76; y < 84; ++y) darkest = std::min(darkest, Luminance(painter.PixelAt(50, y)));
    EXPECT_GT(ContrastRatio(darkest, wood), 3.0f);
    EXPECT_TRUE(Near(painter.PixelAt(50, 20), p::Wood)) << "the floor";
    EXPECT_TRUE(Near(painter.PixelAt(50, 180), p::Wood)) << "the wall";
}

}  // namespace
}  // namespace scenes::testing
