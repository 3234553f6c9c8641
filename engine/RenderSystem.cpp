/*
 * Draws the frame camera by camera into one shared frame buffer. Render prepares the buffer and
 * calls DrawCamera, which collects the background, the sorted renderers and then the canvases in
 * list_, and executes that list before the camera's listeners run. Screenshots are written last,
 * from the finished frame. Game code may run between cameras, so cameras and listeners are held as
 * Refs and checked again before use.
 */
#include "engine/RenderSystem.h"

#include <algorithm>
#include <tuple>

#include "engine/Camera.h"
#include "engine/CanvasDrawer.h"
#include "engine/Engine.h"
#include "engine/Png.h"
#include "engine/RenderContext.h"
#include "engine/Renderer.h"
#include "engine/Screen.h"
#include "engine/SortingLayer.h"

namespace engine {

namespace {

// Components that are not Behaviours have no enabled flag here, so their object's active state
// alone decides.
bool Shows(const Component& c) {
    if (!c.gameObject()->activeInHierarchy()) return false;
    const auto* behaviour = dynamic_cast<const Behaviour*>(&c);
    return !behaviour || behaviour->enabled();
}

}  // namespace

RenderSystem& RenderSystem::Current() {
    return Engine::Current().System<RenderSystem>();
}

// Paths add up until the next render, so several requests before it each get a file of the same
// frame.
void RenderSystem::RequestScreenshot(std::filesystem::path path) {
    pendingShots_.push_back(std::move(path));
    Engine::Current().RequestRender();
}

void RenderSystem::Render() {
    ++renderCount_;
    if (frame_->width() != Screen::width() || frame_->height() != Screen::height())
        frame_->Resize(Screen::width(), Screen::height());
    // Published before any camera draws, so that code run from OnPostRender can already read this
    // frame.
    FrameBuffer::SetLastRendered(frame_);
    // A camera's OnPostRender may switch off or destroy later cameras.
    std::vector<Ref<Camera>> cameras;
    for (Camera* camera : Camera::allCameras()) cameras.emplace_back(camera);
    // What no camera fills is black; the usual first camera fills the whole screen anyway.
    bool filled = !cameras.empty() &&
                  (cameras[0]->clearFlags == CameraClearFlags::Skybox ||
                   cameras[0]->clearFlags == CameraClearFlags::SolidColor) &&
                  cameras[0]->pixelRect() ==
                      Rect(0, 0, static_cast<float>(frame_->width()), static_cast<float>(frame_->height()));
    // Only the first camera is tested. Two cameras that each fill half the screen still cause a
    // clear, which costs time but does not change the picture; without it, uncovered pixels would
    // keep the previous frame.
    if (!filled) frame_->Clear(Color32(0, 0, 0, 255));
    for (Ref<Camera>& camera : cameras)
        if (camera && camera->isActiveAndEnabled()) DrawCamera(*camera);
    WriteScreenshots();
}

void RenderSystem::DrawCamera(Camera& camera) {
    // The list is reused for each camera, so the previous camera's commands must go first.
    list_.Clear();
    RenderContext context(camera, list_);
    if (camera.clearFlags == CameraClearFlags::Skybox || camera.clearFlags == CameraClearFlags::SolidColor) {
        Color background = camera.backgroundColor;
        // The background is opaque, whatever alpha the camera's colour carries.
        background.a = 1.0f;
        Rect view = context.Clip();
        RasterState state;
        state.clip = view;
        list_.AddQuad({RasterVertex{{view.xMin(), view.yMin()}, {}, background},
                       RasterVertex{{view.xMin(), view.yMax()}, {}, background},
                       RasterVertex{{view.xMax(), view.yMax()}, {}, background},
                       RasterVertex{{view.xMax(), view.yMin()}, {}, background}},
                      state);
    }

    struct Queued {
        int layer, order;
        float distance;
        uint64_t id;
        const Renderer* renderer;
    };
    std::vector<Queued> queue;
    std::vector<std::pair<int, CanvasDrawer*>> canvases;
    // Canvases are gathered without a look at the culling mask, and a component that is a
    // CanvasDrawer is never queued as a renderer as well.
    Engine::Current().ForEachComponent([&](Component* c) {
        if (auto* canvas = dynamic_cast<CanvasDrawer*>(c)) {
            if (Shows(*c)) canvases.emplace_back(canvas->CanvasSortOrder(), canvas);
            return;
        }
        auto* renderer = dynamic_cast<const Renderer*>(c);
        if (!renderer || !Shows(*c)) return;
        int layer = c->gameObject()->layer;
        // The range check comes first because shifting by a negative or too large amount is
        // undefined. A mask of 5 (binary 101) shows layers 0 and 2.
        if (layer < 0 || layer > 31 || !((camera.cullingMask >> layer) & 1)) return;
        if (!SortingLayer::Exists(renderer->sortingLayerName) &&
            unknownLayers_.insert(renderer->sortingLayerName).second)
            Debug::LogWarning(Concat("Renderer '", c->name(), "' uses the unknown sorting layer '",
                                     renderer->sortingLayerName, "'; it sorts as \"Default\""));
        float distance = context.WorldToFrame(c->transform()->position()).z;
        queue.push_back({SortingLayer::GetLayerValueFromName(renderer->sortingLayerName),
                         renderer->sortingOrder, distance, c->GetInstanceID(), renderer});
    });
    // The distances are swapped between the two sides, so larger ones go first: with equal layer
    // and order, distance 10 is drawn before 3, and the nearer one lands on top. The id settles
    // the remaining ties, which std::sort would otherwise leave in no fixed order.
    std::sort(queue.begin(), queue.end(), [](const Queued& a, const Queued& b) {
        return std::tie(a.layer, a.order, b.distance, a.id) < std::tie(b.layer, b.order, a.distance, b.id);
    });
    for (const Queued& q : queue) q.renderer->Draw(context);
    // A stable sort, so canvases of equal order keep the order in which they were visited.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [order, canvas] : canvases)
        Engine::Current().Guard(dynamic_cast<Object*>(canvas), "DrawCanvas",
                                [&] { canvas->DrawCanvas(context); });

    // Must come before the listeners below, which expect this camera's pixels in the frame.
    list_.Execute(*frame_, threads);

    // Gathered up front, since a listener may add or remove components while the calls are
    // running.
    std::vector<Ref<Behaviour>> listeners;
    for (const auto& c : camera.gameObject()->components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) listeners.emplace_back(b);
    for (Ref<Behaviour>& b : listeners)
        if (b && b->isActiveAndEnabled())
            Engine::Current().Guard(b.get(), "OnPostRender", [&] { b->OnPostRender(); });
}

void RenderSystem::WriteScreenshots() {
    // Clearing the list afterwards makes each request produce one file, not one per frame.
    for (const std::filesystem::path& path : pendingShots_) Png::Write(path.string(), *frame_);
    pendingShots_.clear();
}

}  // namespace engine
