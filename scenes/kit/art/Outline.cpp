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

// The squared distance from each pixel of a grid to the nearest pixel outside, where it is at most `reach`
// pixels away (else at least reach * reach): the distance along its row to the nearest outside pixel of each
// row near it, taken the shortest across them.
std::vector<int> SquaredDistances(const std::vector<float>& alpha, size_t w, size_t h, int reach) {
    std::vector<int> along(w * h, 0);  // capped at `reach`
    for (size_t y = 0; y < h; ++y) {
        int* row = &along[y * w];
        const float* inside = &alpha[y * w];
        int run = 0;
        for (size_t x = 0; x < w; ++x) row[x] = run = inside[x] >= kInside ? std::min(run + 1, reach) : 0;
        run = 0;
        for (size_t x = w; x-- > 0;) row[x] = std::min(row[x], run = row[x] == 0 ? 0 : std::min(run + 1, reach));
    }
    std::vector<int> squared(w * h, 0);
    for (size_t y = 0; y < h; ++y) {
        for (size_t x = 0; x < w; ++x) {
            const size_t at = y * w + x;
            int best = along[at] * along[at];
            for (int dy = 1; dy * dy < best; ++dy) {
                const size_t up = std::min(h - 1, y + size_t(dy)), down = y >= size_t(dy) ? y - size_t(dy) : 0;
                const int near = std::min(along[up * w + x], along[down * w + x]);
                best = std::min(best, dy * dy + near * near);
            }
            squared[at] = best;
        }
    }
    return squared;
}

// Whether a pixel of the opacity grid (one pixel wider all round than the picture) has a neighbour inside the
// silhouette.
bool BesideInside(const std::vector<float>& alpha, size_t w, size_t at) {
    for (size_t row : {at - w, at, at + w})
        if (alpha[row - 1] >= kInside || alpha[row] >= kInside || alpha[row + 1] >= kInside) return true;
    return false;
}

}  // namespace

void OutlineEdges(Painter& painter, float width, Color color) {
    // The picture's opacity and the distances to the nearest pixel outside the silhouette, on a grid one
    // pixel wider all round whose border lies outside.
    const size_t w = size_t(painter.width()) + 2, h = size_t(painter.height()) + 2;
    std::vector<float> alpha(w * h, 0.0f);
    for (int y = 0; y < painter.height(); ++y)
        for (int x = 0; x < painter.width(); ++x) alpha[size_t(y + 1) * w + size_t(x + 1)] = painter.PixelAt(x, y).a;
    const std::vector<int> distance = SquaredDistances(alpha, w, h, static_cast<int>(std::ceil(width)) + 2);

    // The silhouette's edge lies about half a pixel before the nearest outside pixel's centre.
    const float reach = (width + 0.5f) * (width + 0.5f);
    for (int y = 0; y < painter.height(); ++y) {
        for (int x = 0; x < painter.width(); ++x) {
            const size_t at = size_t(y + 1) * w + size_t(x + 1);
            if (alpha[at] <= 0.0f || float(distance[at]) >= reach) continue;
            const float ink = alpha[at] >= kInside
                                  ? std::clamp(width + 0.5f - std::sqrt(float(distance[at])), 0.0f, 1.0f)
                              : BesideInside(alpha, w, at) ? 1.0f   // the smoothed rim of the silhouette
                                                           : 0.0f;  // a see-through part, a shadow
            if (ink <= 0.0f) continue;
            const Color under = painter.PixelAt(x, y);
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
    for (int y = 0; y < h; ++y) {
        const auto row = pixels.begin() + std::ptrdiff_t(y) * w;
        std::copy(row, row + w, painter.Row(y).begin());
    }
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
