/*
 * Maps points between world, view, viewport and screen space, and finds the cameras in use. A
 * world point is moved into view space, divided by the view's half extent at its depth to give
 * viewport coordinates, and placed on the screen by pixelRect; the way back runs the same steps in
 * reverse. The camera list belongs to the RenderSystem, which a camera joins on attaching and
 * leaves on detaching, and the static lookups read it afresh on each call.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/CanvasCamera.h"

namespace engine {

namespace {
// How the user interface and the pointer events see the main camera.
std::optional<CanvasCamera> MainForCanvases() {
    // Looked up and copied on every call, so the result follows a change of main camera.
    const Camera* camera = Camera::main();
    if (!camera) return std::nullopt;
    CanvasCamera view;
    view.position = camera->transform()->position();
    view.rotation = camera->transform()->rotation();
    view.orthographic = camera->orthographic;
    view.orthographicSize = camera->orthographicSize;
    view.fieldOfView = camera->fieldOfView;
    return view;
}
}  // namespace

void Camera::OnAttached() {
    RenderSystem::Current().AddCamera(this);
    // Every camera installs the same function, which looks up the main camera only when called, so
    // it does not matter which camera attached last.
    CanvasCamera::SetProvider(&MainForCanvases);
}

void Camera::OnDetaching() {
    // Without an engine there is no camera list left to leave.
    if (Engine* engine = Engine::CurrentOrNull()) engine->System<RenderSystem>().RemoveCamera(this);
}

Camera* Camera::main() {
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) return nullptr;
    for (Camera* camera : engine->System<RenderSystem>().cameras())
        if (camera->isActiveAndEnabled() && camera->gameObject()->CompareTag("MainCamera")) return camera;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> cameras;
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) return cameras;
    for (Camera* camera : engine->System<RenderSystem>().cameras())
        if (camera->isActiveAndEnabled()) cameras.push_back(camera);
    // The renderer lists cameras in creation order, which the stable sort keeps among equal depths.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return cameras;
}

Rect Camera::pixelRect() const {
    // The edges are clamped rather than the size, so a rect that sticks out keeps only its part on
    // the screen: from x -0.25 to 0.25 on a screen 800 pixels wide gives 200 pixels starting at 0.
    float x0 = std::clamp(rect.xMin(), 0.0f, 1.0f), y0 = std::clamp(rect.yMin(), 0.0f, 1.0f);
    float x1 = std::clamp(rect.xMax(), 0.0f, 1.0f), y1 = std::clamp(rect.yMax(), 0.0f, 1.0f);
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    return {x0 * w, y0 * h, std::max(x1 - x0, 0.0f) * w, std::max(y1 - y0, 0.0f) * h};
}

int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }

float Camera::aspect() const {
    Rect r = pixelRect();
    // An empty viewport has no proportions; 1 avoids the division by zero.
    return r.height > 0 ? r.width / r.height : 1.0f;
}

Vector2 Camera::HalfExtentAt(float distance) const {
    // The distance matters only in perspective, where the extent grows in proportion to it: 60
    // degrees at distance 10 gives 10 * tan(30°), about 5.77.
    float halfHeight = orthographic ? orthographicSize : distance * std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    return {halfHeight * aspect(), halfHeight};
}

Vector3 Camera::WorldToView(Vector3 world) const {
    const Transform* t = transform();
    return Quaternion::Inverse(t->rotation()) * (world - t->position());
}

Vector3 Camera::ViewToWorld(Vector3 view) const {
    const Transform* t = transform();
    return t->position() + t->rotation() * view;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector3 view = WorldToView(world);
    Vector2 half = HalfExtentAt(view.z);
    // In perspective the view has no size at distance 0, so such a point gets the viewport's
    // centre instead of a division by zero. Behind the camera the half extent is negative, which
    // mirrors x and y, so callers need to look at z first.
    if (half.x == 0 || half.y == 0) return {0.5f, 0.5f, view.z};
    // Maps -half..half to 0..1: with a half height of 5, a view y of 2.5 gives (0.5 + 1) * 0.5 =
    // 0.75.
    return {(view.x / half.x + 1) * 0.5f, (view.y / half.y + 1) * 0.5f, view.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    Vector2 half = HalfExtentAt(viewport.z);
    // z picks the plane on which the point lies, so in perspective a z of 0 gives the camera's own
    // position whatever x and y are.
    return ViewToWorld({(viewport.x * 2 - 1) * half.x, (viewport.y * 2 - 1) * half.y, viewport.z});
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    Rect r = pixelRect();
    return {r.width > 0 ? (screen.x - r.x) / r.width : 0.0f, r.height > 0 ? (screen.y - r.y) / r.height : 0.0f,
            screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    Rect r = pixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
    Vector3 origin = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    if (orthographic) return Ray(origin, transform()->forward());
    // The perspective view widens in proportion to distance, so the line from the camera through
    // this point keeps the same viewport x and y. nearClipPlane must not be 0 here, or both points
    // coincide and leave no direction.
    return Ray(origin, origin - transform()->position());
}

Ray Camera::ScreenPointToRay(Vector3 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

}  // namespace engine
