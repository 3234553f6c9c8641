/*
 * Places screen-space canvases over the screen or in front of the main camera, orders canvases for
 * drawing and converts points between the screen and a canvas. A nested canvas takes its render
 * mode and scale from the outermost one, found by rootCanvas. Enabling a canvas registers it and
 * places it at once; ForceUpdateCanvases places the root canvases again, so that they follow
 * changes of screen size or camera. Without a main camera, camera and world canvases are treated
 * as lying in screen pixels.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/CanvasCamera.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Where an object stands in a depth-first walk of the open scene and then the kept objects: the rank of
// its scene, then the sibling index of each object from its root down.
std::vector<int> HierarchyPosition(const Transform* transform) {
    // Collected from the object upwards and then reversed: sibling index 2 under a root with index
    // 1 in the open scene gives {0, 1, 2}. A parent's list is a prefix of its children's, so it
    // compares as smaller and sorts first.
    std::vector<int> position;
    for (const Transform* t = transform; t; t = t->parent()) position.push_back(t->GetSiblingIndex());
    position.push_back(transform->gameObject()->scene().handle == kKeptSceneHandle ? 1 : 0);
    std::reverse(position.begin(), position.end());
    return position;
}

// The canvases ordered by their own sortingOrder: root canvases, and nested canvases that override the
// sorting while every canvas they lie in is switched on.
bool SortsOnItsOwn(const Canvas& canvas) {
    if (!canvas.isActiveAndEnabled()) return false;
    if (canvas.isRootCanvas()) return true;
    if (!canvas.overrideSorting) return false;
    for (const Transform* t = canvas.transform()->parent(); t; t = t->parent())
        if (const Canvas* outer = t->gameObject()->GetComponent<Canvas>(); outer && !outer->enabled()) return false;
    return true;
}

float SafeRatio(float a, float b) { return b == 0.0f ? 0.0f : a / b; }
}  // namespace

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

Canvas* Canvas::rootCanvas() const {
    // Starts at this canvas and lets each canvas higher up replace it, so the outermost wins,
    // enabled or not, and a canvas with none above is its own root.
    Canvas* root = const_cast<Canvas*>(this);
    for (const Transform* t = transform()->parent(); t; t = t->parent())
        if (Canvas* c = t->gameObject()->GetComponent<Canvas>()) root = c;
    return root;
}

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    const CanvasScaler* scaler = root->GetComponent<CanvasScaler>();
    if (!scaler || !scaler->enabled()) return 1.0f;
    return scaler->ComputeScaleFactor(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
}

bool Canvas::drawsAsOverlay() const { return rootCanvas()->renderMode == RenderMode::ScreenSpaceOverlay; }

bool Canvas::inScreenPixels() const {
    const Canvas* root = rootCanvas();
    return root->renderMode == RenderMode::ScreenSpaceOverlay || !CanvasCamera::Main();
}

std::optional<CanvasCamera> Canvas::ScreenCamera() const {
    if (rootCanvas()->renderMode == RenderMode::ScreenSpaceOverlay) return std::nullopt;
    return CanvasCamera::Main();
}

Vector2 Canvas::WorldToScreenPoint(Vector3 world) const {
    const std::optional<CanvasCamera> camera = ScreenCamera();
    return camera ? camera->WorldToScreenPoint(world) : world;
}

bool Canvas::ScreenToCanvasPlane(Vector2 screen, Vector3& world) const {
    const Transform* plane = rootCanvas()->transform();
    const Vector3 normal = plane->rotation() * Vector3::forward();
    Vector3 origin{screen.x, screen.y, 0}, direction = Vector3::forward();
    const bool throughCamera = !inScreenPixels();
    if (throughCamera) CanvasCamera::Main()->ScreenPointToRay(screen, origin, direction);
    const float facing = Vector3::Dot(direction, normal);
    // A ray almost parallel to the plane has no usable crossing; `world` is left untouched.
    if (std::fabs(facing) < 1e-6f) return false;
    const float distance = Vector3::Dot(plane->position() - origin, normal) / facing;
    // A plane behind the camera cannot be pointed at. In screen pixels the canvas may lie on
    // either side of z = 0, so a negative distance is valid there.
    if (throughCamera && distance < 0) return false;
    world = origin + direction * distance;
    return true;
}

std::vector<Graphic*> Canvas::DrawnGraphics() const { return CanvasRegistry::Current().DrawnGraphics(*this); }

void Canvas::OnEnable() {
    CanvasRegistry::Current().Enabled(this);
    UpdatePlacement();
}

void Canvas::OnDisable() { CanvasRegistry::Current().Disabled(this); }

void Canvas::UpdatePlacement() {
    if (renderMode == RenderMode::WorldSpace || !isRootCanvas()) return;
    RectTransform* rect = rectTransform();
    if (!rect) {
        if (warnedNoRect_) return;
        warnedNoRect_ = true;
        Debug::LogWarning(Concat("Canvas on ", name(), " needs a RectTransform; it is left where it is"));
        return;
    }
    const float width = static_cast<float>(Screen::width()), height = static_cast<float>(Screen::height());
    const float scale = scaleFactor();
    // On a 1920 by 1080 screen with scale 2 the rect is 960 by 540 units, which the scale set
    // below brings back to the full screen.
    const Vector2 size{width / scale, height / scale};
    if (rect->pivot() != Vector2(0.5f, 0.5f)) rect->SetPivot({0.5f, 0.5f});
    if (rect->sizeDelta() != size) rect->SetSizeDelta(size);

    Vector3 position{width / 2, height / 2, 0};
    Quaternion rotation;
    float worldScale = scale;
    if (renderMode == RenderMode::ScreenSpaceCamera)
        if (std::optional<CanvasCamera> camera = CanvasCamera::Main()) {
            rotation = camera->rotation;
            position = camera->position + rotation * (Vector3::forward() * planeDistance);
            // World units per screen pixel at the plane's distance, times pixels per canvas unit,
            // so the canvas fills the camera's view as it would fill the screen.
            worldScale = camera->UnitsPerPixel(planeDistance) * scale;
        }
    rect->SetPosition(position);
    rect->SetRotation(rotation);
    // `worldScale` is the scale wanted in the world, so the parent's share is divided out: 2 under
    // a parent scaled 0.5 needs 4 locally. A zero parent scale gives 0 instead of a division by
    // zero.
    const Vector3 inherited = rect->parent() ? rect->parent()->lossyScale() : Vector3::one();
    rect->SetLocalScale({SafeRatio(worldScale, inherited.x), SafeRatio(worldScale, inherited.y), 1});
}

void Canvas::ForceUpdateCanvases() {
    for (Canvas* canvas : DrawingOrder()) canvas->UpdatePlacement();
}

std::vector<Canvas*> Canvas::DrawingOrder() {
    struct Entry {
        Canvas* canvas;
        bool overlay;
        std::vector<int> position;  // filled only when there is more than one canvas to order
    };
    std::vector<Entry> entries;
    for (const auto& [id, canvas] : CanvasRegistry::Current().canvases())
        if (SortsOnItsOwn(*canvas)) entries.push_back({canvas, canvas->drawsAsOverlay(), {}});
    if (entries.size() > 1) {
        for (Entry& e : entries) e.position = HierarchyPosition(e.canvas->transform());
        std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
            // False sorts before true, so overlay canvases come last whatever their order: an
            // overlay with sortingOrder -5 still follows a camera canvas with 10. Equal orders
            // fall back to the hierarchy position.
            return std::tie(a.overlay, a.canvas->sortingOrder, a.position) <
                   std::tie(b.overlay, b.canvas->sortingOrder, b.position);
        });
    }
    std::vector<Canvas*> canvases;
    canvases.reserve(entries.size());
    for (const Entry& e : entries) canvases.push_back(e.canvas);
    return canvases;
}

bool Canvas::ScreenPointToLocalPoint(const RectTransform& rect, Vector2 screen, Vector2& local) {
    Vector3 world{screen.x, screen.y, 0};
    if (const Canvas* canvas = rect.GetComponentInParent<Canvas>())
        if (!canvas->ScreenToCanvasPlane(screen, world)) return false;
    local = rect.InverseTransformPoint(world);
    return true;
}

Vector2 Canvas::ScreenPointOf(const Transform& transform) {
    if (const auto* rect = dynamic_cast<const RectTransform*>(&transform)) {
        // The midpoint of opposite corners is the rect's middle wherever its pivot lies.
        const std::array<Vector3, 4> corners = rect->GetWorldCorners();
        return ScreenPointOf(transform, (corners[0] + corners[2]) * 0.5f);
    }
    return ScreenPointOf(transform, transform.position());
}

// A RectTransform follows the render mode of its canvas; other objects are seen through the main
// camera, or taken as screen pixels when there is none.
Vector2 Canvas::ScreenPointOf(const Transform& transform, Vector3 world) {
    if (dynamic_cast<const RectTransform*>(&transform)) {
        if (const Canvas* canvas = transform.GetComponentInParent<Canvas>()) return canvas->WorldToScreenPoint(world);
        return world;
    }
    if (std::optional<CanvasCamera> camera = CanvasCamera::Main()) return camera->WorldToScreenPoint(world);
    return world;
}

}  // namespace engine
