#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/DrawList.h"
#include "engine/EngineSystem.h"
#include "engine/FrameBuffer.h"

namespace engine {

class Camera;

// Draws the frame when the engine wants one (step 9 of a frame): every enabled camera on an active
// object in order of depth, each filling its viewport with its background colour (Skybox and
// SolidColor), then its world renderers (enabled, on active objects of a layer in its culling mask),
// then the canvases (CanvasDrawer). After each camera the behaviours on the camera's object get
// OnPostRender; screen reads (Texture2D::ReadPixels) see the frame as drawn so far. Screenshots asked
// for during the frame are written once everything is drawn. Without any camera the frame is black.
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

  private:
    void DrawCamera(Camera& camera);
    void WriteScreenshots();

    std::shared_ptr<FrameBuffer> frame_ = std::make_shared<FrameBuffer>();
    DrawList list_;
    std::vector<std::filesystem::path> pendingShots_;
    std::set<std::string, std::less<>> unknownLayers_;  // logged once each
    int renderCount_ = 0;
};

}  // namespace engine
