/*
 * Paints the colouring book's pictures in code: outline pages, brush tips, stickers, icons, the
 * easel and the teacher. A picture function makes a name out of whatever changes the picture and
 * gives it to Cached with a recipe that draws on a Painter; SpriteOf then turns the painting into
 * a named sprite. Two different pictures under one name would be mixed up, so a new parameter has
 * to go into the name too. Coordinates start at the lower left, with y upwards. The lists of draws
 * throw their results away; the same functions, called again later, ask for the same names.
 */
#include "scenes/artschool/ArtSchoolArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <tuple>

#include "engine/platform/Format.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "scenes/kit/art/Character.h"
#include "scenes/kit/art/Depth.h"
#include "scenes/kit/art/Icons.h"
#include "scenes/kit/art/Outline.h"
#include "scenes/kit/art/Painter.h"
#include "scenes/kit/art/SpeechBubble.h"
#include "scenes/kit/art/SpriteCache.h"

namespace scenes::art::artschool {

namespace {

using engine::Color;
using engine::Vector2;

constexpr Color kInk{0, 0, 0, 1};
constexpr Color kWhite = Color::white();
constexpr Color kIconInk{0.20f, 0.24f, 0.36f, 1};
constexpr float kPi = 3.14159265f;

// A null sprite from the painter is passed on, so a caller may receive null.
std::shared_ptr<engine::Sprite> SpriteOf(const Painter& painter, const std::string& name) {
    auto sprite = painter.ToSprite(name);
    if (sprite) sprite->SetName(name);
    return sprite;
}

// A ring's stretch from angle `from` to `to` (radians, counter-clockwise from the right).
void Arc(Painter& p, float cx, float cy, float r, float thickness, float from, float to, Color color) {
    // The box reaches a whole thickness past the radius although the ring needs only half of one,
    // so no sample at its edge is missed.
    p.FillShape(
        cx - r - thickness, cy - r - thickness, cx + r + thickness, cy + r + thickness,
        [=](float x, float y) {
            // The angle is worked out only for samples on the ring.
            if (!(std::abs(std::hypot(x - cx, y - cy) - r) <= thickness / 2)) return false;
            // atan2 gives -pi to pi, so whole turns are added until the angle is at least `from`.
            // With from = -pi/2 and to = pi, the lower left at -3pi/4 becomes 5pi/4, beyond `to`,
            // and that quarter stays open; the lower right at -pi/4 needs no turn and is drawn.
            float a = std::atan2(y - cy, x - cx);
            while (a < from) a += 2 * kPi;
            return a <= to;
        },
        color);
}

// Outline drawing helpers, in a 1000-unit square that the drawing's size scales.
class Outline {
public:
    // Keeps a reference to the painter, so it must not outlive it. Only coordinates are scaled;
    // the thickness is already in pixels. On a 550-pixel page the scale is 0.55 and the lines are
    // 5 thick, so the roof's top at (500, 840) lands on (275, 462).
    Outline(Painter& p, float scale, float thickness) : p_(p), s_(scale), t_(thickness) {}
    void Circle(float cx, float cy, float r) const { p_.Ring(cx * s_, cy * s_, r * s_, t_, kInk); }
    void Line(float x0, float y0, float x1, float y1) const { p_.Line(x0 * s_, y0 * s_, x1 * s_, y1 * s_, t_, kInk); }
    void Path(const std::vector<Vector2>& points, bool closed = true) const {
        // Written as i + 1 < size because size - 1 would wrap round to a huge number for an empty
        // list.
        for (size_t i = 0; i + 1 < points.size(); ++i) Line(points[i].x, points[i].y, points[i + 1].x, points[i + 1].y);
        // Two points already make their one line; closing them would draw it twice.
        if (closed && points.size() > 2) Line(points.back().x, points.back().y, points.front().x, points.front().y);
    }
    void Rect(float x0, float y0, float x1, float y1) const { Path({{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}}); }
    void Ellipse(float cx, float cy, float rx, float ry) const {
        std::vector<Vector2> points;
        // 72 points, 5 degrees apart. Path's closing line joins the last, at 355 degrees, to the
        // first.
        for (int i = 0; i < 72; ++i) {
            const float a = float(i) * 2 * kPi / 72;
            points.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
        }
        Path(points);
    }

private:
    Painter& p_;
    float s_, t_;
};

void House(const Outline& o) {
    o.Rect(220, 180, 780, 560);
    o.Path({{170, 560}, {500, 840}, {830, 560}});
    o.Rect(440, 180, 560, 400);
    o.Rect(270, 400, 390, 500);
    o.Rect(610, 400, 730, 500);
    o.Line(330, 400, 330, 500);
    o.Line(670, 400, 670, 500);
    o.Circle(850, 880, 70);
    o.Line(0, 180, 1000, 180);
    o.Path({{80, 180}, {120, 300}, {160, 180}}, false);
    o.Rect(620, 640, 700, 800);
}

void Flower(const Outline& o) {
    for (int i = 0; i < 6; ++i) {
        const float a = float(i) * kPi / 3;
        // The petals stand 60 degrees apart, so neighbouring middles are 150 from each other. With
        // a radius of 95 their outlines cross, which leaves closed areas to colour.
        o.Circle(500 + 150 * std::cos(a), 640 + 150 * std::sin(a), 95);
    }
    o.Circle(500, 640, 85);
    o.Line(500, 400, 500, 90);
    o.Ellipse(390, 250, 100, 45);
    o.Ellipse(610, 200, 100, 45);
    o.Line(0, 90, 1000, 90);
    o.Circle(150, 880, 55);
}

void Fish(const Outline& o) {
    o.Ellipse(450, 520, 290, 190);
    // The tail's tip at 730 lies just inside the body's right end at 450 + 290 = 740, so the two
    // outlines meet without a gap.
    o.Path({{730, 520}, {900, 680}, {900, 360}});
    o.Circle(290, 570, 38);
    o.Path({{400, 700}, {500, 820}, {580, 705}}, false);
    o.Line(520, 335, 560, 700);
    o.Circle(180, 820, 35);
    o.Circle(120, 910, 25);
    o.Path({{0, 120}, {160, 190}, {330, 110}, {500, 190}, {670, 110}, {840, 190}, {1000, 120}}, false);
}

void Butterfly(const Outline& o) {
    o.Ellipse(500, 500, 40, 230);
    o.Circle(500, 760, 50);
    o.Ellipse(320, 630, 170, 130);
    o.Ellipse(680, 630, 170, 130);
    o.Ellipse(340, 360, 130, 110);
    o.Ellipse(660, 360, 130, 110);
    o.Circle(320, 640, 50);
    o.Circle(680, 640, 50);
    o.Line(480, 800, 420, 930);
    o.Line(520, 800, 580, 930);
}

using DrawingRecipe = void (*)(const Outline&);
// A drawing's number is its index here. The length comes from kDrawings: raising that without
// adding a recipe leaves a null entry, which Drawing would then call.
constexpr std::array<DrawingRecipe, kDrawings> kDrawingRecipes{House, Flower, Fish, Butterfly};

// A tip shape in a unit box (-1..1).
using TipShape = bool (*)(float x, float y);
bool Disc(float x, float y) { return x * x + y * y <= 1; }
bool Square(float x, float y) { return std::abs(x) <= 0.8f && std::abs(y) <= 0.8f; }
// Half the width shrinks from 0.935 at the base (y = -0.8) to 0 at the top (y = 0.9).
bool Triangle(float x, float y) { return y >= -0.8f && std::abs(x) <= (0.9f - y) * 0.55f; }
bool Heart(float x, float y) {
    // The heart is the inside of one curve. The odd power of y makes the upper and lower halves
    // differ. On the middle line x = 0 the second term vanishes and y * y <= 0.6 is left, so the
    // notch and the point lie about 0.77 above and below the middle.
    const float a = x * x + y * y - 0.6f;
    return a * a * a - x * x * y * y * y * 1.2f <= 0;
}
// The star's edge at the direction (x, y) (not the middle), worked out without an angle: with h half the
// direction's angle, |cos(2.5 (angle + pi/2))| = |sin 5h - cos 5h| / sqrt 2, and (cos h + i sin h) to the
// fifth is cos 5h + i sin 5h. In double precision it is within 1e-12 of the edge itself.
double StarEdge(float x, float y) {
    // r must not be 0, since c divides by it. Star meets this by answering for r <= 0.45 before it
    // calls.
    const double r = std::sqrt(double(x) * double(x) + double(y) * double(y));
    const double c = double(x) / r;
    // Half-angle formulas. Rounding can push c slightly past 1 or -1, and the max keeps a tiny
    // negative number out of the square root. sh takes the sign of y, because the half angle runs
    // from -pi/2 to pi/2.
    const double ch = std::sqrt(std::max(0.0, (1 + c) / 2));
    const double sh = std::copysign(std::sqrt(std::max(0.0, (1 - c) / 2)), y == 0 && x < 0 ? 1.0 : double(y));
    double re = 1, im = 0;
    // Multiplies (ch + i sh) in five times. Straight to the right, at (1, 0), ch is 1 and sh is 0,
    // so re stays 1 and im stays 0; reach is then 0.707 and the edge 0.45 + 0.5 * 0.354 = 0.627.
    for (int k = 0; k < 5; ++k) {
        const double next = re * ch - im * sh;
        im = re * sh + im * ch;
        re = next;
    }
    const double reach = std::abs(im - re) / std::sqrt(2.0);
    return 0.45 + 0.5 * reach * reach * reach;
}

// Tests run from cheap to costly: two circles, then StarEdge, and only within a hair of the edge
// the formula with its angle. The last one decides the close cases, so the shortcuts do not change
// the shape.
bool Star(float x, float y) {
    const float r = std::sqrt(x * x + y * y);
    // The edge lies between 0.45 and 0.45 + 0.5 from the middle: nearer or farther needs no angle.
    constexpr float kFarthest = 0.45f + 0.5f;
    if (r <= 0.45f) return true;
    if (r > kFarthest) return false;
    // Clear of the edge by far more than the rounding of the test below, the edge without an angle tells.
    constexpr double kHair = 1e-4;
    const double edge = StarEdge(x, y);
    if (double(r) < edge - kHair) return true;
    if (double(r) > edge + kHair) return false;
    const float a = std::atan2(y, x) + kPi / 2;
    return r <= 0.45f + 0.5f * std::pow(std::abs(std::cos(2.5f * a)), 3.0f);
}
bool Petals(float x, float y) {
    const float r = std::sqrt(x * x + y * y);
    // |cos 3a| peaks six times in a turn, which gives six petals reaching 0.95 with notches down
    // to 0.55 between them.
    return r <= 0.55f + 0.4f * std::abs(std::cos(3 * std::atan2(y, x)));
}
// The index is the brush set's number, so a change of order changes what each brush button paints
// with. Tip treats the set numbers past the end as round tips.
constexpr std::array<TipShape, 6> kStampShapes{Disc, Star, Heart, Square, Triangle, Petals};
// Largest first: BrushIcon takes the front entry as the button's picture.
constexpr std::array<int, 5> kTipSizes{64, 48, 36, 26, 18};

// `set` must not be negative, as it is only checked against the upper end before it indexes the
// shapes. Any number that is not a stamp shape, 6, 7 or 8 gets the softest round tip.
std::shared_ptr<engine::Sprite> Tip(int set, int size) {
    return Cached(engine::Concat("ArtSchoolTip_", set, "_", size), [set, size] {
        Painter p(size, size);
        const float h = float(size) / 2;
        if (set < int(kStampShapes.size())) {
            const TipShape shape = kStampShapes[size_t(set)];
            p.FillShape(
                0, 0, float(size), float(size),
                [h, shape](float x, float y) { return shape((x - h) / h, (y - h) / h); }, kWhite);
        } else if (set == 8) {
            // Spray: a scatter of small dots.
            for (int i = 0; i < 14; ++i) {
                // Each dot turns 2.4 radians on from the one before, and the square root spaces
                // them evenly over the area instead of crowding the middle. The last dot sits at
                // 0.85 of the half size with a radius of 0.12, so it ends at 0.97, inside the
                // picture.
                const float a = float(i) * 2.4f, r = h * 0.85f * std::sqrt(float(i + 1) / 14);
                p.FillCircle(h + r * std::cos(a), h + r * std::sin(a), std::max(1.0f, h * 0.12f), kWhite);
            }
        } else {
            // Round tips, from hard (6) to soft (9): rings of falling alpha.
            const int rings = set == 6 ? 1 : set == 7 ? 3 : 6;
            // Drawn from the outside in, so that each smaller, denser disc lies over the larger
            // ones. Set 7 has three, with alphas 0.53, 0.8 and 1; the six of set 9 begin at 0.27.
            // Set 6 is one solid disc.
            for (int r = rings; r >= 1; --r)
                p.FillCircle(h, h, h * float(r) / float(rings), {1, 1, 1, std::min(1.0f, 1.6f / float(r))});
        }
        return SpriteOf(p, engine::Concat("ArtSchoolTip_", set, "_", size));
    });
}

// Adds one draw for each set and size, fifty in all. The sprites are dropped here: a later Tip
// call with the same set and size finds its picture by name.
void AddTipDraws(std::vector<std::function<void()>>& draws) {
    for (int set = 0; set < 10; ++set)
        for (int size : kTipSizes) draws.push_back([set, size] { Tip(set, size); });
}

}  // namespace

std::shared_ptr<engine::Texture2D> Drawing(size_t i, int size) {
    // An index past the last drawing gives null, so the recipe below is never looked up out of
    // range.
    if (i >= kDrawings) return nullptr;
    const std::string name = engine::Concat("ArtSchoolDrawing_", i, "_", size);
    const auto sprite = Cached(name, [i, size, &name] {
        Painter p(size, size);
        kDrawingRecipes[i](Outline(p, float(size) / 1000, float(size) / 110));
        return SpriteOf(p, name);
    });
    return sprite ? sprite->texture() : nullptr;
}

std::vector<std::vector<std::shared_ptr<engine::Sprite>>> BrushSets() {
    std::vector<std::function<void()>> draws;
    AddTipDraws(draws);
    // All tips are drawn in one go first; the loop below then only collects them, with the set as
    // the outer index and the size, largest first, as the inner one.
    DrawTogether(draws);
    std::vector<std::vector<std::shared_ptr<engine::Sprite>>> sets(10);
    for (int set = 0; set < 10; ++set)
        for (int size : kTipSizes) sets[size_t(set)].push_back(Tip(set, size));
    return sets;
}

std::shared_ptr<engine::Sprite> BrushIcon(int set) { return Tip(set, kTipSizes.front()); }

namespace {

using StickerRecipe = void (*)(Painter&);
constexpr std::array<StickerRecipe, 6> kStickers{
    [](Painter& p) {  // sun
        // Twelve rays, 30 degrees apart, each begin in the middle; the disc painted afterwards
        // hides their inner 44 units.
        for (int i = 0; i < 12; ++i) {
            const float a = float(i) * kPi / 6;
            p.Line(80, 80, 80 + 70 * std::cos(a), 80 + 70 * std::sin(a), 9, {1, 0.75f, 0.1f, 1});
        }
        p.FillCircle(80, 80, 44, {1, 0.86f, 0.2f, 1});
        p.FillCircle(66, 90, 6, kIconInk);
        p.FillCircle(94, 90, 6, kIconInk);
        p.Line(64, 66, 96, 66, 5, kIconInk);
    },
    [](Painter& p) {  // star
        p.FillShape(0, 0, 160, 160, [](float x, float y) { return Star((x - 80) / 76, (y - 80) / 76); },
                    {1, 0.8f, 0.15f, 1});
    },
    [](Painter& p) {  // heart
        p.FillShape(0, 0, 160, 160, [](float x, float y) { return Heart((x - 80) / 62, (y - 84) / 62); },
                    {0.93f, 0.25f, 0.38f, 1});
    },
    [](Painter& p) {  // rainbow
        const std::array<Color, 4> bands{
            {{0.9f, 0.2f, 0.2f, 1}, {1, 0.7f, 0.1f, 1}, {0.3f, 0.75f, 0.3f, 1}, {0.25f, 0.5f, 0.9f, 1}}};
        for (size_t i = 0; i < bands.size(); ++i)
            p.FillShape(
                0, 40, 160, 160,
                [i](float x, float y) {
                    if (!(y >= 40)) return false;
                    // Each band is 12 wide and starts where the one before it ends: 76 to 64, 64
                    // to 52, 52 to 40 and 40 to 28. The outer edge belongs to the band and the
                    // inner one does not, so a sample on a shared edge falls into one band only.
                    const float outer = 76 - 12 * float(i), inner = 64 - 12 * float(i);
                    // Sure inside or outside by the squared distance, away from either edge by a hair far
                    // wider than hypot's rounding; near an edge by hypot itself.
                    const float dx = x - 80, dy = y - 40;
                    const double squared = double(dx) * double(dx) + double(dy) * double(dy);
                    constexpr double kHair = 0.01;
                    if (squared > (outer + kHair) * (outer + kHair) || squared < (inner - kHair) * (inner - kHair))
                        return false;
                    if (squared < (outer - kHair) * (outer - kHair) && squared > (inner + kHair) * (inner + kHair))
                        return true;
                    const float r = std::hypot(dx, dy);
                    return r <= outer && r > inner;
                },
                bands[i]);
        // The clouds go on last to cover the cut ends. The left end runs from x = 4 to 52, and its
        // cloud from 2 to 58.
        p.FillEllipse(30, 44, 28, 16, kWhite);
        p.FillEllipse(130, 44, 28, 16, kWhite);
    },
    [](Painter& p) {  // flower
        // Five petals, 72 degrees apart; the yellow middle is painted last, over their inner ends.
        for (int i = 0; i < 5; ++i) {
            const float a = float(i) * 2 * kPi / 5;
            p.FillCircle(80 + 40 * std::cos(a), 80 + 40 * std::sin(a), 30, {0.85f, 0.45f, 0.9f, 1});
        }
        p.FillCircle(80, 80, 26, {1, 0.85f, 0.2f, 1});
    },
    [](Painter& p) {  // smiling ball
        p.FillCircle(80, 80, 70, {0.3f, 0.7f, 0.95f, 1});
        p.FillCircle(58, 96, 9, kIconInk);
        p.FillCircle(102, 96, 9, kIconInk);
        // The smile is a disc around (80, 78) with everything from y = 62 upwards cut away, which
        // leaves the bowl between 42 and 62.
        p.FillShape(
            40, 30, 120, 80, [](float x, float y) { return std::hypot(x - 80, y - 78) < 36 && y < 62; }, kIconInk);
    },
};

// `i` is not checked and must be below kStickers.size(); the callers loop over that size.
std::shared_ptr<engine::Sprite> Sticker(size_t i) {
    const std::string name = engine::Concat("ArtSchoolSticker_", i);
    return Cached(name, [i, &name] {
        Painter p(160, 160);
        kStickers[i](p);
        return SpriteOf(p, name);
    });
}

}  // namespace

std::vector<std::shared_ptr<engine::Sprite>> StickerPictures() {
    std::vector<std::function<void()>> draws;
    // Draws the stickers together, then collects them in the order of kStickers, which is the
    // order of the sticker buttons.
    for (size_t i = 0; i < kStickers.size(); ++i) draws.push_back([i] { Sticker(i); });
    DrawTogether(draws);
    std::vector<std::shared_ptr<engine::Sprite>> pictures;
    for (size_t i = 0; i < kStickers.size(); ++i) pictures.push_back(Sticker(i));
    return pictures;
}

std::shared_ptr<engine::Sprite> StickerFrame() {
    return Cached("ArtSchoolStickerFrame", [] {
        Painter p(160, 160);
        const Color blue{0.15f, 0.55f, 1, 1};
        // Eight dashes on each side, 10 long and starting every 20: the first runs from 4 to 14,
        // the last from 144 to 154.
        for (float d = 4; d < 156; d += 20) {
            p.Line(d, 3, std::min(d + 10, 157.0f), 3, 4, blue);
            p.Line(d, 157, std::min(d + 10, 157.0f), 157, 4, blue);
            p.Line(3, d, 3, std::min(d + 10, 157.0f), 4, blue);
            p.Line(157, d, 157, std::min(d + 10, 157.0f), 4, blue);
        }
        return SpriteOf(p, "ArtSchoolStickerFrame");
    });
}

// The switch has a case for each Icon and no default, so a new icon without a case would come out
// as an empty picture. The cache name uses the enum's number.
std::shared_ptr<engine::Sprite> IconPicture(Icon icon) {
    const std::string name = engine::Concat("ArtSchoolIcon_", int(icon));
    return Cached(name, [icon, name] {
        Painter p(96, 96);
        const Color ink = kIconInk;
        switch (icon) {
            case Icon::Stickers:
                p.FillShape(0, 0, 96, 96, [](float x, float y) { return Star((x - 48) / 40, (y - 48) / 40); },
                            {1, 0.75f, 0.1f, 1});
                break;
            case Icon::Bucket:
                p.FillPolygon({{22, 62}, {74, 62}, {66, 14}, {30, 14}}, ink);
                p.Ring(48, 62, 22, 5, ink);
                p.FillCircle(80, 30, 9, {0.2f, 0.5f, 0.95f, 1});
                break;
            case Icon::Brush:
                p.Line(28, 28, 72, 80, 10, {0.6f, 0.4f, 0.2f, 1});
                p.FillCircle(24, 22, 14, {0.9f, 0.25f, 0.3f, 1});
                break;
            case Icon::Undo:
                Arc(p, 52, 44, 26, 9, -kPi / 2, kPi, ink);
                p.FillPolygon({{10, 52}, {40, 52}, {25, 74}}, ink);
                break;
            case Icon::Clear:
                p.Line(24, 24, 72, 72, 12, {0.85f, 0.2f, 0.2f, 1});
                p.Line(24, 72, 72, 24, 12, {0.85f, 0.2f, 0.2f, 1});
                break;
            case Icon::Next:
                // The next page of the book: a page with a house to colour, and an arrow on to it.
                OutlinedRoundedRect(p, 8, 14, 58, 84, 4, kWhite, 3);
                p.Line(18, 58, 33, 72, 4, ink);
                p.Line(33, 72, 48, 58, 4, ink);
                p.Line(21, 58, 21, 26, 4, ink);
                p.Line(45, 58, 45, 26, 4, ink);
                p.Line(17, 26, 49, 26, 4, ink);
                Arrow(p, 70, 36, 50, ArrowWay::Right);
                break;
            case Icon::Home:
                p.FillPolygon({{10, 50}, {48, 86}, {86, 50}}, ink);
                p.FillRect(22, 12, 74, 52, ink);
                p.FillRect(40, 12, 56, 36, kWhite);
                break;
            case Icon::Finish:
                p.Line(20, 50, 40, 26, 12, {0.2f, 0.65f, 0.3f, 1});
                p.Line(40, 26, 78, 72, 12, {0.2f, 0.65f, 0.3f, 1});
                break;
            case Icon::Bigger:
            case Icon::Smaller:
                p.Ring(42, 54, 26, 8, ink);
                p.Line(60, 34, 82, 12, 10, ink);
                p.Line(30, 54, 54, 54, 7, ink);
                // The two magnifiers differ only in this upright stroke, which turns the minus
                // into a plus.
                if (icon == Icon::Bigger) p.Line(42, 42, 42, 66, 7, ink);
                break;
            case Icon::TurnLeft:
            case Icon::TurnRight: {
                // An arrow over the top, its head at the side the sticker's top turns to.
                Arc(p, 48, 38, 30, 10, 0, kPi, ink);
                // The arc's ends lie at 48 - 30 = 18 and 48 + 30 = 78, and the head is centred on
                // one of them.
                const float x = icon == Icon::TurnLeft ? 18 : 78;
                p.FillPolygon({{x - 17, 42}, {x + 17, 42}, {x, 14}}, ink);
                break;
            }
            case Icon::Done:
                p.FillCircle(48, 48, 38, {0.2f, 0.65f, 0.3f, 1});
                p.Line(30, 50, 44, 34, 8, kWhite);
                p.Line(44, 34, 68, 62, 8, kWhite);
                break;
            case Icon::Bin:
                p.FillRect(24, 10, 72, 70, ink);
                p.FillRect(16, 72, 80, 80, ink);
                p.FillRect(38, 80, 58, 88, ink);
                break;
            case Icon::Left: p.FillPolygon({{66, 14}, {66, 82}, {22, 48}}, ink); break;
            case Icon::Right: p.FillPolygon({{30, 14}, {30, 82}, {74, 48}}, ink); break;
        }
        return SpriteOf(p, name);
    });
}

std::shared_ptr<engine::Sprite> Swatch() {
    return Cached("ArtSchoolSwatch", [] {
        Painter p(96, 96);
        // White, so that the tint of the image showing it becomes the swatch's colour.
        p.FillCircle(48, 48, 44, kWhite);
        // Its dark rim keeps a colour apart from a floor or a wall of the same colour.
        OutlineEdges(p, 5);
        return SpriteOf(p, "ArtSchoolSwatch");
    });
}

std::shared_ptr<engine::Sprite> SwatchMark() {
    return Cached("ArtSchoolSwatchMark", [] {
        Painter p(96, 96);
        // The ring's radius of 46 lies just outside the swatch's 44, so the mark shows around the
        // colour instead of hiding it.
        p.Ring(48, 48, 46, 7, kIconInk);
        return SpriteOf(p, "ArtSchoolSwatchMark");
    });
}

std::shared_ptr<engine::Sprite> EaselBackground() {
    return Cached("ArtSchoolBackground", [] {
        constexpr Color kWall{0.99f, 0.88f, 0.70f, 1};
        constexpr float kFloorTop = 110;
        Painter p(270, 480, kWall);
        // Stripes 14 wide every 32 units; the ninth runs from 256 to 270 and ends exactly at the
        // right edge. They cover the full height, and the floor is painted over their lower part.
        for (int i = 0; i < 9; ++i) p.FillRect(float(i) * 32, 0, float(i) * 32 + 14, 480, {0.97f, 0.84f, 0.64f, 1});
        p.FillRect(0, 0, 270, kFloorTop, {0.62f, 0.42f, 0.28f, 1});
        FloorLine(p, kFloorTop, kWall);
        return SpriteOf(p, "ArtSchoolBackground");
    });
}

std::shared_ptr<engine::Sprite> Easel() {
    return Cached("ArtSchoolEasel", [] {
        const Color wood{0.62f, 0.42f, 0.28f, 1}, dark{0.48f, 0.31f, 0.2f, 1};
        // Painted from back to front: legs, board, then ledge. The board fills the square from y =
        // 140 to 400, and the scene's placing of the easel depends on that.
        Painter p(260, 400);
        SoftShadow(p, 130, 10, 120, 9);
        p.Line(40, 4, 100, 380, 14, dark);  // the legs
        p.Line(220, 4, 160, 380, 14, dark);
        p.Line(130, 4, 130, 380, 12, wood);
        p.FillRoundedRect(0, 140, 260, 400, 10, wood);  // the board, behind the page
        p.FillRoundedRect(8, 148, 252, 392, 6, {0.96f, 0.93f, 0.89f, 1});
        p.FillRoundedRect(0, 126, 260, 144, 4, dark);  // the ledge
        return SpriteOf(p, "ArtSchoolEasel");
    });
}

std::shared_ptr<engine::Sprite> Teacher() {
    return Cached("ArtSchoolTeacher", [] {
        using Look = CharacterLook;
        const Look look{skin::Peach,
                        {0.45f, 0.25f, 0.12f, 1},
                        Look::Hair::Long,
                        {0.3f, 0.55f, 0.85f, 1},
                        kInk,
                        Look::Legs::Skirt,
                        {0.25f, 0.25f, 0.3f, 1},
                        Look::Hat::Beret,
                        {0.85f, 0.2f, 0.3f, 1},
                        Look::Pose::Pointing};
        constexpr float kScale = 0.6f;
        Painter p(180, 360);
        SoleShadow(p, 0, 0, kScale);
        DrawCharacter(p, look, Framing::Standing, 0, 0, kScale);
        // Spots and brush are placed by hand on the finished figure, so a change of kScale or pose
        // means moving them too.
        for (const auto& [x, y, c] : {std::tuple{70.0f, 150.0f, Color{0.95f, 0.3f, 0.3f, 1}},
                                      std::tuple{108.0f, 180.0f, Color{1, 0.85f, 0.2f, 1}},
                                      std::tuple{84.0f, 210.0f, Color{0.3f, 0.75f, 0.35f, 1}}})
            p.FillCircle(x, y, 8, c);                          // paint spots on her smock
        p.Line(160, 276, 170, 332, 6, {0.6f, 0.4f, 0.2f, 1});  // the brush she holds up
        p.FillCircle(171, 338, 7, {0.95f, 0.3f, 0.3f, 1});
        return SpriteOf(p, "ArtSchoolTeacher");
    });
}

std::shared_ptr<engine::Sprite> SpeechBubble() {
    // A page with a flower, half of it coloured, and the brush colouring the rest.
    return art::SpeechBubble("ArtSchoolSpeechBubble", 480, 300, [](Painter& p, float x0, float y0, float x1, float y1) {
        // The picture is laid out in the box's own units, the page being 100 x 100 with the brush
        // to its right; X, Y and S convert these to the bubble's size.
        const PictureBox b(x0, y0, x1, y1, 160);
        p.FillRect(b.X(-3), b.Y(-3), b.X(103), b.Y(103), kInk);
        p.FillRect(b.X(0), b.Y(0), b.X(100), b.Y(100), kWhite);
        const Color petals[] = {{0.95f, 0.3f, 0.3f, 1}, {0.3f, 0.55f, 0.9f, 1}, {0.3f, 0.75f, 0.35f, 1}};
        for (int i = 0; i < 6; ++i) {
            const float a = kPi / 3 * static_cast<float>(i);
            const float x = b.X(50 + 26 * std::cos(a)), y = b.Y(50 + 26 * std::sin(a));
            // There are three petal colours for six petals, so this test also keeps the index in
            // range.
            if (i < 3) p.FillCircle(x, y, b.S(14), petals[i]);
            p.Ring(x, y, b.S(14), b.S(3), kInk);
        }
        p.FillCircle(b.X(50), b.Y(50), b.S(11), {1, 0.85f, 0.2f, 1});
        p.Ring(b.X(50), b.Y(50), b.S(11), b.S(3), kInk);
        p.Line(b.X(156), b.Y(6), b.X(104), b.Y(52), b.S(9), {0.6f, 0.4f, 0.2f, 1});
        p.Line(b.X(104), b.Y(52), b.X(92), b.Y(63), b.S(11), {0.7f, 0.7f, 0.75f, 1});
        p.FillCircle(b.X(86), b.Y(69), b.S(8), {0.95f, 0.3f, 0.3f, 1});
    });
}

std::vector<std::function<void()>> PictureDraws() {
    std::vector<std::function<void()>> draws;
    for (size_t i = 0; i < kStickers.size(); ++i) draws.push_back([i] { Sticker(i); });
    AddTipDraws(draws);
    // Counts up to Icon::Right, so that has to stay the last value of the enum or later icons
    // would be left out.
    for (int icon = 0; icon <= int(Icon::Right); ++icon) draws.push_back([icon] { IconPicture(Icon(icon)); });
    for (auto* picture : {StickerFrame, Swatch, SwatchMark, EaselBackground, Easel, Teacher, SpeechBubble})
        draws.push_back([picture] { picture(); });
    return draws;
}

}  // namespace scenes::art::artschool
