#include "scenes/kit/art/Outline.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "scenes/kit/art/Painter.h"

namespace scenes::art {

using engine::Color;

namespace {

// A pixel at least this opaque is inside the silhouette.
constexpr float kInside = 0.5f;
constexpr float kFar = 1e20f;

// The squared distance of each of `n` samples to the nearest sample whose `f` is zero, where `f` holds zero
// or kFar, `step` apart in `data`; by the lower envelope of parabolas, in time linear in `n`.
void SquaredDistances(float* data, int n, size_t step, std::vector<float>& f, std::vector<int>& v,
                      std::vector<float>& z) {
    for (int q = 0; q < n; ++q) f[q] = data[q * step];
    int k = 0;
    v[0] = 0;
    z[0] = -kFar;
    z[1] = kFar;
    auto meet = [&](int q, int p) {  // where the parabolas of samples q and p cross
        return ((f[q] + float(q) * float(q)) - (f[p] + float(p) * float(p))) / float(2 * q - 2 * p);
    };
    for (int q = 1; q < n; ++q) {
        float s = meet(q, v[k]);
        while (s <= z[k]) s = meet(q, v[--k]);  // z[0] lies below every crossing
        ++k;
        v[k] = q;
        z[k] = s;
        z[k + 1] = kFar;
    }
    k = 0;
    for (int q = 0; q < n; ++q) {
        while (z[k + 1] < float(q)) ++k;
        const float d = float(q - v[k]);
        data[q * step] = d * d + f[v[k]];
    }
}

bool BesideInside(const Painter& painter, int x, int y) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (painter.PixelAt(x + dx, y + dy).a >= kInside) return true;
    return false;
}

}  // namespace

void OutlineEdges(Painter& painter, float width, Color color) {
    // Distances to the nearest pixel outside the silhouette, on a grid one pixel wider all round whose
    // border lies outside.
    const int w = painter.width() + 2, h = painter.height() + 2;
    std::vector<float> distance(static_cast<size_t>(w) * static_cast<size_t>(h), 0.0f);
    for (int y = 0; y < painter.height(); ++y)
        for (int x = 0; x < painter.width(); ++x)
            if (painter.PixelAt(x, y).a >= kInside) distance[size_t(y + 1) * size_t(w) + size_t(x + 1)] = kFar;
    const int longest = std::max(w, h);
    std::vector<float> f(longest);
    std::vector<int> v(longest);
    std::vector<float> z(longest + 1);
    for (int x = 0; x < w; ++x) SquaredDistances(&distance[size_t(x)], h, size_t(w), f, v, z);
    for (int y = 0; y < h; ++y) SquaredDistances(&distance[size_t(y) * size_t(w)], w, 1, f, v, z);

    for (int y = 0; y < painter.height(); ++y) {
        for (int x = 0; x < painter.width(); ++x) {
            const Color under = painter.PixelAt(x, y);
            if (under.a <= 0.0f) continue;
            // The silhouette's edge lies about half a pixel before the nearest outside pixel's centre.
            const float d = std::sqrt(distance[size_t(y + 1) * size_t(w) + size_t(x + 1)]);
            const float ink = under.a >= kInside            ? std::clamp(width + 0.5f - d, 0.0f, 1.0f)
                              : BesideInside(painter, x, y) ? 1.0f   // the smoothed rim of the silhouette
                                                            : 0.0f;  // a see-through part, a shadow
            if (ink <= 0.0f) continue;
            const Color mixed = Color::Lerp(under, color, ink * color.a);
            painter.SetPixel(x, y, {mixed.r, mixed.g, mixed.b, under.a});
        }
    }
}

std::shared_ptr<engine::Sprite> Outlined(const std::shared_ptr<engine::Sprite>& sprite) {
    if (!sprite || !sprite->texture()) return sprite;
    // Keyed by the picture itself: the weak key keeps a drawn-over picture's place from being taken by another.
    static std::map<std::weak_ptr<engine::Sprite>, std::shared_ptr<engine::Sprite>,
                    std::owner_less<std::weak_ptr<engine::Sprite>>>
        outlined;
    auto found = outlined.find(sprite);
    if (found != outlined.end()) return found->second;
    const engine::Rect r = sprite->rect();
    const int x0 = static_cast<int>(r.x), y0 = static_cast<int>(r.y);
    const int w = static_cast<int>(r.width), h = static_cast<int>(r.height);
    Painter painter(w, h);
    const std::vector<Color> pixels = sprite->texture()->GetPixels(x0, y0, w, h);
    if (pixels.size() != size_t(w) * size_t(h)) return sprite;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) painter.SetPixel(x, y, pixels[size_t(y) * size_t(w) + size_t(x)]);
    OutlineEdges(painter, std::clamp(std::min(w, h) / 26.0f, 2.0f, 10.0f));
    auto drawn =
        engine::Sprite::Create(painter.ToTexture(sprite->name() + "Outlined"), engine::Rect(0, 0, float(w), float(h)),
                               sprite->pivot(), sprite->pixelsPerUnit());
    if (drawn) drawn->SetName(sprite->name());
    return outlined[sprite] = drawn;
}

void OutlinedCircle(Painter& painter, float cx, float cy, float radius, Color fill, float width, Color color) {
    painter.FillCircle(cx, cy, radius + width, color);
    painter.FillCircle(cx, cy, radius, fill);
}

void OutlinedRoundedRect(Painter& painter, float x0, float y0, float x1, float y1, float radius, Color fill,
                         float width, Color color) {
    painter.FillRoundedRect(x0 - width, y0 - width, x1 + width, y1 + width, radius + width, color);
    painter.FillRoundedRect(x0, y0, x1, y1, radius, fill);
}

void OutlinedPolygon(Painter& painter, const std::vector<engine::Vector2>& points, Color fill, float width,
                     Color color) {
    // Strokes twice the width along the edges; the fill then covers their inner halves.
    for (size_t i = 0; i < points.size(); ++i) {
        const engine::Vector2 a = points[i], b = points[(i + 1) % points.size()];
        painter.Line(a.x, a.y, b.x, b.y, 2 * width, color);
    }
    painter.FillPolygon(points, fill);
}

}  // namespace scenes::art
