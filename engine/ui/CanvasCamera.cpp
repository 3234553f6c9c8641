/*
 * Converts between screen pixels and world space for whatever camera the installed provider
 * describes, with the middle of the screen on the camera's axis. Both conversions scale by
 * UnitsPerPixel, which reads the screen height at the time of the call, and rays are built from
 * ScreenToWorldPoint.
 */
#include "engine/ui/CanvasCamera.h"

#include <cmath>

#include "engine/core/RunStatic.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Screen.h"

namespace engine {

namespace {
// Each run starts without a provider; the camera side installs one for the run.
RunStatic<CanvasCamera::Provider> provider;

Vector2 ScreenCentre() { return {Screen::width() / 2.0f, Screen::height() / 2.0f}; }
}  // namespace

void CanvasCamera::SetProvider(Provider p) { provider = std::move(p); }

std::optional<CanvasCamera> CanvasCamera::Main() {
    const Provider& p = provider;
    return p ? p() : std::nullopt;
}

float CanvasCamera::UnitsPerPixel(float depth) const {
    const float height = static_cast<float>(Screen::height());
    // Depth plays no part here: size 5 on a screen 1000 pixels high gives 0.01 units per pixel. In
    // perspective, 60 degrees at depth 10 gives about 0.0115, growing in proportion to depth.
    if (orthographic) return 2.0f * orthographicSize / height;
    return 2.0f * depth * std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad) / height;
}

Vector3 CanvasCamera::ScreenToWorldPoint(Vector3 screen) const {
    const Vector2 c = ScreenCentre();
    const float units = UnitsPerPixel(screen.z);
    const Vector3 local{(screen.x - c.x) * units, (screen.y - c.y) * units, screen.z};
    return position + rotation * local;
}

Vector3 CanvasCamera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 local = Quaternion::Inverse(rotation) * (world - position);
    const float units = UnitsPerPixel(local.z);
    const Vector2 c = ScreenCentre();
    // A perspective point at depth 0 has no finite projection, so the centre stands in and the
    // division below is skipped.
    if (units == 0.0f) return {c.x, c.y, local.z};
    return {c.x + local.x / units, c.y + local.y / units, local.z};
}

void CanvasCamera::ScreenPointToRay(Vector2 screen, Vector3& origin, Vector3& direction) const {
    const Vector3 forward = rotation * Vector3::forward();
    if (orthographic) {
        origin = ScreenToWorldPoint({screen.x, screen.y, 0});
        direction = forward;
        return;
    }
    origin = position;
    direction = (ScreenToWorldPoint({screen.x, screen.y, 1}) - position).normalized();
}

}  // namespace engine
