/*
 * Checks that a recorded list of shapes gives, pixel for pixel, the picture of drawing the same
 * shapes directly in the same order. The tests compare whole frames while varying what must not
 * matter: the number of threads, shapes hidden under opaque ones, and content kept from earlier
 * calls. Shapes that cannot be drawn or would change nothing are expected to be dropped at
 * recording time. The later tests reuse one list over several calls, since only then can kept
 * content go stale.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/platform/Debug.h"
#include "engine/render/software/DrawList.h"
#include "tests/support/CaseNames.h"

using namespace engine;

namespace {

// Gives the corners of a square of side 2 * half, turned counterclockwise about its centre. The
// order is lower left, upper left, upper right, lower right before turning, and the texture
// coordinates follow the corners, so the picture turns with the square. At 0 degrees c is half and
// s is 0, which puts the first corner at centre - (half, half).
std::array<RasterVertex, 4> Turned(Vector2 centre, float half, float degrees, Color color) {
    float c = std::cos(degrees * Mathf::Deg2Rad) * half, s = std::sin(degrees * Mathf::Deg2Rad) * half;
    return {RasterVertex{centre + Vector2{-c + s, -s - c}, {0, 0}, color},
            RasterVertex{centre + Vector2{-c - s, -s + c}, {0, 1}, color},
            RasterVertex{centre + Vector2{c - s, s + c}, {1, 1}, color},
            RasterVertex{centre + Vector2{c + s, s - c}, {1, 0}, color}};
}

}  // namespace

TEST(DrawListTest, ThePictureDoesNotDependOnTheThreadCount) {
    auto tex = Texture2D::Create(4, 4);
    std::vector<Color32> texels(16);
    // Alphas run from 40 to 235, so no texel is opaque or fully clear and the result depends on
    // the order of blending.
    for (int i = 0; i < 16; ++i)
        texels[i] = Color32(static_cast<uint8_t>(i * 16), 90, 200, static_cast<uint8_t>(40 + i * 13));
    tex->SetPixels32(texels);
    tex->Apply();

    DrawList list;
    RasterState textured;
    textured.texture = tex.get();
    // Centres lie about 11 px apart while the squares are at least 28 px wide, so neighbours
    // overlap and a band that blended them in another order would differ.
    for (int i = 0; i < 30; ++i)
        list.AddQuad(Turned({20.0f + i * 9, 15.0f + i * 7}, 14 + i % 5, i * 17.0f, Color(1, 1, 1, 0.7f)), textured);
    RasterState clipped;
    clipped.clip = Rect(10, 50, 200, 60);
    list.AddQuad(Turned({100, 80}, 60, 10, Color(0, 1, 0, 0.5f)), clipped);
    list.AddText("Band edges\nmust not show", Rect(0, 100, 300, 100), 23, TextAnchor::MiddleCenter, Color::red());
    list.AddPolyline(std::vector<Vector2>{{5, 5}, {250, 190}, {280, 20}}, std::vector<float>{7},
                     std::vector<Color>{Color::blue(), Color::white(), Color(1, 1, 0, 0.5f)});

    // The copies are taken before anything is drawn, so all three frames start alike.
    FrameBuffer one(300, 200, Color32(30, 50, 70, 255)), many = one, odd = one;
    list.Execute(one, 1);
    list.Execute(many, 16);
    list.Execute(odd, 3);
    EXPECT_EQ(one.pixels(), many.pixels());
    EXPECT_EQ(one.pixels(), odd.pixels());
    // Fewer rows than threads and bands.
    FrameBuffer shortOne(300, 3, Color32(30, 50, 70, 255)), shortMany = shortOne;
    list.Execute(shortOne, 1);
    list.Execute(shortMany, 16);
    EXPECT_EQ(shortOne.pixels(), shortMany.pixels());

    // The same shapes drawn directly give the same picture.
    FrameBuffer direct(300, 200, Color32(30, 50, 70, 255));
    // Must repeat the recorded shapes exactly, in the same order and with the same arguments, or
    // the comparison below means nothing.
    for (int i = 0; i < 30; ++i)
        Raster::DrawQuad(direct, Turned({20.0f + i * 9, 15.0f + i * 7}, 14 + i % 5, i * 17.0f, Color(1, 1, 1, 0.7f)),
                         textured);
    Raster::DrawQuad(direct, Turned({100, 80}, 60, 10, Color(0, 1, 0, 0.5f)), clipped);
    Raster::DrawText(direct, "Band edges\nmust not show", Rect(0, 100, 300, 100), 23, TextAnchor::MiddleCenter,
                     Color::red());
    Raster::DrawPolyline(direct, std::vector<Vector2>{{5, 5}, {250, 190}, {280, 20}}, std::vector<float>{7},
                         std::vector<Color>{Color::blue(), Color::white(), Color(1, 1, 0, 0.5f)});
    EXPECT_EQ(one.pixels(), direct.pixels());
}

TEST(DrawListTest, BadTriangleIndicesAreLoggedWhenRecorded) {
    Debug::ClearRecord();
    DrawList list;
    std::vector<RasterVertex> v(3);
    v[1].position = {0, 5};
    v[2].position = {5, 5};
    // Three vertices allow indices 0 to 2, so the second triangle is dropped for its index 3 while
    // the first, from the same call, is kept.
    list.AddTriangles(v, std::vector<int>{0, 1, 2, 0, 1, 3}, {});
    EXPECT_TRUE(Debug::Contains("left out 1 triangles"));
    list.AddTriangles(v, std::vector<int>{0, 1, 7}, {});
    EXPECT_EQ(list.size(), 1u);  // nothing left of the second call
    FrameBuffer frame(6, 6, Color32(0, 0, 0, 0));
    list.Execute(frame);
    // Pixel (0, 4) lies inside the triangle (0, 0), (0, 5), (5, 5). The vertices were given no
    // colour, so white also shows that untinted is the default.
    EXPECT_EQ(frame.GetPixel(0, 4), Color32(255, 255, 255, 255));
}

TEST(DrawListTest, ShapesThatBlendNothingAreNotRecorded) {
    auto tex = Texture2D::Create(2, 2);
    tex->SetPixels32(std::vector<Color32>(4, Color32(200, 10, 10, 255)));
    tex->Apply();
    RasterState plain, textured, faded;
    textured.texture = tex.get();
    faded.texture = tex.get();
    // Here the vertices are opaque white and the tint alone takes the alpha to zero.
    faded.tint = Color(1, 1, 1, 0);
    // An alpha of 0.01 is about 2.5 of 255, which does not fall to zero in eight bits, so faint
    // marks the lower limit of what must be recorded.
    const Color clear(1, 1, 1, 0), faint(1, 1, 1, 0.01f);
    const std::vector<RasterVertex> triangle{{{0, 0}, {}, clear}, {{50, 0}, {}, clear}, {{0, 50}, {}, clear}};

    DrawList list;
    list.AddQuad(Turned({32, 32}, 40, 0, clear), plain);     // a full-screen click blocker
    list.AddQuad(Turned({32, 32}, 40, 0, clear), textured);  // its colour hides the texture
    list.AddQuad(Turned({32, 32}, 40, 15, Color::white()), faded);
    list.AddTriangles(triangle, std::vector<int>{0, 1, 2}, plain);
    EXPECT_TRUE(list.empty());
    FrameBuffer frame(64, 64, Color32(30, 50, 70, 255));
    const FrameBuffer before = frame;
    list.Execute(frame, 1);
    EXPECT_EQ(frame.pixels(), before.pixels());

    // The faintest colour still shows.
    list.AddQuad(Turned({32, 32}, 40, 0, faint), plain);
    // The same texture was skipped above with a clear colour; at half alpha it has to be recorded,
    // which rules out a decision based on the state alone.
    list.AddQuad(Turned({32, 32}, 40, 0, Color(1, 1, 1, 0.5f)), textured);
    EXPECT_EQ(list.size(), 2u);
    list.Execute(frame, 1);
    EXPECT_NE(frame.pixels(), before.pixels());
}

// A scene as the renderer records it: the camera's clear, an opaque background shown four times its
// size, an opaque strip over the lower rows, art that lets one texel through and turned sprites. Shapes
// under an opaque cover are left out and the background's samples are kept, frame after frame and on
// any number of threads, with the picture of drawing every shape afresh.
TEST(DrawListTest, CoveredShapesAndKeptArtLeaveThePictureAsDrawnAfresh) {
    auto texture = [](int w, int h, uint8_t holeAlpha) {
        auto tex = Texture2D::Create(w, h);
        std::vector<Color32> texels(static_cast<size_t>(w * h));
        for (size_t i = 0; i < texels.size(); ++i)
            texels[i] = Color32(static_cast<uint8_t>(i * 37), static_cast<uint8_t>(i * 11), 90, 255);
        // For the 30 by 20 texture this is index 303, column 3 of row 10. Stretched over 200 px
        // each row is 10 px high, so the hole shows at y 100 to 110, within the clip's 60 to 150.
        // The background passes 255 and stays opaque.
        texels[texels.size() / 2 + 3].a = holeAlpha;  // in a row that the clip shows
        tex->SetPixels32(texels);
        tex->Apply();
        return tex;
    };
    auto background = texture(75, 50, 255), leaky = texture(30, 20, 128);
    auto frameQuad = [](Rect r, Color color) {
        return std::array<RasterVertex, 4>{
            RasterVertex{{r.xMin(), r.yMin()}, {0, 0}, color}, RasterVertex{{r.xMin(), r.yMax()}, {0, 1}, color},
            RasterVertex{{r.xMax(), r.yMax()}, {1, 1}, color}, RasterVertex{{r.xMax(), r.yMin()}, {1, 0}, color}};
    };
    const Rect screen(0, 0, 300, 200);
    RasterState plain, art, leak;
    art.texture = background.get();
    leak.texture = leaky.get();
    leak.clip = Rect(0, 60, 300, 90);
    struct Shape {
        std::array<RasterVertex, 4> quad;
        RasterState state;
    };
    // The order is the point: the second shape hides the first completely, the third hides part of
    // the second, and the fourth looks opaque but for one texel, so it must not count as a cover.
    // The strip ends at 70.5, inside a pixel row instead of between two.
    std::vector<Shape> shapes{
        {frameQuad(screen, Color(0.1f, 0.2f, 0.3f, 1)), plain},
        {frameQuad(screen, Color::white()), art},
        {frameQuad(Rect(0, 0, 300, 70.5f), Color(0.9f, 0.1f, 0.1f, 1)), plain},
        {frameQuad(screen, Color::white()), leak},
    };
    // Centres climb from (0, 0) to (275, 187), so the first and last sprites fall wholly outside
    // the clip and others are cut by it.
    for (int i = 0; i < 12; ++i)
        shapes.push_back({Turned({25.0f * i, 17.0f * i}, 20, i * 25.0f, Color(1, 1, 1, 0.8f)), leak});

    DrawList list;
    for (const Shape& s : shapes) list.AddQuad(s.quad, s.state);
    FrameBuffer expected(300, 200, Color32(0, 0, 0, 255));
    for (const Shape& s : shapes) Raster::DrawQuad(expected, s.quad, s.state);
    // One list serves all four passes, so the later ones can use what the first kept, and the
    // thread count changes in between.
    for (int threads : {1, 16, 3, 1}) {
        FrameBuffer frame(300, 200, Color32(0, 0, 0, 255));
        list.Execute(frame, threads);
        EXPECT_EQ(frame.pixels(), expected.pixels()) << threads << " threads";
    }
}

namespace {

// A screen as a camera records it on each call: an opaque background shown magnified, a sprite that
// lets the background through, a line and a small opaque strip, with whatever a case changes in between.
// Each call draws on a frame filled anew with a colour of its own, which only shows where nothing opaque
// covers it.
struct KeptScene {
    // Both textures are owned here and must outlive the lists, because the recorded states hold
    // plain pointers to them.
    std::shared_ptr<Texture2D> background = Texture2D::Create(60, 40), sprite = Texture2D::Create(8, 8);
    Vector2 spriteAt{120, 90};
    Color tint = Color::white();
    std::optional<Rect> clip;
    float lineEnd = 250;
    bool strip = true, topping = false;
    // Narrower than the 320 px background, which therefore still covers the frame when a case
    // widens it to 320.
    int width = 300;

    KeptScene() {
        Fill(*background, 255, 0);
        Fill(*sprite, 150, 40);
    }
    // Repaints the texture in place: the object and its address stay the same, so only its
    // contents tell a list that kept pixels are out of date. The shift alters red alone, wrapping
    // at 256.
    static void Fill(Texture2D& tex, uint8_t alpha, uint8_t shift) {
        std::vector<Color32> texels(static_cast<size_t>(tex.width() * tex.height()));
        for (size_t i = 0; i < texels.size(); ++i)
            texels[i] = Color32(static_cast<uint8_t>(i * 37 + shift), static_cast<uint8_t>(i * 11), 90, alpha);
        tex.SetPixels32(texels);
        tex.Apply();
    }
    static std::array<RasterVertex, 4> Box(Rect r, Color color = Color::white()) {
        return {RasterVertex{{r.xMin(), r.yMin()}, {0, 0}, color}, RasterVertex{{r.xMin(), r.yMax()}, {0, 1}, color},
                RasterVertex{{r.xMax(), r.yMax()}, {1, 1}, color}, RasterVertex{{r.xMax(), r.yMin()}, {1, 0}, color}};
    }
    // Each shape once, to the list or straight to a frame; `cleared` starts with the camera's clear.
    template <class Quad, class Line>
    void Draw(bool cleared, Quad quad, Line line) const {
        // The local sprite state hides the texture member of that name, hence this-> below.
        RasterState art, sprite, plain;
        art.texture = background.get();
        sprite.texture = this->sprite.get();
        sprite.tint = tint;
        sprite.clip = clip;
        if (cleared) quad(Box(Rect(0, 0, 320, 200), Color(0.2f, 0.2f, 0.2f, 1)), plain);
        quad(Box(Rect(0, 0, 320, 200)), art);
        if (strip) quad(Box(Rect(20, 20, 60, 15)), plain);
        quad(Box(Rect(spriteAt.x, spriteAt.y, 80, 60)), sprite);
        line(std::vector<Vector2>{{5, 5}, {lineEnd, 190}});
        if (topping) quad(Box(Rect(150, 120, 30, 30), Color::red()), plain);
    }
    // Green rises by 40 per call, up to 200 at call 5, so pixels wrongly carried over from an
    // earlier call differ wherever the fill shows through.
    FrameBuffer Frame(int call) const {
        return FrameBuffer(width, 200, Color32(30, static_cast<uint8_t>(call * 40), 70, 255));
    }
    // Clears and refills the same list instead of making a new one, so that anything it keeps
    // between calls is put to the test.
    void Record(DrawList& list, bool cleared) const {
        list.Clear();
        Draw(
            cleared, [&](const auto& q, const RasterState& s) { list.AddQuad(q, s); },
            [&](const std::vector<Vector2>& points) {
                list.AddPolyline(points, std::vector<float>{5}, std::vector<Color>{Color(0, 0, 1, 0.5f)});
            });
    }
    FrameBuffer Drawn(DrawList& list, int call) const {
        Record(list, false);
        FrameBuffer frame = Frame(call);
        list.Execute(frame, 2);
        return frame;
    }
    // The reference picture: it goes through the same Draw as Record, so both sides get the same
    // shapes, but it keeps nothing between calls.
    FrameBuffer DrawnAfresh(int call, bool cleared = false) const {
        FrameBuffer frame = Frame(call);
        Draw(
            cleared, [&](const auto& q, const RasterState& s) { Raster::DrawQuad(frame, q, s); },
            [&](const std::vector<Vector2>& points) {
                Raster::DrawPolyline(frame, points, std::vector<float>{5}, std::vector<Color>{Color(0, 0, 1, 0.5f)});
            });
        return frame;
    }
};

struct KeptChange {
    const char* name;
    std::function<void(KeptScene&)> change;
};
// GoogleTest finds this by argument lookup and prints the case's name instead of the raw bytes of
// the struct.
void PrintTo(const KeptChange& c, std::ostream* out) { *out << c.name; }

class KeptBandsTest : public ::testing::TestWithParam<KeptChange> {};

// Bands under an opaque cover are kept from call to call; whatever changes, the picture is the one
// drawn afresh.
TEST_P(KeptBandsTest, ThePictureIsTheOneDrawnAfresh) {
    KeptScene scene;
    DrawList list;
    // Calls 0 to 2 repeat one scene so that content can be kept, call 3 brings the change, and
    // calls 4 and 5 repeat the changed scene.
    for (int call = 0; call < 6; ++call) {
        if (call == 3) GetParam().change(scene);
        EXPECT_EQ(scene.Drawn(list, call).pixels(), scene.DrawnAfresh(call).pixels()) << "call " << call;
    }
}

// As the renderer draws: on one frame kept from call to call, with band marks, the camera's list and on
// every other call a box from the overlay's list over some of its bands.
TEST_P(KeptBandsTest, OnAMarkedFrameThePictureIsTheOneDrawnAfresh) {
    KeptScene scene;
    DrawList camera, overlay;
    DrawList::BandMarks marks;
    FrameBuffer shown;
    const std::array<RasterVertex, 4> box = KeptScene::Box(Rect(0, 40, 320, 60), Color(1, 1, 1, 0.5f));
    for (int call = 0; call < 6; ++call) {
        if (call == 3) GetParam().change(scene);
        // Marks describe the pixels of one particular frame, so they are cleared together with its
        // replacement.
        if (shown.width() != scene.width) {
            shown = scene.Frame(call);
            marks.Clear();
        }
        // The frame is not refilled between calls, so the recorded clear has to cover what the
        // last call left, above all once the background lets it through.
        scene.Record(camera, true);
        camera.Execute(shown, 2, &marks);
        FrameBuffer expected = scene.DrawnAfresh(call, true);
        overlay.Clear();
        if (call % 2 == 1) {
            overlay.AddQuad(box, {});
            Raster::DrawQuad(expected, box, {});
        }
        // Runs even when the overlay is empty. On even calls after the first, the box from the
        // call before must be gone from y 40 to 100, although the camera's own shapes may not have
        // changed.
        overlay.Execute(shown, 2, &marks);
        EXPECT_EQ(shown.pixels(), expected.pixels()) << "call " << call;
    }
}

// Each case changes one input of the scene, and Nothing is the control in which kept content stays
// valid throughout.
INSTANTIATE_TEST_SUITE_P(
    Changes, KeptBandsTest,
    ::testing::Values(
        KeptChange{"Nothing", [](KeptScene&) {}},
        KeptChange{"SpriteMoved",
                   [](KeptScene& s) {
                       // The sprite goes from rows 90 to 150 down to rows 40 to 100, so both the
                       // rows it leaves and those it enters must be drawn anew.
                       s.spriteAt = {130, 40};
                   }},
        KeptChange{"SpriteRepainted", [](KeptScene& s) { KeptScene::Fill(*s.sprite, 150, 99); }},
        KeptChange{"SpriteFilteredAnotherWay", [](KeptScene& s) { s.sprite->SetFilterMode(FilterMode::Point); }},
        KeptChange{"SpriteWrappedAnotherWay", [](KeptScene& s) { s.sprite->SetWrapMode(TextureWrapMode::Clamp); }},
        KeptChange{"SpriteTinted", [](KeptScene& s) { s.tint = Color(1, 0.5f, 0.5f, 0.8f); }},
        KeptChange{"SpriteClipped", [](KeptScene& s) { s.clip = Rect(0, 100, 300, 30); }},
        KeptChange{"LineMoved", [](KeptScene& s) { s.lineEnd = 200; }},
        KeptChange{"ShapeLeftOut", [](KeptScene& s) { s.strip = false; }},
        KeptChange{"ShapeAddedOnTop", [](KeptScene& s) { s.topping = true; }},
        KeptChange{"BackgroundNoLongerOpaque", [](KeptScene& s) { KeptScene::Fill(*s.background, 128, 0); }},
        KeptChange{"FrameWider", [](KeptScene& s) { s.width = 320; }}),
    CaseName());

}  // namespace
