#pragma once

#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector.h"
#include "engine/ui/CanvasCamera.h"

namespace engine {

class Graphic;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// The root of a user-interface tree. A root canvas in a screen-space mode drives its own rectangle: it
// covers the screen (screen size / scale factor, the scale factor coming from a CanvasScaler on the same
// object). An overlay canvas lies in screen pixels (world x, y = screen x, y); a camera canvas stands
// `planeDistance` in front of the main camera (CanvasCamera), so its objects have world positions that the
// camera converts like any other; without a camera it lies in screen pixels like an overlay. A world-space
// canvas stays where its transform puts it.
//
// Order on screen: camera and world canvases below overlay ones, then by `sortingOrder`, then by order in
// the hierarchy (the scene's roots, then the kept objects); within a canvas, later in a depth-first walk
// is on top (children over their parent, later siblings over earlier ones). A nested canvas is part of the
// canvas it lies in unless it sets `overrideSorting`: then it is ordered by its own `sortingOrder` among
// the root canvases (of its root's kind), for drawing and for pointer ray casts alike, and after its root
// canvas when the orders are equal. It can be added, removed or switched over at any time.
class Canvas : public BehaviourOf<Canvas> {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    // Only a nested canvas's own; a root canvas always sorts by its sortingOrder.
    bool overrideSorting = false;
    int sortingOrder = 0;
    float planeDistance = 100;

    RectTransform* rectTransform() const;
    // The outermost canvas that this one is nested in (itself when it is a root).
    Canvas* rootCanvas() const;
    bool isRootCanvas() const { return rootCanvas() == this; }
    float scaleFactor() const;

    // True when the canvas is drawn over every camera's picture (its root canvas is an overlay).
    bool drawsAsOverlay() const;
    // True when the canvas's world units are screen pixels.
    bool inScreenPixels() const;
    // The camera through which the canvas's world points reach the screen; none when they are screen pixels.
    std::optional<CanvasCamera> ScreenCamera() const;
    Vector2 WorldToScreenPoint(Vector3 world) const;
    // The point of the canvas's plane under a screen point; false when it can't be hit from the camera.
    bool ScreenToCanvasPlane(Vector2 screen, Vector3& world) const;

    // The graphics of this canvas that are drawn, in drawing order (the last is on top). Inactive objects,
    // switched-off graphics and the contents of switched-off nested canvases are left out.
    std::vector<Graphic*> DrawnGraphics() const;

    // Lays out every root canvas for the current screen, scaler and camera. The input phase does this
    // every frame; the renderer calls it before it draws.
    static void ForceUpdateCanvases();
    // The active root canvases and the nested canvases that override the sorting, bottom first.
    static std::vector<Canvas*> DrawingOrder();
    // The point of a rectangle's own space under a screen point; false when its canvas can't be hit there.
    static bool ScreenPointToLocalPoint(const RectTransform& rect, Vector2 screen, Vector2& local);
    // Where an object shows on the screen: the centre of a user-interface rectangle through its canvas,
    // or the position of another object through the main camera.
    static Vector2 ScreenPointOf(const Transform& transform);
    // Where a world point of an object shows on the screen: through the canvas of a user-interface
    // rectangle, else through the main camera.
    static Vector2 ScreenPointOf(const Transform& transform, Vector3 world);

    void UpdatePlacement();

    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnAttached() override { UpdatePlacement(); }

private:
    bool warnedNoRect_ = false;
};

}  // namespace engine
