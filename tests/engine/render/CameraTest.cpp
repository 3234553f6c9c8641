/*
 * Checks how a camera converts between world, viewport and screen points and how the main camera
 * is chosen. Screen points are in pixels from the bottom left, viewport points run from 0 to 1,
 * and z is in both cases the distance in front of the camera. The expected numbers are worked out
 * by hand from the screen size, the half height of 5 units and the camera's place, and compared
 * within a small tolerance.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "tests/support/EngineTestSupport.h"

using namespace engine;

namespace {

class CameraTest : public EngineTest {
protected:
    // The tag decides whether Camera::main can find the camera, so tests that need a bystander
    // pass another one.
    Camera* MakeCamera(const std::string& name, Vector3 position, const std::string& tag = "MainCamera") {
        GameObject* go = GameObject::Create(name);
        go->tag = tag;
        go->transform()->SetPosition(position);
        return go->AddComponent<Camera>();
    }
};

void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

}  // namespace

TEST_F(CameraTest, OrthographicViewMapsWorldUnitsToScreenPixels) {
    Camera* cam = MakeCamera("Main Camera", {0, 0, -10});  // 1920 x 1080 screen, 5 units half height
    ExpectNear(cam->WorldToScreenPoint({0, 0, 0}), {960, 540, 10});
    // 1080 pixels over 10 units is 108 pixels per unit. Half the width is 5 * 16 / 9 units, or 960
    // pixels, so this point is the top right corner, and its depth is 3 + 10 = 13.
    ExpectNear(cam->WorldToScreenPoint({5 * 16.0f / 9.0f, 5, 3}), {1920, 1080, 13});
    ExpectNear(cam->ScreenToWorldPoint({0, 0, 10}), {-5 * 16.0f / 9.0f, -5, 0});
    // 2.5 is half of the half height, so the point lies at 0.5 + 0.25 = 0.75.
    ExpectNear(cam->WorldToViewportPoint({0, 2.5f, 0}), {0.5f, 0.75f, 10});
    ExpectNear(cam->ViewportToWorldPoint({1, 0.5f, 10}), {5 * 16.0f / 9.0f, 0, 0});
    Ray ray = cam->ScreenPointToRay({960, 1080, 0});
    // The ray starts on the near plane, not at the camera, and with an orthographic view its
    // origin moves with the pixel.
    ExpectNear(ray.origin, {0, 5, -10 + cam->nearClipPlane});
    ExpectNear(ray.direction, {0, 0, 1});
}

TEST_F(CameraTest, ScreenAndWorldPointsRoundTripInEveryMode) {
    Camera* cam = MakeCamera("Main Camera", {3, -2, -20});
    cam->transform()->SetEulerAngles({10, 25, 30});
    // The view covers x from 480 to 1440 and y from 108 to 972, and the three points below lie
    // inside it.
    cam->rect = Rect(0.25f, 0.1f, 0.5f, 0.8f);
    for (bool orthographic : {true, false}) {
        cam->orthographic = orthographic;
        for (Vector3 screen : {Vector3{500, 300, 15}, Vector3{1400, 900, 40}, Vector3{960, 540, 2}}) {
            Vector3 world = cam->ScreenToWorldPoint(screen);
            ExpectNear(cam->WorldToScreenPoint(world), screen, 0.01f);
            // The ray through the point passes through it.
            Ray ray = cam->ScreenPointToRay(screen);
            Vector3 toPoint = world - ray.origin;
            // Taking away the part along the ray leaves the distance from it. This needs a
            // direction of length one.
            Vector3 off = toPoint - ray.direction * Vector3::Dot(toPoint, ray.direction);
            EXPECT_LT(off.magnitude(), 0.01f) << orthographic;
        }
    }
}

TEST_F(CameraTest, PerspectiveShrinksWithDistance) {
    Camera* cam = MakeCamera("Main Camera", {0, 0, 0});
    cam->orthographic = false;
    cam->fieldOfView = 90;  // half height equals the distance
    // At distance 10 the half height is 10, so y = 10 is the top edge. At 20 it is halfway up: 0.5
    // + 0.5 * 10 / 20 = 0.75.
    ExpectNear(cam->WorldToViewportPoint({0, 10, 10}), {0.5f, 1.0f, 10});
    ExpectNear(cam->WorldToViewportPoint({0, 10, 20}), {0.5f, 0.75f, 20});
    Ray ray = cam->ViewportPointToRay({1, 1, 0});
    float aspect = 16.0f / 9.0f;
    ExpectNear(ray.direction, Vector3(aspect, 1, 1).normalized());
}

TEST_F(CameraTest, RotatedCameraTurnsTheScreen) {
    Camera* cam = MakeCamera("Main Camera", {0, 0, -10});
    cam->transform()->SetEulerAngles({0, 0, 90});  // the camera's up is world left
    Vector3 right = cam->WorldToScreenPoint({1, 0, 0});
    EXPECT_NEAR(right.x, 960, 1e-3);
    // One unit is 108 pixels, so the point shows at y = 432.
    EXPECT_NEAR(right.y, 540 - 108, 1e-3);  // world right shows below the centre
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    // Created first but not tagged, so being the oldest camera must not make it the main one.
    Camera* other = MakeCamera("UICamera", {}, "Untagged");
    Camera* first = MakeCamera("Main Camera", {});
    Camera* second = MakeCamera("Main Camera 2", {});
    EXPECT_EQ(Camera::main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    // An inactive object rules its camera out just as a disabled component does. No tagged camera
    // is left, and main is null rather than the untagged one.
    second->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    other->depth = 5;
    first->SetEnabled(true);
    first->depth = 7;
    // The second camera is missing because its object is still inactive.
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{other, first}));
}

TEST_F(CameraTest, ViewportRectPlacesTheViewOnTheScreen) {
    Screen::SetResolution(400, 200);
    Camera* cam = MakeCamera("Main Camera", {0, 0, -10});
    cam->rect = Rect(0.5f, 0, 0.5f, 1);
    // The right half of a 400 by 200 screen is 200 by 200, hence the aspect of 1 and 20 pixels per
    // unit. The centre is at (300, 100), and 5 units further is 100 pixels.
    EXPECT_EQ(cam->pixelRect(), Rect(200, 0, 200, 200));
    EXPECT_FLOAT_EQ(cam->aspect(), 1.0f);
    ExpectNear(cam->WorldToScreenPoint({0, 0, 0}), {300, 100, 10});
    ExpectNear(cam->WorldToScreenPoint({5, 5, 0}), {400, 200, 10});
}
