#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/render/software/DrawList.h"
#include "engine/render/software/FrameBuffer.h"

namespace engine {

class Camera;
class Canvas;
class Renderer;

// Draws the frame when the engine wants one (step 9 of a frame). Every enabled camera on an active
// object draws in order of depth: it fills its viewport with its background colour (Skybox and
// SolidColor), then draws its world renderers (enabled, on active objects of a layer in its culling
// mask) sorted by sorting layer, order and distance. The main camera also draws the camera-space and
// world-space canvases, which sort among its renderers as the "Default" layer with the canvas's
// sortingOrder at the canvas's distance. After each camera the behaviours on the camera's object get
// OnPostRender; screen reads (Texture2D::ReadPixels) see the frame as drawn so far. The overlay canvases
// (all canvases, without a main camera) come last, over everything. Screenshots asked for during the
// frame are written once it is complete. What no camera fills is black.
class RenderSystem : public EngineSystem {
public:
    // The current engine's renderer (made on first use).
    static RenderSystem& Current();

    // Threads that draw one camera's view (0: all the machine has).
    int threads = 0;

    void Render() override;

    // The frame as last drawn, Screen::width x Screen::height once something was drawn.
    const FrameBuffer& frame() const { return *frame_; }
    int renderCount() const { return renderCount_; }

    // Writes the next rendered frame as a PNG file; the engine is asked to render in this frame.
    void RequestScreenshot(std::filesystem::path path);

    // Cameras join while they are attached; in creation order.
    void AddCamera(Camera* camera);
    void RemoveCamera(Camera* camera);
    std::vector<Camera*> cameras() const;
    // Renderers join while they are attached.
    void AddRenderer(Renderer* renderer);
    void RemoveRenderer(Renderer* renderer);

private:
    void DrawCamera(Camera& camera, const std::vector<Canvas*>& canvases);
    void WriteScreenshots();

    std::shared_ptr<FrameBuffer> frame_ = std::make_shared<FrameBuffer>();
    // One list for each camera and one for the overlay canvases, so that each keeps what it drew before
    // (see DrawList::Execute).
    std::map<uint64_t, DrawList> cameraLists_;  // by camera instance id
    DrawList overlayList_;
    DrawList::BandMarks marks_;  // the frame is drawn only by these lists
    std::vector<std::filesystem::path> pendingShots_;
    std::set<std::string, std::less<>> unknownLayers_;  // logged once each
    std::map<uint64_t, Camera*> cameras_;               // by instance id
    std::map<uint64_t, Renderer*> renderers_;           // by instance id
    int renderCount_ = 0;
};

}  // namespace engine
