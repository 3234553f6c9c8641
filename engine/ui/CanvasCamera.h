#pragma once

#include <functional>
#include <optional>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {

// The main camera as the user interface and the pointer events see it: a full-screen camera looking along
// its forward axis (+z unrotated), screen x to its right and y up. The camera side installs a provider
// that describes the main camera; without one (or while it reports none) world units are screen pixels.
struct CanvasCamera {
    Vector3 position{0, 0, -10};
    Quaternion rotation;
    bool orthographic = true;
    float orthographicSize = 5;  // half the view's height in world units
    float fieldOfView = 60;      // vertical, degrees

    // World units per screen pixel on a plane `depth` in front of the camera.
    float UnitsPerPixel(float depth) const;
    // `screen.z` is the depth in front of the camera.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // The result's z is the depth in front of the camera.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // The ray through a screen point: from the camera (perspective) or from the camera's plane (orthographic).
    void ScreenPointToRay(Vector2 screen, Vector3& origin, Vector3& direction) const;

    using Provider = std::function<std::optional<CanvasCamera>()>;
    static void SetProvider(Provider provider);
    static std::optional<CanvasCamera> Main();
};

}  // namespace engine
