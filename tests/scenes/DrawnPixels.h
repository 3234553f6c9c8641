#pragma once

// What a world picture shows of itself: the box its drawn pixels fill in the world or on the screen, and the
// pixels of its sprite read by world point.
#include <algorithm>
#include <array>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace scenes::testing {

// A pixel at least this opaque belongs to the thing drawn; fainter ones are its smooth rim or a shadow.
inline constexpr float kDrawn = 0.5f;

struct Box {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool Overlaps(const Box& o) const { return left < o.right && o.left < right && bottom < o.top && o.bottom < top; }
};

// The sprite of a world picture read in its own pixels: a pixel's world place and a world point's pixel.
class SpritePixels {
public:
    explicit SpritePixels(engine::GameObject* object)
        : renderer_(object ? object->GetComponent<engine::SpriteRenderer>() : nullptr) {}

    bool valid() const { return renderer_ && renderer_->sprite && renderer_->sprite->texture(); }
    int width() const { return static_cast<int>(Rect().width); }
    int height() const { return static_cast<int>(Rect().height); }
    engine::Color At(int x, int y) const {
        if (x < 0 || y < 0 || x >= width() || y >= height()) return engine::Color::clear();
        return renderer_->sprite->texture()->GetPixel(static_cast<int>(Rect().x) + x, static_cast<int>(Rect().y) + y);
    }
    bool Drawn(int x, int y) const { return At(x, y).a >= kDrawn; }

    float WorldX(float x) const { return Bounds().min().x + x / width() * Bounds().size().x; }
    float WorldY(float y) const { return Bounds().min().y + y / height() * Bounds().size().y; }
    int PixelX(float world) const { return static_cast<int>((world - Bounds().min().x) / Bounds().size().x * width()); }
    int PixelY(float world) const {
        return static_cast<int>((world - Bounds().min().y) / Bounds().size().y * height());
    }

    // The world box of its drawn pixels; nothing when none is drawn.
    std::optional<Box> DrawnBox() const {
        int left = width(), bottom = height(), right = -1, top = -1;
        for (int y = 0; y < height(); ++y)
            for (int x = 0; x < width(); ++x)
                if (Drawn(x, y)) {
                    left = std::min(left, x), right = std::max(right, x);
                    bottom = std::min(bottom, y), top = std::max(top, y);
                }
        if (right < 0) return std::nullopt;
        return Box{WorldX(left), WorldY(bottom), WorldX(right + 1), WorldY(top + 1)};
    }

private:
    engine::Rect Rect() const { return renderer_->sprite->rect(); }
    engine::Bounds Bounds() const { return renderer_->bounds(); }

    engine::SpriteRenderer* renderer_;
};

// Where a box of the world or a user-interface rectangle shows on the screen, in pixels.
inline Box ScreenBox(const engine::Transform& of, const Box& world) {
    const engine::Vector2 a = engine::Canvas::ScreenPointOf(of, {world.left, world.bottom, 0});
    const engine::Vector2 b = engine::Canvas::ScreenPointOf(of, {world.right, world.top, 0});
    return {a.x, a.y, b.x, b.y};
}
inline Box ScreenBox(const engine::RectTransform& rect) {
    const std::array<engine::Vector3, 4> corners = rect.GetWorldCorners();
    const engine::Vector2 a = engine::Canvas::ScreenPointOf(rect, corners[0]);
    const engine::Vector2 b = engine::Canvas::ScreenPointOf(rect, corners[2]);
    return {a.x, a.y, b.x, b.y};
}

}  // namespace scenes::testing
