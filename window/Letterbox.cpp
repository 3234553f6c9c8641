/*
 * Works out the picture's rectangle in the window from the smaller of the two axis scales and
 * converts points both ways through it. The conversions divide by the stored sizes, so a box has
 * to come from Fit before they are used.
 */
#include "window/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace window {

Letterbox Letterbox::Fit(int screenWidth, int screenHeight, int windowWidth, int windowHeight) {
    Letterbox box;
    box.screenWidth = std::max(1, screenWidth);
    box.screenHeight = std::max(1, screenHeight);
    // A 2048 x 1536 screen in a 1280 x 720 window gives min(0.625, 0.46875), so the picture is 960
    // x 720 at x 160, y 0.
    const double scale = std::min(static_cast<double>(windowWidth) / box.screenWidth,
                                  static_cast<double>(windowHeight) / box.screenHeight);
    // At least one pixel even for an empty window, as the conversions divide by it.
    box.width = std::max(1, static_cast<int>(std::lround(box.screenWidth * scale)));
    box.height = std::max(1, static_cast<int>(std::lround(box.screenHeight * scale)));
    box.x = (windowWidth - box.width) / 2;
    box.y = (windowHeight - box.height) / 2;
    return box;
}

engine::Vector2 Letterbox::ToScreenClamped(float windowX, float windowY) const {
    const float u = std::clamp((windowX - static_cast<float>(x)) / static_cast<float>(width), 0.0f, 1.0f);
    const float v = std::clamp((windowY - static_cast<float>(y)) / static_cast<float>(height), 0.0f, 1.0f);
    return {u * static_cast<float>(screenWidth), (1.0f - v) * static_cast<float>(screenHeight)};
}

std::optional<engine::Vector2> Letterbox::ToScreen(float windowX, float windowY) const {
    // A point accepted within the margin is still clamped below, so the result never lies off the
    // screen.
    if (windowX < static_cast<float>(x) - kEdge || windowY < static_cast<float>(y) - kEdge ||
        windowX > static_cast<float>(x + width) + kEdge || windowY > static_cast<float>(y + height) + kEdge)
        return std::nullopt;
    return ToScreenClamped(windowX, windowY);
}

engine::Vector2 Letterbox::ToWindow(engine::Vector2 screen) const {
    return {static_cast<float>(x) + screen.x / static_cast<float>(screenWidth) * static_cast<float>(width),
            static_cast<float>(y) + (1.0f - screen.y / static_cast<float>(screenHeight)) * static_cast<float>(height)};
}

}  // namespace window
