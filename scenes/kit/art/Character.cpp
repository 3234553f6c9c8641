/*
 * Paints a person from a look as layers of plain shapes, in a frame whose heights grow upwards.
 * DrawCharacter sets a Pen over the painter and runs Body twice, first grown and dark, then at
 * true size in colour, and lays Face on top. Within Body the order of the calls is the layering,
 * from the hair at the back to the hat. The two sprite functions share DrawnCharacter, which sizes
 * a picture to fit and draws into it through the cache.
 */
#include "scenes/kit/art/Character.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Sprite.h"
#include "scenes/kit/art/Depth.h"
#include "scenes/kit/art/Painter.h"
#include "scenes/kit/art/Palette.h"
#include "scenes/kit/art/SpriteCache.h"

namespace scenes::art {

namespace {

using engine::Color;
using Look = CharacterLook;
namespace p = palette;

constexpr float kBustBottom = 260;  // where a bust's frame starts in the standing frame
constexpr float kSoleShadow = 22;   // the half height of the shadow round a standing character's soles
constexpr Color kOutline = p::FromBytes(45, 40, 60);
constexpr Color kCheek = p::FromBytes(250, 150, 150, 150);
constexpr Color kMouth = p::FromBytes(150, 40, 50);

// Draws in standing-frame units. In the outline pass every shape is grown by the outline's width and
// drawn dark, so that the fills of the second pass leave a dark rim around the whole figure.
struct Pen {
    Painter& p;
    float ox, oy, s;
    float grow = 0;

    float X(float x) const { return ox + x * s; }
    float Y(float y) const { return oy + y * s; }
    bool outlining() const { return grow > 0; }
    Color Ink(Color c) const { return outlining() ? kOutline : c; }

    void Rect(float x0, float y0, float x1, float y1, float r, Color c) const {
        // Tests the part's own colour, not the ink: in the outline pass the ink is dark whatever
        // the part, so clear shoes would otherwise leave a dark blot with no fill over it.
        if (c.a <= 0) return;
        p.FillRoundedRect(X(x0 - grow), Y(y0 - grow), X(x1 + grow), Y(y1 + grow), (r + grow) * s, Ink(c));
    }
    void Circle(float x, float y, float r, Color c) const {
        if (c.a <= 0) return;
        p.FillCircle(X(x), Y(y), (r + grow) * s, Ink(c));
    }
    void Ellipse(float x, float y, float rx, float ry, Color c) const {
        if (c.a <= 0) return;
        p.FillEllipse(X(x), Y(y), (rx + grow) * s, (ry + grow) * s, Ink(c));
    }
    void Line(float x0, float y0, float x1, float y1, float t, Color c) const {
        if (c.a <= 0) return;
        p.Line(X(x0), Y(y0), X(x1), Y(y1), (t + 2 * grow) * s, Ink(c));
    }
    void Polygon(const std::vector<engine::Vector2>& points, Color c) const {
        if (c.a <= 0) return;
        std::vector<engine::Vector2> placed;
        for (const engine::Vector2& v : points) placed.push_back({X(v.x), Y(v.y)});
        p.FillPolygon(placed, Ink(c));
        if (!outlining()) return;
        // A polygon has no radius to enlarge, so its edges are stroked instead: half of each
        // stroke falls outside and makes the rim. The modulo joins the last corner to the first.
        for (size_t i = 0; i < points.size(); ++i) {
            const engine::Vector2 a = points[i], b = points[(i + 1) % points.size()];
            p.Line(X(a.x), Y(a.y), X(b.x), Y(b.y), 2 * grow * s, kOutline);
        }
    }
};

void Legs(const Pen& d, const Look& look) {
    const Color legs = look.legs == Look::Legs::Trousers ? look.bottom : look.skin;
    d.Rect(105, 60, 145, 250, 16, legs);
    d.Rect(155, 60, 195, 250, 16, legs);
    d.Rect(96, 30, 150, 72, 18, look.shoes);
    d.Rect(150, 30, 204, 72, 18, look.shoes);
    // The garment goes over the tops of both legs and closes the gap between them, x 145 to 155,
    // at the hips. It ends at 252, under the torso that Body draws later from 240 up.
    switch (look.legs) {
        case Look::Legs::Shorts: d.Rect(100, 196, 200, 252, 10, look.bottom); break;
        case Look::Legs::Trousers: d.Rect(100, 200, 200, 252, 10, look.bottom); break;
        case Look::Legs::Skirt: d.Polygon({{72, 150}, {228, 150}, {200, 252}, {100, 252}}, look.bottom); break;
    }
}

void Arms(const Pen& d, const Look& look) {
    d.Rect(62, 260, 92, 390, 14, look.skin);
    d.Circle(77, 252, 16, look.skin);
    d.Rect(58, 318, 96, 395, 14, look.top);  // sleeves
    // The left arm is the same in both poses. Lowered, the right arm mirrors it about x 150, so 62
    // to 92 becomes 208 to 238.
    if (look.pose == Look::Pose::Pointing) {
        d.Line(224, 375, 264, 450, 30, look.skin);
        d.Circle(266, 456, 16, look.skin);
        d.Line(220, 372, 246, 410, 38, look.top);
    } else {
        d.Rect(208, 260, 238, 390, 14, look.skin);
        d.Circle(223, 252, 16, look.skin);
        d.Rect(204, 318, 242, 395, 14, look.top);
    }
}

void BackHair(const Pen& d, const Look& look) {
    switch (look.hairStyle) {
        case Look::Hair::Long: d.Rect(76, 360, 224, 520, 50, look.hair); break;
        case Look::Hair::Pigtails:
            d.Circle(72, 500, 34, look.hair);
            d.Circle(228, 500, 34, look.hair);
            break;
        case Look::Hair::Curly:
            // Centres run from x 88 to 214, 21 apart, so curls of radius 26 overlap; the odd ones
            // sit 10 lower.
            for (int i = 0; i < 7; ++i) d.Circle(88 + i * 21, 528 - (i % 2) * 10, 26, look.hair);
            d.Circle(80, 480, 24, look.hair);
            d.Circle(220, 480, 24, look.hair);
            break;
        case Look::Hair::Bun: d.Circle(150, 560, 30, look.hair); break;
        case Look::Hair::Short:
        case Look::Hair::Spiky: break;
    }
}

void FrontHair(const Pen& d, const Look& look) {
    switch (look.hairStyle) {
        case Look::Hair::Spiky:
            for (float x = 100; x <= 200; x += 25) d.Polygon({{x - 18, 518}, {x + 18, 518}, {x, 560}}, look.hair);
            d.Ellipse(150, 520, 70, 26, look.hair);
            break;
        case Look::Hair::Pigtails: d.Ellipse(150, 530, 74, 30, look.hair); break;
        case Look::Hair::Curly: d.Ellipse(150, 528, 70, 22, look.hair); break;
        default: d.Ellipse(150, 525, 72, 30, look.hair); break;
    }
}

void Hat(const Pen& d, const Look& look) {
    const Color c = look.hatColour;
    switch (look.hat) {
        case Look::Hat::None: break;
        case Look::Hat::Cap:
            d.Ellipse(150, 535, 72, 30, c);
            d.Rect(150, 514, 236, 530, 8, c);  // the peak
            break;
        case Look::Hat::Beret:
            d.Ellipse(140, 548, 80, 24, c);
            d.Circle(140, 574, 8, c);
            break;
        // The puffs come after the band and overlap its top. The highest ends at 562 + 28 = 590,
        // which leaves room for the usual outline of 6 within the frame's 600.
        case Look::Hat::ChefHat:
            d.Rect(96, 516, 204, 546, 8, c);
            d.Circle(112, 558, 26, c);
            d.Circle(150, 562, 28, c);
            d.Circle(188, 558, 26, c);
            break;
    }
}

void Body(const Pen& d, const Look& look) {
    BackHair(d, look);
    Legs(d, look);
    Arms(d, look);
    d.Rect(95, 240, 205, 395, 20, look.top);
    d.Rect(135, 385, 165, 420, 6, look.skin);  // the neck
    // Centred on the edge of the head (150 - 68 = 82), so the head drawn after them leaves their
    // outer part showing.
    d.Circle(82, 470, 14, look.skin);          // ears
    d.Circle(218, 470, 14, look.skin);
    d.Circle(150, 470, 68, look.skin);
    FrontHair(d, look);
    Hat(d, look);
}

// The face: eyes with a glint under brows, rosy cheeks and a smile; drawn over the fills only.
void Face(const Pen& d) {
    for (const float x : {124.0f, 176.0f}) {
        d.Ellipse(x, 480, 14, 16, p::White);
        d.Circle(x + 2, 477, 9, kOutline);
        d.Circle(x + 5, 481, 3, p::White);
        d.Line(x - 12, 505, x + 12, 507, 5, kOutline);
    }
    d.Circle(104, 452, 11, kCheek);
    d.Circle(196, 452, 11, kCheek);
    const float cx = d.X(150), cy = d.Y(452), r = 22 * d.s, t = 3.5f * d.s;
    // The smile is the lower part of a ring round (150, 452): in frame units, points 18.5 to 25.5
    // from it and at least 7.7 below it. The sizes are turned into pixels first because the test
    // compares them with picture positions.
    d.p.FillShape(
        cx - r - t, cy - r - t, cx + r + t, cy,
        [=](float x, float y) {
            const float dist = std::hypot(x - cx, y - cy);
            return y <= cy - r * 0.35f && std::abs(dist - r) <= t;
        },
        kMouth);
}

}  // namespace

float CharacterHeight(Framing framing) { return framing == Framing::Standing ? 600 : 600 - kBustBottom; }

void DrawCharacter(Painter& painter, const CharacterLook& look, Framing framing, float x, float y, float scale) {
    const float bottom = framing == Framing::Standing ? 0 : kBustBottom;
    // For a bust the origin moves down so that height 260 lands on y: with y 0 and scale 0.5, oy
    // is -130 and the face's middle, 470, comes to 105. The parts lower than that still go to the
    // painter, at heights under y.
    Pen pen{painter, x, y - bottom * scale, scale};
    // At least two pixels wide, however small the character is drawn.
    pen.grow = std::max(6.0f, 2.0f / scale);
    // At scale 0.1 the rim is 20 units, which is 2 pixels; from a scale of 1/3 up, 6 units win.
    // The scale must be above zero, since it divides here.
    Body(pen, look);
    pen.grow = 0;
    // The true-size fills cover the dark inside the figure where parts overlap. Narrow gaps stay
    // dark, such as the one between the legs, 10 units wide with a rim of at least 6 from each
    // side.
    Body(pen, look);
    Face(pen);
}

void SoleShadow(Painter& painter, float x, float y, float scale) {
    // x is the frame's left edge, as in DrawCharacter, hence the half width added. At scale 0.5
    // the ellipse reaches 63 pixels to each side and 11 up and down.
    SoftShadow(painter, x + kCharacterWidth * scale / 2, y, kCharacterWidth * 0.42f * scale, kSoleShadow * scale);
}

namespace {
std::shared_ptr<engine::Sprite> DrawnCharacter(const std::string& name, const CharacterLook& look, Framing framing,
                                               int pixelHeight, float pixelsPerUnit, engine::Vector2 pivot,
                                               bool shadow) {
    // The name is the whole key, so a different look, framing, size or shadow needs a name of its
    // own. The lambda holds copies of the arguments.
    return Cached(name, [=] {
        const float scale = static_cast<float>(pixelHeight) / CharacterHeight(framing);
        // Rounded up so that the right edge is not cut: a standing height of 101 gives 50.5, so
        // 51.
        const int width = static_cast<int>(std::ceil(kCharacterWidth * scale));
        Painter painter(width, pixelHeight);
        // Half of it shows above the soles, at the picture's foot.
        if (shadow) SoleShadow(painter, 0, 0, scale);
        DrawCharacter(painter, look, framing, 0, 0, scale);
        auto sprite = engine::Sprite::Create(painter.ToTexture(name),
                                             {0, 0, static_cast<float>(width), static_cast<float>(pixelHeight)}, pivot,
                                             pixelsPerUnit);
        if (sprite) sprite->SetName(name);
        return sprite;
    });
}
}  // namespace

std::shared_ptr<engine::Sprite> CharacterSprite(const std::string& name, const CharacterLook& look, Framing framing,
                                                int pixelHeight, float pixelsPerUnit, engine::Vector2 pivot) {
    return DrawnCharacter(name, look, framing, pixelHeight, pixelsPerUnit, pivot, false);
}

std::shared_ptr<engine::Sprite> StandingCharacterSprite(const std::string& name, const CharacterLook& look,
                                                        int pixelHeight, float pixelsPerUnit, engine::Vector2 pivot) {
    return DrawnCharacter(name, look, Framing::Standing, pixelHeight, pixelsPerUnit, pivot, true);
}

}  // namespace scenes::art
