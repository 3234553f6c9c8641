/*
 * Checks the asset classes without rendering anything: the properties and copying of materials,
 * the geometry of sprites, and the validation and derived data of meshes. Each test builds its
 * objects directly and reads them back. Refused input must leave the object as it was and write a
 * log entry, which the tests count, so the fixture clears the log record first.
 */
#include <gtest/gtest.h>

#include "engine/platform/Debug.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"

using namespace engine;

namespace {
class AssetTest : public ::testing::Test {
protected:
    void SetUp() override { Debug::ClearRecord(); }
};
}  // namespace

TEST_F(AssetTest, MaterialPropertiesExistOnceSet) {
    Material m("Unlit/Texture");
    EXPECT_FALSE(m.HasProperty("_MainTex"));
    EXPECT_EQ(m.mainTexture(), nullptr);
    // The getters fall back to neutral values, white and a scale of one, while the property itself
    // still counts as absent.
    EXPECT_EQ(m.color(), Color::white());
    EXPECT_EQ(m.mainTextureScale(), Vector2::one());
    m.SetTexture("_MainTex", nullptr);  // declared without a texture, as scene data does
    EXPECT_TRUE(m.HasProperty("_MainTex"));
    m.SetFloat("_Cutoff", 0.5f);
    m.SetInt("_Mode", 3);
    m.SetVector("_Wind", {1, 2, 3, 4});
    EXPECT_TRUE(m.HasProperty("_Cutoff"));
    EXPECT_EQ(m.GetInt("_Mode"), 3);
    EXPECT_EQ(m.GetVector("_Wind"), (Vector4{1, 2, 3, 4}));
    EXPECT_FALSE(m.HasProperty("_MaskTex"));
}

TEST_F(AssetTest, MaterialCopyIsIndependentButSharesTextures) {
    auto tex = Texture2D::Create(2, 2);
    Material shared("Sprites/Default");
    shared.SetName("Cable");
    shared.SetMainTexture(tex);
    shared.SetColor(Color::red());
    // The copy has its own offset and colour, so changing them leaves the first material alone,
    // but both point to the same texture object.
    Material own = shared;
    own.SetMainTextureOffset({0, -0.75f});
    own.SetColor(Color::blue());
    EXPECT_EQ(shared.mainTextureOffset(), Vector2::zero());
    EXPECT_EQ(shared.color(), Color::red());
    // The main texture calls and the "_MainTex" name reach the same slot.
    EXPECT_EQ(own.GetTextureOffset("_MainTex"), Vector2(0, -0.75f));
    EXPECT_EQ(own.mainTexture(), shared.mainTexture());
    EXPECT_EQ(own.GetTexturePropertyNames(), std::vector<std::string>{"_MainTex"});
}

TEST_F(AssetTest, SpriteBoundsFollowPivotAndPixelsPerUnit) {
    auto tex = Texture2D::Create(256, 128);
    // No pivot or scale is given. The expected size shows 100 pixels per unit, 200 / 100 = 2 by
    // 100 / 100 = 1, with the pivot in the middle.
    auto centred = Sprite::Create(tex, Rect(0, 0, 200, 100));
    ASSERT_NE(centred, nullptr);
    EXPECT_EQ(centred->bounds().size(), Vector3(2, 1, 0));
    EXPECT_EQ(centred->bounds().center, Vector3(0, 0, 0));
    // At 50 pixels per unit the size is 4 by 2, and pivot (0, 0) puts the lower corner at the
    // origin. The top of the texture area is (28 + 100) / 128 = 1.
    auto corner = Sprite::Create(tex, Rect(56, 28, 200, 100), {0, 0}, 50);
    EXPECT_EQ(corner->bounds().min(), Vector3(0, 0, 0));
    EXPECT_EQ(corner->bounds().max(), Vector3(4, 2, 0));
    EXPECT_FLOAT_EQ(corner->uvRect().x, 56.0f / 256.0f);
    EXPECT_FLOAT_EQ(corner->uvRect().yMax(), 1.0f);
}

TEST_F(AssetTest, SpriteCreateRefusesBadInput) {
    auto tex = Texture2D::Create(64, 64);
    EXPECT_EQ(Sprite::Create(nullptr, Rect(0, 0, 1, 1)), nullptr);
    // 32 + 33 = 65 runs one pixel past the 64 pixel width. The next two cases are an empty
    // rectangle and a scale of zero, which would mean dividing by zero.
    EXPECT_EQ(Sprite::Create(tex, Rect(32, 0, 33, 64)), nullptr);
    EXPECT_EQ(Sprite::Create(tex, Rect(0, 0, 0, 64)), nullptr);
    EXPECT_EQ(Sprite::Create(tex, Rect(0, 0, 64, 64), {0.5f, 0.5f}, 0), nullptr);
    EXPECT_EQ(Debug::Count("Sprite.Create"), 4u);
}

TEST_F(AssetTest, MeshRefusesIndicesAndChannelsThatDoNotFit) {
    Mesh mesh;
    mesh.SetName("quad");
    ASSERT_TRUE(mesh.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}));
    ASSERT_TRUE(mesh.SetTriangles({0, 1, 2, 0, 2, 3}));
    // Four vertices allow indices 0 to 3, so 4 and -1 are out of range, and two indices do not
    // make a triangle. The six accepted earlier stay in place.
    EXPECT_FALSE(mesh.SetTriangles({0, 1, 4}));
    EXPECT_FALSE(mesh.SetTriangles({0, 1, -1}));
    EXPECT_FALSE(mesh.SetTriangles({0, 1}));
    EXPECT_EQ(mesh.triangles().size(), 6u);
    EXPECT_FALSE(mesh.SetUV({{0, 0}, {0, 1}}));
    EXPECT_FALSE(mesh.SetVertices({{0, 0, 0}, {1, 1, 0}}));  // triangles use index 3
    EXPECT_EQ(mesh.vertexCount(), 4);
    // Three refused triangle lists, one UV list of the wrong length and one vertex list that is
    // too short.
    EXPECT_EQ(Debug::Count("mesh 'quad'"), 5u);

    ASSERT_TRUE(mesh.SetUV({{0, 0}, {0, 1}, {1, 1}, {1, 0}}));
    uint64_t before = mesh.version();
    ASSERT_TRUE(mesh.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {2, 2, 0}}));
    EXPECT_EQ(mesh.uv().size(), 5u);  // channels follow the vertex count
    EXPECT_GT(mesh.version(), before);
    // Triangles go together with the vertices, so no index is left pointing at nothing.
    mesh.Clear();
    EXPECT_EQ(mesh.vertexCount(), 0);
    EXPECT_TRUE(mesh.triangles().empty());
}

TEST_F(AssetTest, MeshNormalsFaceTheCameraAndBoundsEncloseTheVertices) {
    Mesh mesh;
    mesh.SetVertices({{-1, -2, 0}, {-1, 2, 0}, {3, 2, 0}, {3, -2, 0}, {9, 9, 9}});
    mesh.SetTriangles({0, 1, 2, 0, 2, 3});
    mesh.RecalculateNormals();
    // For triangle 0, 1, 2 the edges are (0, 4, 0) and (4, 4, 0); their cross product (0, 0, -16)
    // normalizes to (0, 0, -1).
    for (int i = 0; i < 4; ++i) EXPECT_EQ(mesh.normals()[i], Vector3(0, 0, -1));
    EXPECT_EQ(mesh.normals()[4], Vector3(0, 0, 0));  // in no triangle
    EXPECT_EQ(mesh.bounds().min(), Vector3(-1, -2, 0));
    // The fifth vertex counts for the bounds although no triangle uses it.
    EXPECT_EQ(mesh.bounds().max(), Vector3(9, 9, 9));
}
