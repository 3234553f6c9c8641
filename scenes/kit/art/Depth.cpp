#include "scenes/kit/art/Depth.h"

#include <algorithm>

#include "scenes/kit/art/Painter.h"
#include "scenes/kit/art/Palette.h"
#include "scenes/kit/art/SpriteCache.h"

namespace scenes::art {

using engine::Color;

namespace {
// Rings of the shadow, from its rim inwards; each lays a little more shade on those outside it.
constexpr int kShadowRings = 6;
constexpr float kShadowRingAlpha = 0.08f;
}  // namespace

void SoftShadow(Painter& painter, float cx, float cy, float rx, float ry) {
    for (int i = 0; i < kShadowRings; ++i) {
        const float scale = 1.0f - 0.5f * static_cast<float>(i) / kShadowRings;
        painter.FillEllipse(cx, cy, rx * scale, ry * scale, {0, 0, 0, kShadowRingAlpha});
    }
}

std::shared_ptr<engine::Sprite> ShadowPicture() {
    // A soft shape: few pixels, stretched, show it as well as many.
    return Cached("ShadowPicture", [] {
        Painter d(128, 32);
        SoftShadow(d, 64, 16, 63, 15);
        return d.ToSprite("ShadowPicture");
    });
}

float SkirtingHeight(const Painter& painter) { return std::max(6.0f, painter.height() / 40.0f); }

void FloorLine(Painter& painter, float y, Color wall) {
    const float board = SkirtingHeight(painter);
    const Color skirting{wall.r * 0.7f, wall.g * 0.7f, wall.b * 0.7f, 1.0f};
    painter.FillRect(0, y, static_cast<float>(painter.width()), y + board, skirting);
    painter.FillRect(0, y - 1.5f, static_cast<float>(painter.width()), y + 1.5f, palette::Outline);
}

void WallAndFloor(Painter& painter, float floorTop, Color wall, Color floor) {
    const float w = static_cast<float>(painter.width());
    painter.FillRect(0, floorTop, w, static_cast<float>(painter.height()), wall);
    painter.FillRect(0, 0, w, floorTop, floor);
    FloorLine(painter, floorTop, wall);
}

}  // namespace scenes::art
