#include "engine/physics/MeshCollider.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshFilter.h"
#include "tests/support/EngineTestSupport.h"

using namespace engine;

namespace {

class MeshColliderTest : public EngineTest {
protected:
    // The painting canvas: a quad built in the object's unscaled space from its rectangle (here 8 x 4 world
    // units under a parent scaled by 2), texture coordinates (0, 0), (0, 1), (1, 1), (1, 0) on the corners
    // bottom-left, top-left, top-right, bottom-right, triangles 0-1-2 and 0-2-3.
    MeshCollider* Canvas() {
        GameObject* holder = GameObject::Create("Holder");
        holder->transform()->SetLocalScale({2, 2, 1});
        holder->transform()->SetPosition({1, 0, 0});
        GameObject* canvas = GameObject::Create("Canvas", holder->transform());
        canvas->layer = LayerMask::NameToLayer("Paint");
        auto mesh = std::make_shared<Mesh>();
        mesh->SetVertices({{-2, -1, 0}, {-2, 1, 0}, {2, 1, 0}, {2, -1, 0}});
        mesh->SetUV({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
        mesh->SetTriangles({0, 1, 2, 0, 2, 3});
        // Built at run time: the mesh goes to the filter first, and the collider added next takes it.
        canvas->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
        return canvas->AddComponent<MeshCollider>();
    }
    static Ray FromCamera(float x, float y) { return Ray({x, y, -10}, {0, 0, 1}); }

    MeshColliderTest() { LayerMask::SetLayerName(9, "Paint"); }
    ~MeshColliderTest() override { LayerMask::ResetLayerNames(); }
};

TEST_F(MeshColliderTest, HitsReportTheTextureCoordinateOfTheCanvas) {
    MeshCollider* canvas = Canvas();
    // The canvas spans x -3..5 and y -2..2 in the world.
    struct Case {
        Vector2 at;
        Vector2 uv;
    } cases[] = {{{-3, -2}, {0, 0}},
                 {{-3, 2}, {0, 1}},
                 {{5, 2}, {1, 1}},
                 {{5, -2}, {1, 0}},
                 {{1, 0}, {0.5f, 0.5f}},
                 {{-1, 1}, {0.25f, 0.75f}},
                 {{4.2f, -1.8f}, {0.9f, 0.05f}}};
    for (const auto& c : cases) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(FromCamera(c.at.x, c.at.y), hit, std::numeric_limits<float>::infinity(),
                                     LayerMask::GetMask("Paint")))
            << c.at.x << ", " << c.at.y;
        EXPECT_EQ(hit.collider.get(), canvas);
        EXPECT_NEAR(hit.textureCoord.x, c.uv.x, 1e-5f) << c.at.x << ", " << c.at.y;
        EXPECT_NEAR(hit.textureCoord.y, c.uv.y, 1e-5f) << c.at.x << ", " << c.at.y;
        EXPECT_NEAR(hit.distance, 10, 1e-4f);
        EXPECT_NEAR(hit.point.x, c.at.x, 1e-5f);
    }
    RaycastHit miss;
    EXPECT_FALSE(Physics::Raycast(FromCamera(5.1f, 0), miss));
    EXPECT_FALSE(Physics::Raycast(FromCamera(1, 0), miss, 100, LayerMask::GetMask("UI")));
    // Seen from behind, the quad is not hit unless back faces are asked for.
    EXPECT_FALSE(Physics::Raycast(Ray({1, 0, 10}, {0, 0, -1}), miss));
    Physics::queriesHitBackfaces = true;
    EXPECT_TRUE(Physics::Raycast(Ray({1, 0, 10}, {0, 0, -1}), miss));
}

TEST_F(MeshColliderTest, SomethingInFrontOfTheCanvasTakesTheHit) {
    MeshCollider* canvas = Canvas();
    GameObject* sticker = GameObject::Create("Sticker");
    sticker->transform()->SetPosition({0, 0, -1});
    sticker->AddComponent<BoxCollider>()->SetSize({1, 1, 0.1f});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(FromCamera(0, 0), hit));
    EXPECT_EQ(hit.collider->name(), "Sticker");
    ASSERT_TRUE(Physics::Raycast(FromCamera(2, 0), hit));
    EXPECT_EQ(hit.collider.get(), canvas);

    // Without a mesh, or with its collider off, the canvas is not hit.
    canvas->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(FromCamera(2, 0), hit));
    canvas->SetEnabled(true);
    canvas->SetSharedMesh(nullptr);
    EXPECT_FALSE(Physics::Raycast(FromCamera(2, 0), hit));
}

}  // namespace
