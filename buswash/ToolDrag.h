#pragma once

#include <limits>
#include <string>
#include <string_view>

#include "engine/math/Vector.h"

namespace engine {
class GameObject;
}

// What the bus-wash tools share: the pointer in the world, the limits they are kept in, the help
// pointer's pause, the work found under a point and the text lists of work still to do.
namespace buswash {

// Depth in front of the camera at which the dragged tools and the water tools meet the pointer.
inline constexpr float kDragDepth = 100.0f;
inline constexpr float kWaterDepth = 10.0f;

// The world point under a screen position (or under the pointer), `depth` in front of the main camera;
// the screen position itself when the scene has no camera.
engine::Vector3 PointerWorldPosition(engine::Vector2 screen, float depth);
engine::Vector3 PointerWorldPosition(float depth);
engine::Vector2 PointerScreenPosition();

// A box a tool is kept in; a side that is not given does not limit.
struct DragLimits {
    static constexpr float kOpen = std::numeric_limits<float>::infinity();
    float yMax = kOpen;
    float yMin = -kOpen;
    float xMin = -kOpen;
    float xMax = kOpen;

    engine::Vector3 Clamp(engine::Vector3 p) const;
};

// Distance in the picture's plane (z left out).
float PlanarDistance(engine::Vector3 a, engine::Vector3 b);

// The help pointer while a tool is dragged: paused, and at the end its countdown restarts and it is free.
void PauseHelp();
void ResumeHelp();

// The first object under the screen point, by the user-interface ray cast, whose name starts with `prefix`.
engine::GameObject* FirstHitNamed(engine::Vector2 screen, std::string_view prefix);

// Lists of work are names each followed by a comma ("Dirt1,Dirt3,").
void RemoveFromList(std::string& list, std::string_view name);
bool ListHas(std::string_view list, std::string_view name);

// The number at the end of a name within 1..count ("Wax3" -> 3), or 0.
int PieceNumber(std::string_view name, std::string_view prefix, int count);

}  // namespace buswash
