/*
 * Turns the registered cameras, renderers and canvases into one finished frame. Render places the
 * canvases, clears the frame if the first camera will not cover it, then has DrawCamera handle
 * each camera in turn. DrawCamera sorts renderers and canvases in one queue, lets them fill that
 * camera's draw list, and executes the list into the shared frame. Overlay canvases go through
 * their own list afterwards, and pending screenshots are written last. All lists share one set of
 * band marks, which is cleared whenever the frame changes by other means.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/Sprite.h"
#include "engine/render/software/Png.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {

bool Shows(const Behaviour& b) { return b.enabled() && b.gameObject()->activeInHierarchy(); }

// The range check comes first because shifting an int by a negative count or by 32 and more is
// undefined; such layers are in no mask.
bool InMask(int mask, int layer) { return layer >= 0 && layer <= 31 && ((mask >> layer) & 1); }

// Adds one user-interface draw item, given in screen pixels.
void AddItem(DrawList& list, const GraphicDrawItem& item, const Rect& clip) {
    // Text and polylines are added here and return; triangles leave the switch for the code below.
    switch (item.kind) {
        case GraphicDrawItem::Kind::Text:
            list.AddText(item.text, item.box, item.fontSize, item.alignment, item.color, clip, item.wrap);
            return;
        case GraphicDrawItem::Kind::Polyline: {
            const float width[] = {item.width};
            const Color color[] = {item.color};
            list.AddPolyline(item.positions, width, color, false, clip);
            return;
        }
        case GraphicDrawItem::Kind::Triangles: break;
    }
    // The vertex lambda reads both arrays with one index, so unequal lengths would read past the
    // shorter one.
    if (item.uvs.size() != item.positions.size()) {
        Debug::LogError(Concat("Renderer: a user-interface item with ", item.positions.size(), " positions and ",
                               item.uvs.size(), " texture coordinates is left out"));
        return;
    }
    RasterState state;
    state.tint = item.color;
    state.clip = clip;
    // A sprite's coordinates are fractions of its rectangle.
    Rect within(0, 0, 1, 1);
    // A sprite takes precedence over a plain texture. Its rectangle rescales the coordinates: with
    // within.x 0.5 and within.width 0.25, an item's 0.5 becomes 0.5 + 0.5 * 0.25 = 0.625. With a
    // plain texture the coordinates pass unchanged.
    if (item.sprite) {
        state.texture = item.sprite->texture().get();
        within = item.sprite->uvRect();
    } else if (item.texture) {
        state.texture = item.texture.get();
    }
    auto vertex = [&](size_t i) {
        return RasterVertex{item.positions[i],
                            {within.x + item.uvs[i].x * within.width, within.y + item.uvs[i].y * within.height}};
    };
    // Rectangles take the rasteriser's quad path.
    static constexpr std::array<int, 6> kQuad{0, 1, 2, 0, 2, 3};
    // Only four corners with exactly these indices qualify; the same rectangle split along its
    // other diagonal is drawn as triangles.
    if (item.positions.size() == 4 && std::ranges::equal(item.indices, kQuad)) {
        list.AddQuad({vertex(0), vertex(1), vertex(2), vertex(3)}, state);
        return;
    }
    std::vector<RasterVertex> vertices(item.positions.size());
    for (size_t i = 0; i < vertices.size(); ++i) vertices[i] = vertex(i);
    list.AddTriangles(vertices, item.indices, state);
}

void AddCanvas(DrawList& list, const Canvas& canvas, const Rect& clip) {
    GraphicDrawList items;
    for (Graphic* graphic : canvas.DrawnGraphics()) {
        // The list is reused from graphic to graphic, so the previous one's items must go first.
        items.clear();
        const Rect masked = graphic->MaskedClip(clip);
        // A fully masked graphic is skipped before PopulateDraw, which saves building items that
        // could not show.
        if (masked.width <= 0 || masked.height <= 0) continue;
        // When Guard returns false the graphic's items are dropped and the next graphic still
        // draws.
        if (!Engine::Current().Guard(graphic, "PopulateDraw", [&] { graphic->PopulateDraw(items); })) continue;
        for (const GraphicDrawItem& item : items) AddItem(list, item, masked);
    }
}

}  // namespace

RenderSystem& RenderSystem::Current() { return Engine::Current().System<RenderSystem>(); }

void RenderSystem::AddCamera(Camera* camera) { cameras_[camera->GetInstanceID()] = camera; }

// The camera's draw list goes with it, so lists do not pile up for cameras that are gone.
void RenderSystem::RemoveCamera(Camera* camera) {
    cameras_.erase(camera->GetInstanceID());
    cameraLists_.erase(camera->GetInstanceID());
}

void RenderSystem::AddRenderer(Renderer* renderer) { renderers_[renderer->GetInstanceID()] = renderer; }

void RenderSystem::RemoveRenderer(Renderer* renderer) { renderers_.erase(renderer->GetInstanceID()); }

std::vector<Camera*> RenderSystem::cameras() const {
    std::vector<Camera*> out;
    out.reserve(cameras_.size());
    for (const auto& [id, camera] : cameras_) out.push_back(camera);
    return out;
}

// Requests queue up, so several in one frame each get their own file.
void RenderSystem::RequestScreenshot(std::filesystem::path path) {
    pendingShots_.push_back(std::move(path));
    Engine::Current().RequestRender();
}

void RenderSystem::Render() {
    ++renderCount_;
    // The marks refer to the contents of the old frame size and cannot be kept after a resize.
    if (frame_->width() != Screen::width() || frame_->height() != Screen::height()) {
        frame_->Resize(Screen::width(), Screen::height());
        marks_.Clear();
    }
    FrameBuffer::SetLastRendered(frame_);
    // As Canvas::ForceUpdateCanvases, reusing the drawing order (placing canvases does not change it).
    const std::vector<Canvas*> canvases = Canvas::DrawingOrder();
    for (Canvas* canvas : canvases) canvas->UpdatePlacement();
    // A camera's OnPostRender may switch off or destroy later cameras.
    std::vector<Ref<Camera>> cameras;
    for (Camera* camera : Camera::allCameras()) cameras.emplace_back(camera);
    const Camera* main = Camera::main();
    std::vector<Canvas*> cameraCanvases, overlayCanvases;
    for (Canvas* canvas : canvases)
        (main && !canvas->drawsAsOverlay() ? cameraCanvases : overlayCanvases).push_back(canvas);

    // What no camera fills is black; the usual first camera fills the whole screen anyway.
    const Rect screen(0, 0, static_cast<float>(frame_->width()), static_cast<float>(frame_->height()));
    // Only the first camera matters, since the others draw over it. A first camera that covers
    // half the screen, or one with another clear mode, leaves old pixels in place, so the frame is
    // cleared below.
    bool filled = !cameras.empty() &&
                  (cameras[0]->clearFlags == CameraClearFlags::Skybox ||
                   cameras[0]->clearFlags == CameraClearFlags::SolidColor) &&
                  cameras[0]->pixelRect() == screen;
    if (!filled) {
        // This writes to the frame outside the draw lists, so the marks no longer describe it.
        frame_->Clear(Color32(0, 0, 0, 255));
        marks_.Clear();
    }
    for (Ref<Camera>& camera : cameras)
        if (camera && camera->isActiveAndEnabled())
            DrawCamera(*camera, camera.get() == main ? cameraCanvases : std::vector<Canvas*>{});

    overlayList_.Clear();
    // Held as Refs and tested one by one, so that a canvas destroyed while an earlier one is drawn
    // is skipped.
    for (Ref<Canvas> canvas : std::vector<Ref<Canvas>>(overlayCanvases.begin(), overlayCanvases.end()))
        if (canvas) AddCanvas(overlayList_, *canvas, screen);
    overlayList_.Execute(*frame_, threads, &marks_);
    // Runs after the overlay list has executed, so the files include the overlay canvases.
    WriteScreenshots();
}

void RenderSystem::DrawCamera(Camera& camera, const std::vector<Canvas*>& canvases) {
    // Created on the camera's first draw and kept in the map; later frames only clear and refill
    // it.
    DrawList& list = cameraLists_[camera.GetInstanceID()];
    list.Clear();
    RenderContext context(camera, list);
    if (camera.clearFlags == CameraClearFlags::Skybox || camera.clearFlags == CameraClearFlags::SolidColor) {
        Color background = camera.backgroundColor;
        // The background must be opaque, or what earlier cameras drew would show through it.
        background.a = 1.0f;
        Rect view = context.Clip();
        RasterState state;
        state.clip = view;
        list.AddQuad({RasterVertex{{view.xMin(), view.yMin()}, {}, background},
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
        const Canvas* canvas;
    };
    std::vector<Queued> queue;
    for (const auto& [id, renderer] : renderers_) {
        if (!Shows(*renderer) || !InMask(camera.cullingMask, renderer->gameObject()->layer)) continue;
        // The insert runs only for unknown names and succeeds once per name, so the warning does
        // not repeat every frame.
        if (!SortingLayer::Exists(renderer->sortingLayerName) &&
            unknownLayers_.insert(renderer->sortingLayerName).second)
            Debug::LogWarning(Concat("Renderer '", renderer->name(), "' uses the unknown sorting layer '",
                                     renderer->sortingLayerName, "'; it sorts as \"Default\""));
        queue.push_back({SortingLayer::GetLayerValueFromName(renderer->sortingLayerName), renderer->sortingOrder,
                         context.WorldToFrame(renderer->transform()->position()).z, id, renderer, nullptr});
    }
    // Layer 0 is the value GetLayerValueFromName gives "Default".
    for (const Canvas* canvas : canvases)
        if (InMask(camera.cullingMask, canvas->gameObject()->layer))
            queue.push_back({0, canvas->sortingOrder, context.WorldToFrame(canvas->transform()->position()).z,
                             canvas->GetInstanceID(), nullptr, canvas});
    // Back to front: far before near within a layer and order.
    std::sort(queue.begin(), queue.end(), [](const Queued& a, const Queued& b) {
        // The distances are swapped between the two sides, which puts the larger first: of two
        // items at 10 and 4, the one at 10 draws first. The id settles ties, as std::sort does not
        // keep the order of equal elements.
        return std::tie(a.layer, a.order, b.distance, a.id) < std::tie(b.layer, b.order, a.distance, b.id);
    });
    for (const Queued& q : queue) {
        if (q.renderer)
            q.renderer->Draw(context);
        else
            AddCanvas(list, *q.canvas, context.Clip());
    }
    // Has to run before the listeners below, since Draw and AddCanvas have only filled the list
    // and OnPostRender may read the frame.
    list.Execute(*frame_, threads, &marks_);

    // Collected before any call, because a listener may add, remove or destroy components while
    // this runs.
    std::vector<Ref<Behaviour>> listeners;
    for (const auto& c : camera.gameObject()->components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) listeners.emplace_back(b);
    for (Ref<Behaviour>& b : listeners)
        if (b && b->isActiveAndEnabled()) Engine::Current().Guard(b.get(), "OnPostRender", [&] { b->OnPostRender(); });
}

void RenderSystem::WriteScreenshots() {
    for (const std::filesystem::path& path : pendingShots_) Png::Write(path.string(), *frame_);
    pendingShots_.clear();
}

}  // namespace engine
