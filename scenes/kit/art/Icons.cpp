/*
 * Draws the icons from shapes measured as fractions of `size` around a centre, so the same
 * function serves for a mark on an existing picture and for a picture of its own. The picture
 * functions run it on a square of kIconSide pixels, through the cache, under a fixed name for each
 * icon. Arrow takes a direction as well, so ArrowPicture does for it what IconPicture does for the
 * others.
 */
#include "scenes/kit/art/Icons.h"

#include <string>
#include <vector>

#include "scenes/kit/art/Outline.h"
#include "scenes/kit/art/Painter.h"
#include "scenes/kit/art/Palette.h"
#include "scenes/kit/art/SpriteCache.h"

namespace scenes::art {

namespace p = palette;
using engine::Vector2;

namespace {

constexpr int kIconSide = 128;
constexpr engine::Color kPadlockBody = p::FromBytes(250, 190, 40);
constexpr engine::Color kPadlockShackle = p::FromBytes(170, 175, 190);

// The outline of an icon, in proportion to its size.
float Rim(float size) { return size * 0.05f; }

std::shared_ptr<engine::Sprite> IconPicture(const std::string& name, void (*draw)(Painter&, float, float, float)) {
    // The name is captured by reference, so the drawing has to run before this function returns.
    return Cached(name, [&] {
        Painter d(kIconSide, kIconSide);
        draw(d, kIconSide / 2.0f, kIconSide / 2.0f, kIconSide);
        return d.ToSprite(name);
    });
}

}  // namespace

void Padlock(Painter& painter, float cx, float cy, float size) {
    const float rim = Rim(size);
    // The shackle: a thick arch over the body, outlined by a wider arch under it.
    const float archR = size * 0.2f, archY = cy + size * 0.08f, bar = size * 0.09f;
    painter.Ring(cx, archY, archR, bar + 2 * rim, p::Outline);
    painter.Ring(cx, archY, archR, bar, kPadlockShackle);
    // Drawn after the rings to hide their lower half and leave an arch: with its rim the body
    // reaches up to cy + 0.11 of the size, above the rings' centre at cy + 0.08.
    OutlinedRoundedRect(painter, cx - size * 0.34f, cy - size * 0.4f, cx + size * 0.34f, cy + size * 0.06f,
                        size * 0.08f, kPadlockBody, rim);
    painter.FillCircle(cx, cy - size * 0.12f, size * 0.07f, p::Outline);
    painter.FillRect(cx - size * 0.03f, cy - size * 0.3f, cx + size * 0.03f, cy - size * 0.13f, p::Outline);
}

void ChosenMark(Painter& painter, float cx, float cy, float size) {
    const float rim = Rim(size);
    // The outline lies outside the radius, so the rim is taken off first and the whole disc stays
    // 0.45 of the size in radius: 57.6 of the 64 available at 128.
    OutlinedCircle(painter, cx, cy, size * 0.45f - rim, p::Green, rim);
    const float stroke = size * 0.12f;
    painter.Line(cx - size * 0.24f, cy + size * 0.02f, cx - size * 0.06f, cy - size * 0.18f, stroke, p::White);
    painter.Line(cx - size * 0.06f, cy - size * 0.18f, cx + size * 0.26f, cy + size * 0.2f, stroke, p::White);
}

void Arrow(Painter& painter, float cx, float cy, float size, ArrowWay way) {
    // Drawn pointing right, then turned: (x, y) -> the way's axes.
    const float h = size * 0.45f - Rim(size);
    const std::vector<Vector2> right = {{-h, -h * 0.25f}, {0, -h * 0.25f}, {0, -h * 0.9f}, {h, 0},
                                        {0, h * 0.9f},    {0, h * 0.25f},  {-h, h * 0.25f}};
    std::vector<Vector2> points;
    for (const Vector2& q : right) {
        // Up and Down swap the axes, so the tip (h, 0) goes to (cx, cy + h) or (cx, cy - h).
        // Swapping also mirrors the shape, which does not show because it is symmetric about its
        // shaft.
        switch (way) {
            case ArrowWay::Right: points.push_back({cx + q.x, cy + q.y}); break;
            case ArrowWay::Left: points.push_back({cx - q.x, cy + q.y}); break;
            case ArrowWay::Up: points.push_back({cx + q.y, cy + q.x}); break;
            case ArrowWay::Down: points.push_back({cx + q.y, cy - q.x}); break;
        }
    }
    OutlinedPolygon(painter, points, p::Yellow, Rim(size));
}

std::shared_ptr<engine::Sprite> PadlockPicture() { return IconPicture("PadlockPicture", Padlock); }

std::shared_ptr<engine::Sprite> ChosenMarkPicture() { return IconPicture("ChosenMarkPicture", ChosenMark); }

std::shared_ptr<engine::Sprite> ArrowPicture(ArrowWay way) {
    // Indexed by the value of ArrowWay, so the names must keep the order of its members: Up is 2
    // and picks the third.
    static const char* const kNames[] = {"ArrowLeftPicture", "ArrowRightPicture", "ArrowUpPicture", "ArrowDownPicture"};
    const char* name = kNames[static_cast<int>(way)];
    return Cached(name, [&] {
        Painter d(kIconSide, kIconSide);
        Arrow(d, kIconSide / 2.0f, kIconSide / 2.0f, kIconSide, way);
        return d.ToSprite(name);
    });
}

}  // namespace scenes::art
