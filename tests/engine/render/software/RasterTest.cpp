/*
 * Draws quads, triangles, text and polylines into small frames in memory and checks the resulting
 * pixels. Some expected values are worked out by hand; others come from drawing the same picture
 * another way, such as a quad as two triangles, a tiled square as one rectangle, or art with and
 * without kept samples. The quad helpers share one corner order, y grows upwards, and the centre
 * of pixel (x, y) is at (x + 0.5, y + 0.5). Textures have to be applied before a draw sees their
 * texels.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>
#include <set>
#include <utility>

#include "engine/platform/Debug.h"
#include "engine/render/software/BitmapFont.h"
#include "engine/render/software/Raster.h"
#include "engine/render/software/SampleCache.h"

using namespace engine;

namespace {

using PixelSet = std::set<std::pair<int, int>>;

const Color32 kBlank(0, 0, 0, 0);

// Counts a pixel as drawn when it differs from kBlank, so it works only on frames cleared to
// kBlank, and a shape that paints exactly (0, 0, 0, 0) goes unseen.
PixelSet Touched(const FrameBuffer& frame) {
    PixelSet set;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            if (!(frame.GetPixel(x, y) == kBlank)) set.insert({x, y});
    return set;
}

// Takes the corners in the order lower left, upper left, upper right, lower right. The texture
// coordinates are tied to that order, so passing the corners in another one turns or mirrors the
// texture.
std::array<RasterVertex, 4> Quad(Vector2 a, Vector2 b, Vector2 c, Vector2 d, Color color = Color::white()) {
    return {RasterVertex{a, {0, 0}, color}, RasterVertex{b, {0, 1}, color}, RasterVertex{c, {1, 1}, color},
            RasterVertex{d, {1, 0}, color}};
}

std::array<RasterVertex, 4> Box(Rect r, Color color = Color::white()) {
    return Quad({r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}, color);
}

// The same quad as two separate triangles, which never takes the unrotated-quad path.
void DrawAsTriangles(FrameBuffer& frame, const std::array<RasterVertex, 4>& q, const RasterState& state) {
    Raster::DrawTriangle(frame, q[0], q[1], q[2], state);
    Raster::DrawTriangle(frame, q[0], q[2], q[3], state);
}

// Returns a texture that is ready to draw; without Apply its texels would not be seen. Clamp keeps
// bilinear samples at one border from mixing in the opposite one. A filter set in the RasterState
// wins over the one given here.
std::shared_ptr<Texture2D> Uploaded(int w, int h, std::vector<Color32> pixels, FilterMode filter) {
    auto tex = Texture2D::Create(w, h);
    tex->SetPixels32(pixels);
    tex->SetFilterMode(filter);
    tex->SetWrapMode(TextureWrapMode::Clamp);
    tex->Apply();
    return tex;
}

}  // namespace

TEST(RasterTest, UnrotatedQuadCoversPixelsWhoseCentreIsInside) {
    FrameBuffer frame(8, 8, kBlank);
    // Left and bottom edges run through pixel centres and own them; right and top ones do not.
    Raster::FillRect(frame, Rect(1.5f, 1.5f, 3.0f, 2.0f), Color::white());
    // Columns run from 1.5 to 4.5, so centres 1.5, 2.5 and 3.5 are in and 4.5 is out; rows run
    // from 1.5 to 3.5 and take in 1.5 and 2.5.
    EXPECT_EQ(Touched(frame), (PixelSet{{1, 1}, {2, 1}, {3, 1}, {1, 2}, {2, 2}, {3, 2}}));
}

TEST(RasterTest, RotatedQuadCoversExactlyTheDiamond) {
    FrameBuffer frame(10, 10, kBlank);
    // For pixel centres the two distances add up to whole numbers, so a reach of 2.7 puts none of
    // them on an edge, where ties would decide. Rows 3 to 6 hold 2, 4, 4 and 2 pixels, 12 in all.
    Raster::DrawQuad(frame, Quad({5, 2.3f}, {2.3f, 5}, {5, 7.7f}, {7.7f, 5}), {});
    // Pixel centres (x + 0.5, y + 0.5) with |cx - 5| + |cy - 5| < 2.7.
    PixelSet expected;
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            if (std::fabs(x + 0.5f - 5) + std::fabs(y + 0.5f - 5) < 2.7f) expected.insert({x, y});
    EXPECT_EQ(expected.size(), 12u);
    EXPECT_EQ(Touched(frame), expected);
}

TEST(RasterTest, FastQuadPathMatchesTheTrianglePath) {
    auto tex = Uploaded(3, 2,
                        {{255, 0, 0, 255},
                         {0, 255, 0, 255},
                         {0, 0, 255, 255},
                         {255, 255, 0, 128},
                         {0, 255, 255, 255},
                         {255, 0, 255, 60}},
                        FilterMode::Point);
    // In turn: edges through pixel centres, edges at other fractions, a quad reaching past the
    // frame on three sides, and one without width that must paint nothing on either path.
    const Rect rects[] = {{0.5f, 0.5f, 4, 3}, {1.2f, 0.7f, 5.6f, 6.1f}, {-3, -2, 9, 20}, {2.5f, 2.5f, 0.0f, 4}};
    for (FilterMode filter : {FilterMode::Point, FilterMode::Bilinear}) {
        for (Rect r : rects) {
            RasterState state;
            state.texture = tex.get();
            state.filter = filter;
            state.tint = Color(1, 0.5f, 1, 0.75f);
            FrameBuffer fast(8, 8, Color32(10, 20, 30, 255)), slow = fast;
            Raster::DrawQuad(fast, Box(r), state);
            DrawAsTriangles(slow, Box(r), state);
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 8; ++x) {
                    Color32 a = fast.GetPixel(x, y), b = slow.GetPixel(x, y);
                    // Same coverage; texel choice may differ by float rounding only on texel borders.
                    EXPECT_LE(std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b), 6)
                        << r.x << "," << r.y << " at " << x << "," << y;
                    // A pixel that still has the background colour counts as not covered, and both
                    // paths must agree on that without the tolerance allowed for colours.
                    EXPECT_EQ(a == Color32(10, 20, 30, 255), b == Color32(10, 20, 30, 255));
                }
        }
    }
}

TEST(RasterTest, SharedEdgesAreDrawnExactlyOnce) {
    // A 6 x 6 grid of quads with jittered inner corners tiles the square [4, 40) x [4, 40); half-transparent
    // white shows a pixel drawn twice (191) or missed (0).
    std::mt19937 random(7);
    std::uniform_real_distribution<float> jitter(-1.4f, 1.4f);  // small enough to keep every quad convex
    Vector2 corner[7][7];
    for (int j = 0; j <= 6; ++j)
        for (int i = 0; i <= 6; ++i) {
            // Only inner corners move; the outer ones stay on the square's outline, or the tiles
            // would no longer fill the rectangle they are compared with.
            bool inner = i > 0 && i < 6 && j > 0 && j < 6;
            corner[j][i] = {4 + i * 6.0f + (inner ? jitter(random) : 0), 4 + j * 6.0f + (inner ? jitter(random) : 0)};
        }
    // Edges through pixel centres, where every tie matters: a 45 degree diagonal, and an unrotated cell
    // (drawn by the fast path) among rotated neighbours.
    corner[2][2] = {16.5f, 16.5f};
    // With corner[2][2] and corner[4][4], this puts the diagonals of two cells on the pixel
    // centres (16.5, 16.5), (17.5, 17.5) and so on up to (28.5, 28.5).
    corner[3][3] = {22.5f, 22.5f};
    corner[4][4] = {28.5f, 28.5f};
    // With corner[4][4] and the next two, this makes the cell at i = 4, j = 4 an upright square
    // from 28.5 to 34.5, whose sides all run through pixel centres.
    corner[5][4] = {28.5f, 34.5f};
    corner[5][5] = {34.5f, 34.5f};
    corner[4][5] = {34.5f, 28.5f};
    FrameBuffer tiled(44, 44, Color32(0, 0, 0, 255)), whole = tiled;
    Color half(1, 1, 1, 0.5f);
    for (int j = 0; j < 6; ++j)
        for (int i = 0; i < 6; ++i)
            Raster::DrawQuad(tiled, Quad(corner[j][i], corner[j + 1][i], corner[j + 1][i + 1], corner[j][i + 1], half),
                             {});
    // The reference paints each of the 36 x 36 = 1296 pixels once; comparing whole frames also
    // shows paint outside the square.
    Raster::FillRect(whole, Rect(4, 4, 36, 36), half);
    EXPECT_EQ(tiled.pixels(), whole.pixels());
}

TEST(RasterTest, AlphaBlendsOverTheFrame) {
    FrameBuffer frame(2, 1, Color32(0, 0, 200, 0));
    Raster::FillRect(frame, Rect(0, 0, 1, 1), Color(1, 1, 1, 0.5f));
    Color32 p = frame.GetPixel(0, 0);
    EXPECT_EQ(p.r, 128);
    EXPECT_EQ(p.b, 228);  // 200 + (255 - 200) / 2
    EXPECT_EQ(p.a, 128);  // the frame's alpha accumulates
    Raster::FillRect(frame, Rect(1, 0, 1, 1), Color(1, 0, 0, 0));
    EXPECT_EQ(frame.GetPixel(1, 0), Color32(0, 0, 200, 0));  // fully transparent leaves it

    // Texel × tint × vertex colour.
    auto tex = Uploaded(1, 1, {{200, 100, 50, 255}}, FilterMode::Point);
    FrameBuffer lit(1, 1, Color32(0, 0, 0, 255));
    RasterState state;
    state.texture = tex.get();
    state.tint = Color(0.5f, 1, 1, 1);
    Raster::DrawQuad(lit, Box(Rect(0, 0, 1, 1), Color(1, 1, 0, 1)), state);
    // Red is 200 * 0.5 * 1 = 100, green 100 * 1 * 1 = 100, and blue 50 * 1 * 0 = 0.
    EXPECT_EQ(lit.GetPixel(0, 0), Color32(100, 100, 0, 255));
}

TEST(RasterTest, SamplingFollowsFilterAndWrapModes) {
    auto tex = Uploaded(2, 1, {{0, 0, 0, 255}, {255, 255, 255, 255}}, FilterMode::Point);
    RasterState state;
    state.texture = tex.get();
    FrameBuffer frame(8, 1, kBlank);
    Raster::DrawQuad(frame, Box(Rect(0, 0, 8, 1)), state);
    for (int x = 0; x < 8; ++x) EXPECT_EQ(frame.GetPixel(x, 0).r, x < 4 ? 0 : 255) << x;

    state.filter = FilterMode::Bilinear;
    Raster::DrawQuad(frame, Box(Rect(0, 0, 8, 1)), state);
    EXPECT_EQ(frame.GetPixel(1, 0).r, 0);  // clamped at the left edge
    // The centre of pixel 3 lies at 3.5 / 8 * 2 = 0.875 texels. Texel centres are at 0.5 and 1.5,
    // so it is 0.375 of the way from black to white: 0.375 * 255 = 95.6. Pixel 4 is at 0.625,
    // which gives 159.4.
    EXPECT_NEAR(frame.GetPixel(3, 0).r, 96, 1);
    EXPECT_NEAR(frame.GetPixel(4, 0).r, 159, 1);
    EXPECT_EQ(frame.GetPixel(7, 0).r, 255);
    // No Apply follows, since the wrap mode counts from the next draw on, unlike texels. Pixel 0
    // lies 0.375 texels left of the first texel's centre and takes that share from the white
    // texel.
    tex->SetWrapMode(TextureWrapMode::Repeat);
    Raster::DrawQuad(frame, Box(Rect(0, 0, 8, 1)), state);
    EXPECT_NEAR(frame.GetPixel(0, 0).r, 96, 1);  // blends with the texel across the seam
}

TEST(RasterTest, TexturesDrawAsLastApplied) {
    auto tex = Texture2D::Create(1, 1);
    tex->SetPixel(0, 0, Color::red());
    RasterState state;
    state.texture = tex.get();
    FrameBuffer frame(1, 1, Color32(0, 0, 0, 255));
    Raster::DrawQuad(frame, Box(Rect(0, 0, 1, 1)), state);
    EXPECT_EQ(frame.GetPixel(0, 0), Color32(0, 0, 0, 255));  // not uploaded yet: transparent
    tex->Apply();
    Raster::DrawQuad(frame, Box(Rect(0, 0, 1, 1)), state);
    EXPECT_EQ(frame.GetPixel(0, 0), Color32(255, 0, 0, 255));
}

TEST(RasterTest, ShapesPastTheFrameEdgesAreClipped) {
    // Out-of-range writes would trip the address checks of the sanitizer build.
    FrameBuffer frame(16, 9, kBlank);
    // In turn: larger than the frame, corners far outside on every side, coordinates past 2^24
    // where floats no longer hold every whole number, a quad running far off to the right and top,
    // and a corner that is not a number.
    const std::array<RasterVertex, 4> shapes[] = {
        Box(Rect(-5, -5, 30, 30)),
        Quad({-100, 4}, {8, 200}, {300, 4}, {8, -150}),
        Quad({-3e7f, -3e7f}, {-3e7f, 3e7f}, {3e7f, 3e7f}, {3e7f, -3e7f}),
        Quad({8, 4}, {8, 1e9f}, {1e9f, 1e9f}, {1e9f, 4}),
        Quad({NAN, 0}, {0, 5}, {5, 5}, {5, 0}),
    };
    // No pixels are compared in this loop, which only runs both paths over each shape; the fourth
    // shape has its pixels counted below.
    for (const auto& shape : shapes) {
        frame.Clear(kBlank);
        Raster::DrawQuad(frame, shape, {});
        DrawAsTriangles(frame, shape, {});
    }
    frame.Clear(kBlank);
    Raster::DrawQuad(frame, shapes[3], {});
    EXPECT_EQ(Touched(frame).size(), 8u * 5u);  // x 8..15, y 4..8
    Raster::DrawText(frame, "Hello", Rect(-20, -3, 60, 10), 30, TextAnchor::MiddleCenter, Color::white());
    Raster::DrawPolyline(frame, std::vector<Vector2>{{-50, -50}, {70, 30}, {8, 4e8f}}, std::vector<float>{9},
                         std::vector<Color>{Color::white()});
}

TEST(RasterTest, ClipRectangleLimitsDrawing) {
    FrameBuffer frame(10, 10, kBlank);
    RasterState state;
    state.clip = Rect(2, 3, 4, 2);
    // The diamond reaches 6 from (5, 5), and the farthest centre in the clip, (2.5, 3.5), is at
    // 2.5 + 1.5 = 4, so the clip alone decides the result. This tests clipping on a turned shape,
    // and the FillRect below on an upright one.
    Raster::DrawQuad(frame, Quad({-1, 5}, {5, 11}, {11, 5}, {5, -1}), state);
    PixelSet expected;
    for (int y = 3; y < 5; ++y)
        for (int x = 2; x < 6; ++x) expected.insert({x, y});
    EXPECT_EQ(Touched(frame), expected);
    Raster::FillRect(frame, Rect(0, 0, 10, 10), Color::red(), Rect(0, 0, 1, 1));
    EXPECT_EQ(frame.GetPixel(0, 0), Color32(255, 0, 0, 255));
    EXPECT_EQ(frame.GetPixel(1, 0), kBlank);
}

TEST(RasterTest, VertexColoursInterpolate) {
    FrameBuffer frame(11, 1, kBlank);
    std::array<RasterVertex, 4> q = Box(Rect(0, 0, 11, 1));
    q[0].color = q[1].color = Color::black();
    q[2].color = q[3].color = Color::white();
    Raster::DrawQuad(frame, q, {});
    // Colours are taken at pixel centres, so the ends fall short of pure black and white: 0.5 / 11
    // * 255 = 11.6, 5.5 / 11 * 255 = 127.5 and 10.5 / 11 * 255 = 243.4.
    EXPECT_NEAR(frame.GetPixel(0, 0).r, 12, 1);
    EXPECT_NEAR(frame.GetPixel(5, 0).r, 128, 1);
    EXPECT_NEAR(frame.GetPixel(10, 0).r, 243, 1);
}

TEST(RasterTest, DrawTrianglesSkipsIndicesOutsideTheVertices) {
    Debug::ClearRecord();
    FrameBuffer frame(4, 4, kBlank);
    std::vector<RasterVertex> v(4);
    v[1].position = {0, 4};
    v[2].position = {4, 4};
    v[3].position = {4, 0};
    // The first triple is valid, the second names vertex 9 of 4 and the third vertex -1. A bad
    // triple drops its own triangle and leaves the others to be drawn.
    Raster::DrawTriangles(frame, v, std::vector<int>{0, 1, 2, 0, 2, 9, 0, -1, 3}, {});
    EXPECT_TRUE(Debug::Contains("skipped 2 triangles"));
    // The upper-left half; pixel centres on the diagonal belong to the (skipped) lower-right triangle.
    EXPECT_EQ(Touched(frame).size(), 6u);
}

TEST(RasterTest, TextDrawsInsideItsMeasuredBox) {
    struct Case {
        TextAnchor anchor;
        float fontSize;
        const char* text;
    };
    const Case cases[] = {{TextAnchor::UpperLeft, 10, "Hello, World!"},
                          {TextAnchor::MiddleCenter, 20, "Two\nlines jg"},
                          {TextAnchor::LowerRight, 14, "Quiz: 7/10"},
                          {TextAnchor::MiddleLeft, 25, "|"}};
    const Rect box(10, 20, 200, 80);
    for (const Case& c : cases) {
        // The frame leaves at least 10 pixels round the box, so text that strays out of it still
        // leaves ink to be found.
        FrameBuffer frame(240, 120, kBlank);
        Raster::DrawText(frame, c.text, box, c.fontSize, c.anchor, Color::white());
        Vector2 size = BitmapFont::Measure(c.text, c.fontSize);
        // Relies on the anchors being numbered from 0 row by row, upper to lower and left to
        // right. LowerRight then gives column 2 and row 2, so its text starts at x = 210 - size.x
        // and y = 20.
        int column = static_cast<int>(c.anchor) % 3, row = static_cast<int>(c.anchor) / 3;
        float x = column == 0 ? box.x : column == 1 ? box.center().x - size.x / 2 : box.xMax() - size.x;
        float y = row == 0 ? box.yMax() - size.y : row == 1 ? box.center().y - size.y / 2 : box.y;
        PixelSet ink = Touched(frame);
        // Without ink the loop below would check nothing and pass.
        ASSERT_FALSE(ink.empty()) << c.text;
        for (auto [px, py] : ink) {
            EXPECT_GE(px, std::floor(x) - 1) << c.text;
            EXPECT_LE(px, std::ceil(x + size.x) + 1) << c.text;
            EXPECT_GE(py, std::floor(y) - 1) << c.text;
            EXPECT_LE(py, std::ceil(y + size.y) + 1) << c.text;
        }
    }
}

TEST(RasterTest, TextAtNativeSizeCopiesTheGlyphs) {
    FrameBuffer frame(12, 9, kBlank);
    Raster::DrawText(frame, "Ab", Rect(0, 0, 12, 9), 10, TextAnchor::LowerLeft, Color::red());
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 11; ++x) {
            char c = x < 6 ? 'A' : 'b';
            // At this size each glyph takes a 6 x 9 cell, so x = 7 is column 1 of 'b'. GlyphPixel
            // counts rows from the top and the frame from the bottom, hence 8 - y.
            bool ink = BitmapFont::Default().GlyphPixel(c, x % 6, 8 - y);
            EXPECT_EQ(frame.GetPixel(x, y) == Color32(255, 0, 0, 255), ink) << c << " " << x << "," << y;
        }
}

TEST(RasterTest, PolylineCoversItsWidthAndJoinsWithoutOverlap) {
    FrameBuffer frame(30, 30, Color32(0, 0, 0, 255));
    Raster::DrawPolyline(frame, std::vector<Vector2>{{2, 10}, {20, 10}}, std::vector<float>{4},
                         std::vector<Color>{Color::white()});
    // Touched is no use here, as the opaque black frame differs from kBlank in every pixel. The
    // line is 4 wide around y = 10 and so covers rows 8 to 11, and its ends stop flat at x = 2 and
    // x = 20.
    PixelSet lit;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x)
            if (frame.GetPixel(x, y).r) lit.insert({x, y});
    PixelSet expected;
    for (int y = 8; y < 12; ++y)
        for (int x = 2; x < 20; ++x) expected.insert({x, y});
    EXPECT_EQ(lit, expected);

    // Half-transparent lines: a pixel drawn twice at a join would read 191.
    const std::vector<Vector2> zigzag = {{2, 4}, {8, 26}, {14, 4}, {20, 26}, {26, 4}};
    const std::vector<Vector2> ring = {{4, 4}, {26, 6}, {20, 24}, {6, 20}};
    for (const auto& [points, loop] : {std::pair{zigzag, false}, std::pair{ring, true}}) {
        frame.Clear(Color32(0, 0, 0, 255));
        Raster::DrawPolyline(frame, points, std::vector<float>{3}, std::vector<Color>{Color(1, 1, 1, 0.5f)}, loop);
        int half = 0;
        for (const Color32& p : frame.pixels()) {
            EXPECT_TRUE(p.r == 0 || p.r == 128) << int(p.r);
            half += p.r == 128;
        }
        // Catches lines that hardly draw at all, which the check above would let through: the ring
        // is about 72 long and 3 wide, some 215 pixels.
        EXPECT_GT(half, 150);
    }
}

TEST(RasterTest, PolylineWithMismatchedWidthsUsesTheFirst) {
    Debug::ClearRecord();
    FrameBuffer frame(10, 10, Color32(0, 0, 0, 255));
    Raster::DrawPolyline(frame, std::vector<Vector2>{{0, 5}, {5, 5}, {10, 5}}, std::vector<float>{2, 2},
                         std::vector<Color>{Color::white(), Color::red(), Color::blue()});
    EXPECT_TRUE(Debug::Contains("2 widths for 3 points"));
    // The pixel's centre is at x = 5.5, a tenth of the way from red to blue, so red is about 0.9 *
    // 255 = 230.
    EXPECT_GT(frame.GetPixel(5, 4).r, 200);                     // next to the red middle point
    EXPECT_GT(frame.GetPixel(8, 5).b, frame.GetPixel(8, 5).g);  // colours blend along the line
}

namespace {

// The top byte chooses alpha: below 64 gives 0, 64 to 159 gives 255, and from 160 on the byte
// itself is used, so 100 becomes 255 and 200 stays 200. Equal seeds give equal texels.
std::vector<Color32> Noise(size_t count, uint32_t seed) {
    std::mt19937 random(seed);
    std::vector<Color32> pixels(count);
    for (Color32& p : pixels) {
        const uint32_t v = random();
        // Alphas of 0, 255 and between, as sprites have.
        const uint8_t alpha = (v >> 24) < 64 ? 0 : (v >> 24) < 160 ? 255 : static_cast<uint8_t>(v >> 24);
        p = Color32(static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16), alpha);
    }
    return pixels;
}

// Texels of sprite-like noise, of that noise made opaque, or of it with the upper rows cleared.
enum class Art { Noise, Opaque, ClearTop };

std::vector<Color32> ArtTexels(Art art, int w, int h, uint32_t seed) {
    std::vector<Color32> texels = Noise(static_cast<size_t>(w * h), seed);
    for (int i = 0; i < w * h; ++i) {
        if (art == Art::Opaque) texels[i].a = 255;
        // Rows count from the bottom, so for 16 x 10 this clears rows 5 to 9, from texel 80 on.
        // Only alpha changes; the colours stay and would show if a draw ignored alpha.
        if (art == Art::ClearTop && i / w >= h / 2) texels[i].a = 0;
    }
    return texels;
}

// One way of drawing a texture: quad is where it lands in the frame, uv the part of the texture
// spread over it, and an empty clip means no mask.
struct KeptCase {
    const char* name;
    Art art;
    Rect quad, uv;
    TextureWrapMode wrap;
    Color color;
    std::optional<Rect> clip;
};

std::array<RasterVertex, 4> Mapped(Rect r, Rect uv, Color color) {
    return {RasterVertex{{r.xMin(), r.yMin()}, {uv.xMin(), uv.yMin()}, color},
            RasterVertex{{r.xMin(), r.yMax()}, {uv.xMin(), uv.yMax()}, color},
            RasterVertex{{r.xMax(), r.yMax()}, {uv.xMax(), uv.yMax()}, color},
            RasterVertex{{r.xMax(), r.yMin()}, {uv.xMax(), uv.yMin()}, color}};
}

}  // namespace

// Art drawn with its samples kept, or with those kept already, gives, frame after frame, the pixels of
// drawing it afresh, also after the texture changes.
TEST(RasterTest, ArtKeptBetweenFramesDrawsTheSamePixels) {
    const Rect all(0, 0, 1, 1);
    const Color white = Color::white(), seeThrough(0.8f, 0.5f, 1.0f, 0.6f);
    const KeptCase cases[] = {
        {"FrameFilling", Art::Noise, Rect(0, 0, 64, 40), all, TextureWrapMode::Clamp, white, std::nullopt},
        {"PastTheEdgesRepeating", Art::Noise, Rect(-7.3f, -5.5f, 90, 60), Rect(-0.5f, -0.25f, 2.2f, 1.6f),
         TextureWrapMode::Repeat, white, std::nullopt},
        {"MirroredAndTinted", Art::Noise, Rect(3.25f, 2.5f, 50, 30.5f), Rect(1, 0, -1, 1), TextureWrapMode::Clamp,
         seeThrough, std::nullopt},
        {"OpaqueMasked", Art::Opaque, Rect(0, 0, 64, 40), all, TextureWrapMode::Clamp, white, Rect(10, 5.5f, 30, 20)},
        {"OpaqueTinted", Art::Opaque, Rect(0, 0, 64, 40), all, TextureWrapMode::Clamp, seeThrough, std::nullopt},
        {"ClearRowsMasked", Art::ClearTop, Rect(0, 0, 64, 40), all, TextureWrapMode::Clamp, white, Rect(0, 10, 64, 30)},
        {"MaskedToOneColumn", Art::Noise, Rect(0, 0, 64, 40), all, TextureWrapMode::Clamp, white,
         Rect(20, 0, 1.2f, 40)},
        {"Minified", Art::Noise, Rect(5, 5, 9, 6), all, TextureWrapMode::Clamp, white, std::nullopt},
        {"MinifiedMaskedToAFewColumns", Art::Noise, Rect(0, 0, 9, 40), Rect(0, 0, 1, 0.5f), TextureWrapMode::Repeat,
         white, Rect(2, 0, 6, 40)},
    };
    for (const KeptCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto tex = Texture2D::Create(16, 10);
        tex->SetWrapMode(c.wrap);
        tex->SetPixels32(ArtTexels(c.art, 16, 10, 1));
        tex->Apply();
        FrameBuffer base(64, 40);
        // A noisy background makes the result depend on what lies under each see-through pixel, so
        // a wrong blend shows.
        for (int y = 0; y < 40; ++y) std::ranges::copy(Noise(64, 100 + y), base.row(y));
        SampleCache cache;
        RasterState direct, kept;
        direct.texture = kept.texture = tex.get();
        direct.clip = kept.clip = c.clip;
        kept.samples = &cache;
        RasterState keptOnly = kept;  // draws with what is kept and keeps nothing more
        keptOnly.keepNewSamples = false;
        const auto quad = Mapped(c.quad, c.uv, c.color);
        for (int frame = 0; frame < 5; ++frame) {
            // The change comes once samples can have been kept, so drawing with the old ones would
            // show in this frame's pixels.
            if (frame == 3) {
                tex->SetPixels32(ArtTexels(c.art, 16, 10, 2));
                tex->Apply();
            }
            cache.NextFrame();
            FrameBuffer expected = base, drawn = base, drawnFromKept = base;
            Raster::DrawQuad(expected, quad, direct);
            // Runs before the draw that keeps samples: in frame 1 it still finds none and draws
            // afresh, and in frame 2 it can use those kept in frame 1.
            Raster::DrawQuad(drawnFromKept, quad, keptOnly);
            Raster::DrawQuad(drawn, quad, kept);
            EXPECT_EQ(drawn.pixels(), expected.pixels()) << "frame " << frame;
            EXPECT_EQ(drawnFromKept.pixels(), expected.pixels()) << "frame " << frame;
            // Equal pixels would also come from keeping nothing, so this makes sure that the
            // second frame did keep something.
            if (frame == 1) {
                EXPECT_GT(cache.bytes(), 0u);
            }
        }
    }
}

// Only the pixels that an opaque shape paints whatever lies under it count as covered.
TEST(RasterTest, OpaqueAreaIsWhatAnOpaqueUnrotatedQuadCovers) {
    auto opaque = Uploaded(2, 2, std::vector<Color32>(4, Color32(10, 20, 30, 255)), FilterMode::Bilinear);
    auto holed = Uploaded(2, 2, {{1, 1, 1, 255}, {1, 1, 1, 255}, {1, 1, 1, 254}, {1, 1, 1, 255}}, FilterMode::Point);
    const std::array<RasterVertex, 4> box = Box(Rect(-0.5f, 1.5f, 10, 4.2f));
    // The upper bounds lie one past the last pixel. OpaqueArea isn't given a frame, so the area
    // may begin at a negative column.
    const PixelBox covered{-1, 1, 9, 6};  // pixel centres inside: columns -1 to 8, rows 1 to 5
    struct Case {
        const char* name;
        std::array<RasterVertex, 4> quad;
        const Texture2D* texture;
        Color tint;
        std::optional<Rect> clip;
        PixelBox expected;
    };
    // The clip spans columns 2 to 4 and more rows than the quad, so it cuts x to 2 and 5 and
    // leaves y alone. The faint cases come close to opaque, as 0.998 * 255 = 254.49, but must
    // still give an empty area.
    const Case cases[] = {
        {"Untextured", box, nullptr, Color::white(), std::nullopt, covered},
        {"OpaqueTextureTinted", box, opaque.get(), Color(0.2f, 0.5f, 1, 1), std::nullopt, covered},
        {"Clipped", box, opaque.get(), Color::white(), Rect(2, 0, 3, 100), {2, 1, 5, 6}},
        {"FaintTint", box, nullptr, Color(1, 1, 1, 0.998f), std::nullopt, {}},
        {"FaintColour",
         Box(Rect(-0.5f, 1.5f, 10, 4.2f), Color(1, 1, 1, 0.99f)),
         nullptr,
         Color::white(),
         std::nullopt,
         {}},
        {"OneSeeThroughTexel", box, holed.get(), Color::white(), std::nullopt, {}},
        {"Turned", Quad({5, 0}, {0, 5}, {5, 10}, {10, 5}), nullptr, Color::white(), std::nullopt, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RasterState state;
        state.texture = c.texture;
        state.tint = c.tint;
        state.clip = c.clip;
        const PixelBox area = Raster::OpaqueArea(c.quad, state);
        EXPECT_EQ(area.empty(), c.expected.empty());
        // An empty area is judged by empty() alone; its bounds are not compared.
        if (!c.expected.empty()) {
            EXPECT_EQ(area.x0, c.expected.x0);
            EXPECT_EQ(area.y0, c.expected.y0);
            EXPECT_EQ(area.x1, c.expected.x1);
            EXPECT_EQ(area.y1, c.expected.y1);
        }
    }
}
