/*
 * Checks rays against 3D box colliders, first through the whole scene and then against one box
 * that its transforms turn and stretch. Scene queries report the nearest hit that the mask, the
 * distance limit and the on/off switches allow. One hit record is reused across calls, so its
 * fields are read only after a call that returned true.
 */
#include "engine/physics/Physics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/BoxCollider.h"
#include "tests/support/EngineTestSupport.h"

using namespace engine;

namespace {

using Physics3DTest = EngineTest;

BoxCollider* Box(const std::string& name, Vector3 at, Vector3 size = {1, 1, 1}) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    auto* box = go->AddComponent<BoxCollider>();
    box->SetSize(size);
    return box;
}

TEST_F(Physics3DTest, RayHitsTheNearestQueryableBox) {
    Box("near", {0, 0, 5});
    BoxCollider* far = Box("far", {0, 0, 10}, {4, 4, 1});
    BoxCollider* hidden = Box("hidden", {0, 0, 2});
    hidden->gameObject()->layer = 2;  // ignored by default
    Ray ray({0, 0, -10}, {0, 0, 1});

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_EQ(hit.collider->name(), "near");
    EXPECT_EQ(hit.transform()->gameObject()->name, "near");
    // The near box is 1 deep around z = 5, so its front face is at 4.5, which is 14.5 from the
    // start at -10.
    EXPECT_NEAR(hit.distance, 14.5f, 1e-4f);
    EXPECT_NEAR(hit.point.z, 4.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.z, -1, 1e-5f);
    EXPECT_EQ(hit.triangleIndex, -1);
    EXPECT_EQ(hit.textureCoord, Vector2{});

    ASSERT_TRUE(Physics::Raycast(ray, hit, 100, Physics::AllLayers));
    EXPECT_EQ(hit.collider->name(), "hidden");

    GameObject::Find("near")->SetActive(false);
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_EQ(hit.collider->name(), "far");
    far->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(ray, hit));
    far->SetEnabled(true);
    EXPECT_FALSE(Physics::Raycast(ray, 19.4f)) << "the far box starts at 19.5";
    EXPECT_TRUE(Physics::Raycast(ray, 19.6f));
    EXPECT_FALSE(Physics::Raycast(ray, 100, LayerMask::GetMask("UI")));

    // A ray that starts inside a box passes out of it.
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 10}, {0, 0, -1}), hit, 100, Physics::AllLayers));
    // The ray starts at the centre of the far box, which is enabled again, yet that box is not
    // reported. The near one is still inactive, so the hidden box at z = 2 comes first.
    EXPECT_EQ(hit.collider->name(), "hidden");

    Debug::ClearRecord();
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, -10}, {0, 0, 0}), hit));
    EXPECT_TRUE(Debug::Contains("the ray has no direction"));
    EXPECT_FALSE(Physics::Raycast(ray, hit, -1));
}

TEST_F(Physics3DTest, BoxesTurnAndScaleWithTheirTransforms) {
    // Turned 45 degrees about y and stretched along its own x: the ray along z meets a slanted face.
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetLocalEulerAngles({0, 45, 0});
    BoxCollider* box = Box("box", {0, 0, 0});
    box->transform()->SetParent(parent->transform(), false);
    box->transform()->SetLocalScale({2, 1, 1});
    box->SetCenter({0, 0, 0});

    RaycastHit hit;
    ASSERT_TRUE(box->Raycast(Ray({0, 0, -10}, {0, 0, 1}), hit));
    // Whichever face the ray meets, the point lies on the box's surface and the normal faces the ray.
    EXPECT_LT(Vector3::Dot(hit.normal, Vector3{0, 0, 1}), 0);
    EXPECT_NEAR(hit.normal.magnitude(), 1, 1e-5f);
    Vector3 local = box->transform()->InverseTransformPoint(hit.point);
    // In local space the scale is undone and the faces lie at 0.5 on each axis, so a surface point
    // has a largest ratio of 1. Here the hit at about (0, 0, -0.707) becomes (0.25, 0, -0.5).
    float onFace = std::max({std::fabs(local.x) / 0.5f, std::fabs(local.y) / 0.5f, std::fabs(local.z) / 0.5f});
    EXPECT_NEAR(onFace, 1, 1e-4f);

    // Seen along its stretched axis: the face is 1 unit from the centre.
    ASSERT_TRUE(box->Raycast(Ray(Vector3{-10, 0, 10} * std::sqrt(0.5f), Vector3{1, 0, -1}), hit));
    // The start is 10 from the centre and the stretched half length is 0.5 x 2 = 1, so the
    // distance is 9, although the direction given has length √2.
    EXPECT_NEAR(hit.distance, 10 * std::sqrt(0.5f) * std::sqrt(2.0f) - 1, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -std::sqrt(0.5f), 1e-4f);
    EXPECT_NEAR(hit.normal.z, std::sqrt(0.5f), 1e-4f);

    box->transform()->SetLocalScale({0, 1, 1});
    EXPECT_FALSE(box->Raycast(Ray({0, 0, -10}, {0, 0, 1}), hit)) << "a flattened box is not hit";
}

}  // namespace
