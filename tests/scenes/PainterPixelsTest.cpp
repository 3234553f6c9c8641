#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/Texture2D.h"
#include "scenes/kit/art/Painter.h"

namespace {

using engine::Color;
using scenes::art::Painter;

constexpr int kSize = 64;

// What a pixel becomes with `coverage` of it under `ink`: the ink's share over what is under it.
Color Over(Color under, Color ink, float coverage) {
    const float a = ink.a * coverage;
    if (a == 1.0f) return {ink.r, ink.g, ink.b, 1.0f};
    const float outA = a + under.a * (1.0f - a);
    if (outA <= 0.0f) return Color::clear();
    auto mix = [&](float top, float bottom) { return (top * a + bottom * under.a * (1.0f - a)) / outA; };
    return {mix(ink.r, under.r), mix(ink.g, under.g), mix(ink.b, under.b), outA};
}

struct InsideTest {
    std::string name;
    std::function<bool(float, float)> inside;
};

// Shapes whose sample rows hold one run, several runs, runs shorter than a pixel, and none.
const InsideTest kShapes[] = {
    {"disc", [](float x, float y) { return std::hypot(x - 30.3f, y - 33.1f) <= 21.7f; }},
    {"stripes", [](float x, float) { return std::fmod(x, 7.0f) < 4.6f; }},
    {"thin bars", [](float x, float y) { return std::fmod(x, 3.0f) < 0.4f && y > 5; }},
    {"ring", [](float x, float y) { return std::abs(std::hypot(x - 32, y - 32) - 18) < 5.2f; }},
    {"nothing", [](float, float) { return false; }},
};

// Every pixel takes the share of its 3 x 3 samples that lie inside, for opaque and translucent ink, also
// where the whole pixel is inside.
TEST(PainterPixelsTest, AFilledShapeLaysEachPixelsShareOfInsideSamplesOverWhatIsUnder) {
    const Color background{0.2f, 0.4f, 0.6f, 0.5f};
    for (const Color ink : {Color{0.9f, 0.3f, 0.1f, 1.0f}, Color{0.9f, 0.3f, 0.1f, 0.75f}})
        for (const InsideTest& shape : kShapes) {
            Painter painter(kSize, kSize, background);
            painter.FillShape(1.5f, 2.5f, 60.5f, 61.5f, shape.inside, ink);
            int differing = 0;
            for (int y = 0; y < kSize; ++y)
                for (int x = 0; x < kSize; ++x) {
                    int inside = 0;
                    if (x >= 1 && x <= 61 && y >= 2 && y <= 62)
                        for (int sy = 0; sy < 3; ++sy)
                            for (int sx = 0; sx < 3; ++sx)
                                inside += shape.inside(static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / 3,
                                                       static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / 3);
                    const Color expected = inside ? Over(background, ink, static_cast<float>(inside) / 9) : background;
                    const Color got = painter.PixelAt(x, y);
                    if (got.r != expected.r || got.g != expected.g || got.b != expected.b || got.a != expected.a)
                        ++differing;
                }
            EXPECT_EQ(differing, 0) << shape.name << " in ink of alpha " << ink.a;
        }
}

// The texture holds each channel clamped to 0..1 and rounded to a byte, as the engine rounds colours, on
// pictures of whole groups of four pixels and of groups with some left over.
TEST(PainterPixelsTest, ThePicturesTextureHoldsItsColoursRoundedToBytes) {
    const Color colours[] = {
        {0, 0, 0, 0},
        {1, 1, 1, 1},
        {0.5f, 0.25f, 0.75f, 0.125f},
        {-0.3f, 1.7f, 0.998f, 0.002f},
        {1.0f / 510, 3.0f / 510, 0.5f - 1.0f / 510, 1.5f},
        {0.1f, 0.9f, 0.33f, -2},
    };
    for (const Color colour : colours)
        for (int width : {1, 4, 5, 11}) {
            const auto texture = Painter(width, 3, colour).ToTexture("colour");
            const engine::Color32 expected(colour);
            ASSERT_EQ(texture->width(), width);
            for (const engine::Color32 got : texture->uploaded())
                ASSERT_EQ(got, expected) << colour.r << ", " << colour.g << ", " << colour.b << ", " << colour.a
                                         << " on a picture " << width << " wide";
            EXPECT_EQ(texture->GetPixels32(), texture->uploaded());
        }
}

// A ring covers the samples whose distance from its centre, by std::hypot, lies within its edges: the same
// pixels as the shape filled by that test, for thin and thick rings, rings whose hole closes and rings too
// small to cover a whole pixel.
TEST(PainterPixelsTest, ARingCoversTheSamplesWithinItsEdgesByTheirDistance) {
    const struct {
        float cx, cy, radius, thickness;
    } rings[] = {{31.7f, 30.2f, 20, 6}, {32, 32, 12.5f, 25}, {20.33f, 40.1f, 3, 1.5f}, {40, 18, 0.6f, 0.5f}};
    const Color ink{0.3f, 0.6f, 0.9f, 0.8f};
    for (const auto& r : rings) {
        Painter ring(kSize, kSize), shape(kSize, kSize);
        ring.Ring(r.cx, r.cy, r.radius, r.thickness, ink);
        const float outer = r.radius + r.thickness / 2, inner = std::max(0.0f, r.radius - r.thickness / 2);
        shape.FillShape(
            r.cx - outer, r.cy - outer, r.cx + outer, r.cy + outer,
            [&](float x, float y) {
                const float d = std::hypot(x - r.cx, y - r.cy);
                return d <= outer && d >= inner;
            },
            ink);
        EXPECT_EQ(ring.ToTexture("ring")->uploaded(), shape.ToTexture("shape")->uploaded())
            << "ring of radius " << r.radius << " and thickness " << r.thickness;
    }
}

// Reads every row of the painter, which then holds each of its pixels.
void ReadEveryRow(const Painter& painter) {
    for (int y = 0; y < painter.height(); ++y) static_cast<void>(painter.Row(y));
}

// A painter's pixels and texture are the same whether its rows were all read before drawing or only drawn on
// (beside the drawn part on either side, or not at all), also when it draws into memory where another
// picture lay.
TEST(PainterPixelsTest, APicturesPixelsDoNotDependOnWhichOfItsRowsWereReadFirst) {
    const Color background{0.2f, 0.4f, 0.6f, 0.5f};
    struct Case {
        std::string name;
        std::function<void(Painter&)> draw;
    };
    const Case cases[] = {
        {"a disc in the middle",
         [](Painter& p) {
             p.FillCircle(30, 34, 12, {0.9f, 0.3f, 0.1f, 0.8f});
         }},
        {"a disc and pixels on either side",
         [](Painter& p) {
             p.FillCircle(40, 20, 9, {0.9f, 0.3f, 0.1f, 1});
             p.SetPixel(2, 20, Color::red());
             p.SetPixel(63, 21, Color::blue());
         }},
        {"a line through the right edge",
         [](Painter& p) {
             p.Line(10, 5, 80, 50, 6, {0.1f, 0.8f, 0.2f, 0.6f});
         }},
        {"a row written between shapes",
         [](Painter& p) {
             p.FillRect(20, 30, 24, 40, Color::white());
             p.Row(33)[50] = Color::green();
             p.FillEllipse(48, 33, 6, 4, {0, 0, 0, 0.5f});
         }},
    };
    for (const Case& c : cases) {
        std::vector<engine::Color32> expected;
        {
            Painter read(kSize, kSize, background);
            ReadEveryRow(read);
            c.draw(read);
            expected = read.ToTexture(c.name)->uploaded();
        }
        {
            // More painters than keep their memory for the next ones: all that memory is green.
            std::vector<Painter> others;
            for (int i = 0; i < 5; ++i) ReadEveryRow(others.emplace_back(kSize, kSize, Color::green()));
        }
        Painter drawn(kSize, kSize, background);
        c.draw(drawn);
        EXPECT_EQ(drawn.ToTexture(c.name)->uploaded(), expected) << c.name;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                ASSERT_EQ(engine::Color32(drawn.PixelAt(x, y)), expected[static_cast<size_t>(y * kSize + x)])
                    << c.name << " at " << x << ", " << y;
    }
}

}  // namespace
