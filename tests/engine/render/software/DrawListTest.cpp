#include <gtest/gtest.h>

#include "engine/platform/Debug.h"
#include "engine/render/software/DrawList.h"

using namespace engine;

namespace {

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
    for (int i = 0; i < 16; ++i)
        texels[i] = Color32(static_cast<uint8_t>(i * 16), 90, 200, static_cast<uint8_t>(40 + i * 13));
    tex->SetPixels32(texels);
    tex->Apply();

    DrawList list;
    RasterState textured;
    textured.texture = tex.get();
    for (int i = 0; i < 30; ++i)
        list.AddQuad(Turned({20.0f + i * 9, 15.0f + i * 7}, 14 + i % 5, i * 17.0f, Color(1, 1, 1, 0.7f)), textured);
    RasterState clipped;
    clipped.clip = Rect(10, 50, 200, 60);
    list.AddQuad(Turned({100, 80}, 60, 10, Color(0, 1, 0, 0.5f)), clipped);
    list.AddText("Band edges\nmust not show", Rect(0, 100, 300, 100), 23, TextAnchor::MiddleCenter, Color::red());
    list.AddPolyline(std::vector<Vector2>{{5, 5}, {250, 190}, {280, 20}}, std::vector<float>{7},
                     std::vector<Color>{Color::blue(), Color::white(), Color(1, 1, 0, 0.5f)});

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
    list.AddTriangles(v, std::vector<int>{0, 1, 2, 0, 1, 3}, {});
    EXPECT_TRUE(Debug::Contains("left out 1 triangles"));
    list.AddTriangles(v, std::vector<int>{0, 1, 7}, {});
    EXPECT_EQ(list.size(), 1u);  // nothing left of the second call
    FrameBuffer frame(6, 6, Color32(0, 0, 0, 0));
    list.Execute(frame);
    EXPECT_EQ(frame.GetPixel(0, 4), Color32(255, 255, 255, 255));
}

TEST(DrawListTest, ShapesThatBlendNothingAreNotRecorded) {
    auto tex = Texture2D::Create(2, 2);
    tex->SetPixels32(std::vector<Color32>(4, Color32(200, 10, 10, 255)));
    tex->Apply();
    RasterState plain, textured, faded;
    textured.texture = tex.get();
    faded.texture = tex.get();
    faded.tint = Color(1, 1, 1, 0);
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
    list.AddQuad(Turned({32, 32}, 40, 0, Color(1, 1, 1, 0.5f)), textured);
    EXPECT_EQ(list.size(), 2u);
    list.Execute(frame, 1);
    EXPECT_NE(frame.pixels(), before.pixels());
}
