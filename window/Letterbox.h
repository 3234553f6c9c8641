#pragma once

#include <optional>

#include "engine/math/Vector.h"

namespace window {

// Where the screen's picture sits in a window: scaled to fit whole and centred, with bands on the two
// sides that the aspects leave over. Window pixels count from the top-left corner, screen pixels from the
// bottom-left, as the engine's input does.
struct Letterbox {
    // The picture for a screen of `screenWidth` x `screenHeight` in a window of `windowWidth` x
    // `windowHeight` (any unit: window coordinates or drawable pixels).
    static Letterbox Fit(int screenWidth, int screenHeight, int windowWidth, int windowHeight);

    // The picture's rectangle in the window: whole pixels, so that drawing and input agree.
    int x = 0, y = 0, width = 0, height = 0;
    int screenWidth = 0, screenHeight = 0;

    // The screen point under a window point; nothing in the bands or outside the window. The picture's
    // edges belong to it, and so does what lies within kEdge beyond them (a point on the screen's edge
    // that float rounding put just outside).
    std::optional<engine::Vector2> ToScreen(float windowX, float windowY) const;
    static constexpr float kEdge = 1.0f / 64.0f;
    // The same, held to the picture's edge (for a finger that slides into a band).
    engine::Vector2 ToScreenClamped(float windowX, float windowY) const;
    // The window point that shows a screen point.
    engine::Vector2 ToWindow(engine::Vector2 screen) const;
};

}  // namespace window
