#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

namespace engine {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

// A view of the world onto the screen. It looks along its transform's forward axis (+z unrotated), with
// +y up on screen; the transform's scale does not affect the view. Screen points are pixels of the
// simulated screen (Screen::width x Screen::height) from its bottom-left corner, with z the distance in
// front of the camera; viewport points are the same in 0..1 across the camera's `rect`.
class Camera : public BehaviourOf<Camera> {
public:
    bool orthographic = true;
    float orthographicSize = 5.0f;  // half the view's height in world units
    float fieldOfView = 60.0f;      // vertical, degrees, when not orthographic
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    // Cameras draw in increasing depth; the later ones draw over the earlier ones.
    float depth = -1.0f;
    int cullingMask = -1;  // bit per object layer
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    // The colour a Skybox or SolidColor camera fills its view with first; the screen itself stays opaque.
    Color backgroundColor{49 / 255.0f, 77 / 255.0f, 121 / 255.0f, 0.0f};
    Rect rect{0, 0, 1, 1};  // viewport on the screen, 0..1

    // The first enabled camera tagged "MainCamera" on an active object, in creation order; none: nullptr.
    static Camera* main();
    // Enabled cameras on active objects in drawing order (depth, then creation).
    static std::vector<Camera*> allCameras();

    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // From the near plane through the point: along the view for an orthographic camera, away from the
    // camera's position otherwise.
    Ray ScreenPointToRay(Vector3 screen) const;
    Ray ViewportPointToRay(Vector3 viewport) const;

    // World units in view space (x right, y up, z forward) and back.
    Vector3 WorldToView(Vector3 world) const;
    Vector3 ViewToWorld(Vector3 view) const;
    // Half the view's size in world units at a distance in front of the camera.
    Vector2 HalfExtentAt(float distance) const;

protected:
    // A camera joins the renderer (bringing it into the engine, so that frames the engine wants get
    // drawn) and describes the main camera to the user interface.
    void OnAttached() override;
    void OnDetaching() override;
};

}  // namespace engine
