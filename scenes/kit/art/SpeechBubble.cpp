/*
 * Paints one shape twice, grown in the rim colour and then plain in white, and hands the picture
 * callback an inset box to draw in. All of it runs inside Cached, so a name already drawn returns
 * its sprite whatever the other arguments are. PictureBox and DrawArrow help such callbacks.
 */
#include "scenes/kit/art/SpeechBubble.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Sprite.h"
#include "scenes/kit/art/Painter.h"
#include "scenes/kit/art/Palette.h"
#include "scenes/kit/art/SpriteCache.h"

namespace scenes::art {

namespace {
constexpr engine::Color kRim = palette::FromBytes(45, 40, 60);
constexpr float kRimWidth = 6;
}  // namespace

std::shared_ptr<engine::Sprite> SpeechBubble(const std::string& name, int width, int height,
                                             const BubblePicture& picture, float pixelsPerUnit) {
    return Cached(name, [=] {
        const float w = static_cast<float>(width), h = static_cast<float>(height);
        // The tail gets the bottom 22%: at 440 x 280, bottom is 61.6 and radius is 0.18 * 218.4,
        // about 39.3.
        const float bottom = 0.22f * h, radius = 0.18f * std::min(w, h - bottom);
        Painter p(width, height);
        const auto bubble = [&](float grow, engine::Color color) {
            p.FillRoundedRect(kRimWidth - grow, bottom - grow, w - kRimWidth + grow, h - kRimWidth + grow,
                              radius + grow, color);
            p.FillPolygon({{0.14f * w, bottom + radius}, {0.34f * w, bottom + 1}, {0.04f * w, 2 + grow}}, color);
            if (grow > 0) {
                // The tail's sides do not move out with `grow`, so lines along them give it its
                // rim.
                p.Line(0.04f * w, 2 + grow, 0.14f * w, bottom + 1, 2 * grow, color);
                p.Line(0.04f * w, 2 + grow, 0.34f * w, bottom + 1, 2 * grow, color);
            }
        };
        bubble(kRimWidth - 1, kRim);
        bubble(0, palette::White);
        const float inset = radius * 0.45f + kRimWidth;
        picture(p, inset, bottom + inset * 0.6f, w - inset, h - inset * 0.8f);
        return p.ToSprite(name, pixelsPerUnit);
    });
}

PictureBox::PictureBox(float x0, float y0, float x1, float y1, float width)
    : s(std::min((x1 - x0) / width, (y1 - y0) / 100)) {
    // The spare room is split evenly: a 200 x 100 box at width 100 gives s = 1, ox = x0 + 50 and
    // oy = y0.
    ox = (x0 + x1 - width * s) / 2;
    oy = (y0 + y1 - 100 * s) / 2;
}

void DrawArrow(Painter& painter, float x0, float y0, float x1, float y1, float thickness, engine::Color color) {
    const float dx = x1 - x0, dy = y1 - y0, length = std::hypot(dx, dy);
    // Ends that coincide give no direction, and the division below would yield NaN.
    if (length <= 0) return;
    const float ux = dx / length, uy = dy / length, head = thickness * 2.2f;
    const float bx = x1 - ux * head, by = y1 - uy * head;
    painter.Line(x0, y0, bx, by, thickness, color);
    painter.FillPolygon({{x1, y1}, {bx - uy * head, by + ux * head}, {bx + uy * head, by - ux * head}}, color);
}

}  // namespace scenes::art
