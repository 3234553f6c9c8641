#include "scenes/kit/art/Painter.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Rect.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace scenes::art {

using engine::Color;
using engine::Vector2;

namespace {
// Samples per pixel side for the edge smoothing.
constexpr int kSamples = 3;

float DistanceToSegment(float px, float py, float ax, float ay, float bx, float by) {
    const float dx = bx - ax, dy = by - ay;
    const float lengthSq = dx * dx + dy * dy;
    float t = lengthSq > 0 ? ((px - ax) * dx + (py - ay) * dy) / lengthSq : 0.0f;
    t = std::clamp(t, 0.0f, 1.0f);
    const float cx = ax + t * dx - px, cy = ay + t * dy - py;
    return std::sqrt(cx * cx + cy * cy);
}
}  // namespace

Painter::Painter(int width, int height, Color background)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_), background) {}

void Painter::Blend(int x, int y, Color color, float coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || coverage <= 0.0f) return;
    Color& under = pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
    const float a = color.a * coverage;
    const float outA = a + under.a * (1.0f - a);
    if (outA <= 0.0f) {
        under = Color::clear();
        return;
    }
    auto mix = [&](float top, float bottom) { return (top * a + bottom * under.a * (1.0f - a)) / outA; };
    under = {mix(color.r, under.r), mix(color.g, under.g), mix(color.b, under.b), outA};
}

void Painter::FillShape(float x0, float y0, float x1, float y1, const std::function<bool(float, float)>& inside,
                        Color color) {
    const int xa = std::max(0, static_cast<int>(std::floor(std::min(x0, x1))));
    const int xb = std::min(width_ - 1, static_cast<int>(std::ceil(std::max(x0, x1))));
    const int ya = std::max(0, static_cast<int>(std::floor(std::min(y0, y1))));
    const int yb = std::min(height_ - 1, static_cast<int>(std::ceil(std::max(y0, y1))));
    for (int y = ya; y <= yb; ++y)
        for (int x = xa; x <= xb; ++x) {
            int hits = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx)
                    if (inside(x + (sx + 0.5f) / kSamples, y + (sy + 0.5f) / kSamples)) ++hits;
            Blend(x, y, color, static_cast<float>(hits) / (kSamples * kSamples));
        }
}

void Painter::FillRect(float x0, float y0, float x1, float y1, Color color) {
    FillShape(
        x0, y0, x1, y1,
        [=](float x, float y) {
            return x >= std::min(x0, x1) && x < std::max(x0, x1) && y >= std::min(y0, y1) && y < std::max(y0, y1);
        },
        color);
}

void Painter::FillRoundedRect(float x0, float y0, float x1, float y1, float radius, Color color) {
    const float left = std::min(x0, x1), right = std::max(x0, x1);
    const float bottom = std::min(y0, y1), top = std::max(y0, y1);
    const float r = std::clamp(radius, 0.0f, std::min(right - left, top - bottom) / 2);
    FillShape(
        left, bottom, right, top,
        [=](float x, float y) {
            const float cx = std::clamp(x, left + r, right - r);
            const float cy = std::clamp(y, bottom + r, top - r);
            const float dx = x - cx, dy = y - cy;
            return x >= left && x < right && y >= bottom && y < top && dx * dx + dy * dy <= r * r;
        },
        color);
}

void Painter::FillCircle(float cx, float cy, float radius, Color color) { FillEllipse(cx, cy, radius, radius, color); }

void Painter::FillEllipse(float cx, float cy, float rx, float ry, Color color) {
    if (rx <= 0 || ry <= 0) return;
    FillShape(
        cx - rx, cy - ry, cx + rx, cy + ry,
        [=](float x, float y) {
            const float u = (x - cx) / rx, v = (y - cy) / ry;
            return u * u + v * v <= 1.0f;
        },
        color);
}

void Painter::Ring(float cx, float cy, float radius, float thickness, Color color) {
    const float outer = radius + thickness / 2, inner = std::max(0.0f, radius - thickness / 2);
    FillShape(
        cx - outer, cy - outer, cx + outer, cy + outer,
        [=](float x, float y) {
            const float d = std::hypot(x - cx, y - cy);
            return d <= outer && d >= inner;
        },
        color);
}

void Painter::FillPolygon(const std::vector<Vector2>& points, Color color) {
    if (points.size() < 3) return;
    float x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
    for (const Vector2& p : points) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    FillShape(
        x0, y0, x1, y1,
        [&points](float x, float y) {
            bool inside = false;
            for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                const Vector2 a = points[i], b = points[j];
                if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
            }
            return inside;
        },
        color);
}

void Painter::Line(float x0, float y0, float x1, float y1, float thickness, Color color) {
    const float half = thickness / 2;
    FillShape(
        std::min(x0, x1) - half, std::min(y0, y1) - half, std::max(x0, x1) + half, std::max(y0, y1) + half,
        [=](float x, float y) { return DistanceToSegment(x, y, x0, y0, x1, y1) <= half; }, color);
}

Color Painter::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear();
    return pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

std::shared_ptr<engine::Texture2D> Painter::ToTexture(const std::string& name) const {
    auto texture = engine::Texture2D::Create(width_, height_);
    texture->SetName(name);
    texture->SetPixels(pixels_);
    texture->Apply();
    return texture;
}

std::shared_ptr<engine::Sprite> Painter::ToSprite(const std::string& name, float pixelsPerUnit) const {
    auto sprite = engine::Sprite::Create(ToTexture(name),
                                         engine::Rect(0, 0, static_cast<float>(width_), static_cast<float>(height_)),
                                         {0.5f, 0.5f}, pixelsPerUnit);
    if (sprite) sprite->SetName(name);
    return sprite;
}

}  // namespace scenes::art
