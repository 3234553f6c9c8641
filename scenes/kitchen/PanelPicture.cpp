#include "scenes/kitchen/PanelPicture.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/math/Rect.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace scenes::art::kitchen {

namespace {

using engine::Color;

// How far a point lies outside the rectangle's rounded edge; less than 0 inside it.
float SignedDistance(const RoundedLayer& l, float x, float y) {
    const float r = l.radius;
    const float dx = std::max(l.x0 + r - x, x - (l.x1 - r)), dy = std::max(l.y0 + r - y, y - (l.y1 - r));
    const float ox = std::max(dx, 0.0f), oy = std::max(dy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(dx, dy), 0.0f) - r;
}

// The share of the pixel about (x, y) that the rectangle covers: its edge is smoothed over a pixel's width.
float Coverage(const RoundedLayer& l, float x, float y) {
    return std::clamp(0.5f - SignedDistance(l, x, y), 0.0f, 1.0f);
}

// The pixels of a row, about height y, that the rectangle covers whole: first..last (none when first > last).
std::pair<int, int> WholeSpan(const RoundedLayer& l, float y, int width) {
    // A pixel is covered whole where its middle lies half a pixel or more within the edge.
    const float r = l.radius, within = r - 0.5f;
    const float dy = std::max({l.y0 + r - y, y - (l.y1 - r), 0.0f});
    if (within < 0 || dy > within) return {1, 0};
    const float half = std::sqrt(within * within - dy * dy);
    const int first = static_cast<int>(std::ceil(l.x0 + r - half - 0.5f));
    const int last = static_cast<int>(std::floor(l.x1 - r + half - 0.5f));
    return {std::max(first, 0), std::min(last, width - 1)};
}

// The layers laid over one another at the pixel about (x, y).
Color Composed(const std::vector<RoundedLayer>& layers, float x, float y) {
    float r = 0, g = 0, b = 0, a = 0;  // premultiplied
    for (const RoundedLayer& l : layers) {
        const float c = Coverage(l, x, y) * l.color.a;
        r = l.color.r * c + r * (1 - c);
        g = l.color.g * c + g * (1 - c);
        b = l.color.b * c + b * (1 - c);
        a = c + a * (1 - c);
    }
    return a > 0 ? Color{r / a, g / a, b / a, a} : Color::clear();
}

}  // namespace

std::shared_ptr<engine::Sprite> LayeredPanel(const std::string& name, int width, int height,
                                             const std::vector<RoundedLayer>& layers) {
    std::vector<engine::Color32> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    const engine::Color32 top(layers.back().color);
    for (int y = 0; y < height; ++y) {
        const float cy = static_cast<float>(y) + 0.5f;
        const auto [first, last] = WholeSpan(layers.back(), cy, width);
        engine::Color32* row = pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(width);
        for (int x = 0; x < width; ++x) {
            if (x == first && first <= last) {
                std::fill(row + first, row + last + 1, top);
                x = last;
                continue;
            }
            row[x] = engine::Color32(Composed(layers, static_cast<float>(x) + 0.5f, cy));
        }
    }
    auto texture = engine::Texture2D::CreateUploaded(width, height, std::move(pixels));
    texture->SetName(name);
    auto sprite = engine::Sprite::Create(
        texture, engine::Rect(0, 0, static_cast<float>(width), static_cast<float>(height)), {0.5f, 0.5f}, 100);
    if (sprite) sprite->SetName(name);
    return sprite;
}

}  // namespace scenes::art::kitchen
