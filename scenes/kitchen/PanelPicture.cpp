#include "scenes/kitchen/PanelPicture.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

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

// Pixels first..last of a row, none when first > last.
struct Run {
    int first = 1, last = 0;
    bool Holds(int x) const { return x >= first && x <= last; }
};

// The pixels of a row, about height y, whose middles lie no further than `d` outside the rectangle's edge (within
// it where d < 0).
Run Span(const RoundedLayer& l, float y, float d) {
    const float r = l.radius, reach = r + d;
    const float dy = std::max({l.y0 + r - y, y - (l.y1 - r), 0.0f});
    if (reach < 0 || dy > reach) return {1, 0};
    const float half = std::sqrt(reach * reach - dy * dy);
    return {static_cast<int>(std::ceil(l.x0 + r - half - 0.5f)), static_cast<int>(std::floor(l.x1 - r + half - 0.5f))};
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
    // Each layer of a row lies wholly over a pixel, wholly away from it, or partly over it near its edge: between
    // the places where that changes, a row is of one colour, except where some layer's edge passes. Those
    // places are taken a pixel wide of the edge's smoothing, on the safe side.
    constexpr float kEdge = 1.5f;
    std::vector<engine::Color32> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    std::vector<Run> reached(layers.size()), whole(layers.size());
    std::vector<int> breaks;
    for (int y = 0; y < height; ++y) {
        const float cy = static_cast<float>(y) + 0.5f;
        breaks = {0, width};
        for (size_t i = 0; i < layers.size(); ++i) {
            reached[i] = Span(layers[i], cy, kEdge);
            whole[i] = Span(layers[i], cy, -kEdge);
            for (const Run& run : {reached[i], whole[i]})
                if (run.first <= run.last)
                    breaks.insert(breaks.end(), {std::clamp(run.first, 0, width), std::clamp(run.last + 1, 0, width)});
        }
        std::sort(breaks.begin(), breaks.end());
        engine::Color32* row = pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(width);
        for (size_t k = 0; k + 1 < breaks.size(); ++k) {
            const int from = breaks[k], to = breaks[k + 1];
            if (from >= to) continue;
            bool edge = false;
            for (size_t i = 0; i < layers.size(); ++i) edge = edge || (reached[i].Holds(from) && !whole[i].Holds(from));
            if (edge) {
                for (int x = from; x < to; ++x)
                    row[x] = engine::Color32(Composed(layers, static_cast<float>(x) + 0.5f, cy));
            } else {
                std::fill(row + from, row + to, engine::Color32(Composed(layers, static_cast<float>(from) + 0.5f, cy)));
            }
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
