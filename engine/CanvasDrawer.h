#pragma once

namespace engine {

class RenderContext;

// The UI's hook into the renderer. A component that also derives from CanvasDrawer (the UI's canvas)
// is asked, for every camera, to add its graphics to the camera's context once the camera's world
// renderers are in: while it sits on an active object (and, for a behaviour, is enabled). Drawers go
// in increasing CanvasSortOrder, then creation order, so later ones draw on top. A drawer decides itself
// which cameras show it (context.camera()).
class CanvasDrawer {
  public:
    virtual ~CanvasDrawer() = default;
    virtual int CanvasSortOrder() const { return 0; }
    virtual void DrawCanvas(RenderContext& context) = 0;
};

}  // namespace engine
