#include "scenes/kitchen/KitchenArt.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "engine/platform/Format.h"
#include "engine/render/Sprite.h"
#include "scenes/kit/art/Character.h"
#include "scenes/kit/art/Depth.h"
#include "scenes/kit/art/Outline.h"
#include "scenes/kit/art/Painter.h"
#include "scenes/kit/art/Palette.h"
#include "scenes/kit/art/SpeechBubble.h"
#include "scenes/kit/art/SpriteCache.h"
#include "scenes/kitchen/PanelPicture.h"

namespace scenes::art::kitchen {

namespace {

using engine::Color;
namespace pal = ::scenes::art::palette;

constexpr Color kLettuce = pal::FromBytes(120, 200, 80);
constexpr Color kRice = pal::FromBytes(250, 250, 240);
constexpr Color kSalmon = pal::FromBytes(250, 130, 100);
constexpr Color kGlassBlue = pal::FromBytes(200, 230, 250, 170);
// That glass as it shows before the kitchen's cream wall.
constexpr Color kGlassOnWall = pal::FromBytes(218, 235, 240);

// The rim of a panel that cards, the shelf and the tray are made of.
constexpr float kPanelRim = 4;
// A dish on its plate, in the units it is designed in.
constexpr engine::Vector2 kDishDesign{128, 112};
// The blender's jar and its liquid over it, at the 320 pixels they show.
constexpr engine::Vector2 kJarDesign{128, 160};
constexpr float kJarWidth = 320;
// The liquid's layers, one above the other from the jar's inside foot.
constexpr float kLayerHeight = 40;
float LayerBottom(int layer) { return 8 + kLayerHeight * static_cast<float>(layer); }
// The mixer's steel bowl, in pixels from the middle of its stand: its opening, an ellipse seen from a little
// above, and its depth below the opening's middle.
constexpr float kOpeningY = 70, kBowlRx = 165, kOpeningRy = 32, kBowlDepth = 148;
constexpr Color kSteel = pal::Grey;
constexpr Color kBowlInside = pal::FromBytes(120, 120, 140);
constexpr Color kShine = pal::FromBytes(255, 255, 255, 190);

// A picture's shapes given in the units it was designed in, drawn `scale` pixels to the unit: the same picture
// at the size it shows, its edges sharp.
class Scaled {
public:
    Scaled(Painter& painter, float scale) : painter_(painter), k_(scale) {}

    Painter& painter() { return painter_; }
    float Pixels(float units) const { return units * k_; }

    void FillRect(float x0, float y0, float x1, float y1, Color color) {
        painter_.FillRect(x0 * k_, y0 * k_, x1 * k_, y1 * k_, color);
    }
    void FillRoundedRect(float x0, float y0, float x1, float y1, float radius, Color color) {
        painter_.FillRoundedRect(x0 * k_, y0 * k_, x1 * k_, y1 * k_, radius * k_, color);
    }
    void FillCircle(float cx, float cy, float radius, Color color) {
        painter_.FillCircle(cx * k_, cy * k_, radius * k_, color);
    }
    void FillEllipse(float cx, float cy, float rx, float ry, Color color) {
        painter_.FillEllipse(cx * k_, cy * k_, rx * k_, ry * k_, color);
    }
    void Ring(float cx, float cy, float radius, float thickness, Color color) {
        painter_.Ring(cx * k_, cy * k_, radius * k_, thickness * k_, color);
    }
    void FillPolygon(std::vector<engine::Vector2> points, Color color) {
        for (engine::Vector2& point : points) point = point * k_;
        painter_.FillPolygon(points, color);
    }
    void Line(float x0, float y0, float x1, float y1, float thickness, Color color) {
        painter_.Line(x0 * k_, y0 * k_, x1 * k_, y1 * k_, thickness * k_, color);
    }

private:
    Painter& painter_;
    float k_;
};

// A picture designed `design` units in size, drawn `width` pixels wide and as tall as its shape keeps it.
std::shared_ptr<engine::Sprite> Drawn(const std::string& name, engine::Vector2 design, float width,
                                      const std::function<void(Scaled&)>& draw) {
    return Cached(name, [&] {
        const float scale = width / design.x;
        Painter p(static_cast<int>(std::lround(width)), static_cast<int>(std::lround(design.y * scale)));
        Scaled s(p, scale);
        draw(s);
        return p.ToSprite(name);
    });
}

// The lower half of an ellipse, below its middle, as a polygon fine enough to read as smooth at any size
// it is drawn.
std::vector<engine::Vector2> LowerHalfEllipse(float cx, float cy, float rx, float ry) {
    constexpr int kSteps = 64;
    std::vector<engine::Vector2> points;
    for (int i = 0; i <= kSteps; ++i) {
        const float angle = std::numbers::pi_v<float> * (1 + static_cast<float>(i) / kSteps);
        points.push_back({cx + rx * std::cos(angle), cy + ry * std::sin(angle)});
    }
    return points;
}

// What lies between two outlines, one within the other: a band round what is drawn within the inner one.
void FillBetween(Painter& p, const std::vector<engine::Vector2>& outer, const std::vector<engine::Vector2>& inner,
                 Color color) {
    // One polygon by the even-odd rule: the outer outline, a step in to the inner one and round it; the step in
    // and the closing step back out cancel.
    std::vector<engine::Vector2> points = outer;
    points.push_back(outer.front());
    points.insert(points.end(), inner.begin(), inner.end());
    points.push_back(inner.front());
    p.FillPolygon(points, color);
}

// A convex polygon with each of its edges moved `distance` inwards.
std::vector<engine::Vector2> Inset(const std::vector<engine::Vector2>& points, float distance) {
    const size_t n = points.size();
    float area = 0;
    for (size_t i = 0; i < n; ++i) {
        const engine::Vector2 a = points[i], b = points[(i + 1) % n];
        area += a.x * b.y - b.x * a.y;
    }
    // The inward normal of the edge from a to b: to its left going anticlockwise, to its right going clockwise.
    const float side = area > 0 ? 1.0f : -1.0f;
    const auto inward = [&](engine::Vector2 a, engine::Vector2 b) {
        const engine::Vector2 along = (b - a).normalized();
        return engine::Vector2{-along.y, along.x} * side;
    };
    std::vector<engine::Vector2> inset;
    for (size_t i = 0; i < n; ++i) {
        const engine::Vector2 before = points[(i + n - 1) % n], at = points[i], after = points[(i + 1) % n];
        const engine::Vector2 n1 = inward(before, at), n2 = inward(at, after);
        // Where the two moved edges meet.
        inset.push_back(at + (n1 + n2) * (distance / (1 + engine::Vector2::Dot(n1, n2))));
    }
    return inset;
}

// A point of the mixer, given in pixels from the middle of its stand, on the picture of one of its parts.
struct OnPart {
    MixerPart part;

    engine::Vector2 operator()(float x, float y) const {
        return {x - part.centre.x + part.size.x / 2, y - part.centre.y + part.size.y / 2};
    }
    // A rounded box between two such points, outlined.
    void Box(Painter& p, float x0, float y0, float x1, float y1, float radius, Color fill) const {
        const engine::Vector2 a = (*this)(x0, y0), b = (*this)(x1, y1);
        OutlinedRoundedRect(p, a.x, a.y, b.x, b.y, radius, fill);
    }
};

std::shared_ptr<engine::Sprite> MixerPicture(const std::string& name, const MixerPart& part,
                                             const std::function<void(Painter&, const OnPart&)>& draw) {
    return Cached(name, [&] {
        Painter p(static_cast<int>(part.size.x), static_cast<int>(part.size.y));
        draw(p, OnPart{part});
        return p.ToSprite(name);
    });
}

// An ellipse drawn as a wire `thickness` wide.
void EllipseRing(Painter& p, engine::Vector2 centre, float rx, float ry, float thickness, Color color) {
    constexpr int kSteps = 24;
    const auto at = [&](int i) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kSteps;
        return engine::Vector2{centre.x + rx * std::cos(angle), centre.y + ry * std::sin(angle)};
    };
    for (int i = 0; i < kSteps; ++i) {
        const engine::Vector2 a = at(i), b = at(i + 1);
        p.Line(a.x, a.y, b.x, b.y, thickness, color);
    }
}

// The mixer as a picture shows it: the middle of its base's foot at (x, y), `unit` pixels a unit.
void DrawLittleMixer(Painter& p, float x, float y, float unit) {
    const auto box = [&](float x0, float y0, float x1, float y1, float radius) {
        OutlinedRoundedRect(p, x + x0 * unit, y + y0 * unit, x + x1 * unit, y + y1 * unit, radius * unit, pal::Red);
    };
    box(-6, 8, 6, 68, 3);
    box(-25, 0, 25, 10, 4);
    OutlinedPolygon(p, LowerHalfEllipse(x, y + 44 * unit, 25 * unit, 24 * unit), kSteel);
    box(-19, 60, 19, 76, 6);
}

// A plate's white face with a dark edge and a grey rim round its middle, as an ellipse about (cx, cy).
void DrawPlate(Scaled& p, float cx, float cy, float rx, float ry, float rim) {
    p.FillEllipse(cx, cy, rx, ry, pal::Outline);
    p.FillEllipse(cx, cy, rx - 2, ry - 2, pal::White);
    p.FillEllipse(cx, cy, rim, rim * (ry / rx), pal::Grey);
    p.FillEllipse(cx, cy, rim - 3, rim * (ry / rx) - 3, pal::White);
}

void DrawFood(Scaled& p, Food food) {
    switch (food) {
        case Food::Bread:
            p.FillRoundedRect(10, 14, 86, 70, 14, pal::Brown);
            p.FillCircle(30, 70, 20, pal::Brown);
            p.FillCircle(66, 70, 20, pal::Brown);
            p.FillRoundedRect(16, 20, 80, 66, 10, pal::Wood);
            break;
        case Food::Cheese:
            p.FillPolygon({{8, 16}, {88, 16}, {88, 56}, {8, 76}}, pal::Yellow);
            p.FillCircle(30, 40, 6, pal::Orange);
            p.FillCircle(62, 32, 8, pal::Orange);
            break;
        case Food::Tomato:
            p.FillCircle(48, 44, 34, pal::Red);
            p.FillEllipse(48, 78, 14, 6, pal::Green);
            break;
        case Food::Lettuce:
            p.FillEllipse(48, 46, 38, 30, kLettuce);
            p.Line(48, 20, 48, 72, 4, pal::DarkGrass);
            break;
        case Food::Egg:
            p.FillEllipse(48, 48, 38, 32, pal::White);
            p.FillCircle(48, 48, 15, pal::Yellow);
            break;
        case Food::Carrot:
            p.FillPolygon({{20, 80}, {40, 84}, {80, 10}}, pal::Orange);
            p.Line(30, 82, 20, 92, 5, pal::Green);
            p.Line(34, 84, 40, 94, 5, pal::Green);
            break;
        case Food::Rice:
            p.FillEllipse(48, 34, 40, 20, pal::Blue);
            p.FillEllipse(48, 48, 34, 22, kRice);
            break;
        case Food::Fish:
            p.FillEllipse(44, 48, 32, 18, kSalmon);
            p.FillPolygon({{70, 48}, {92, 66}, {92, 30}}, kSalmon);
            p.FillCircle(26, 52, 4, pal::Ink);
            break;
    }
}

void DrawDish(Scaled& p, Dish dish) {
    DrawPlate(p, 64, 40, 62, 28, 48);
    switch (dish) {
        case Dish::Sandwich:
            p.FillPolygon({{24, 46}, {104, 46}, {64, 100}}, pal::Wood);
            p.FillRect(28, 50, 100, 56, kLettuce);
            p.FillRect(32, 58, 96, 62, pal::Red);
            p.FillRect(36, 64, 92, 68, pal::Yellow);
            break;
        case Dish::Salad:
            p.FillEllipse(64, 56, 44, 24, kLettuce);
            p.FillCircle(50, 62, 9, pal::Red);
            p.FillCircle(78, 60, 9, pal::Orange);
            break;
        case Dish::Omelette:
            p.FillEllipse(64, 50, 44, 22, pal::Yellow);
            p.FillCircle(54, 54, 6, pal::Red);
            p.FillCircle(76, 50, 6, pal::Red);
            break;
        case Dish::Sushi:
            for (float x : {36.0f, 64.0f, 92.0f}) {
                p.FillCircle(x, 52, 13, pal::Ink);
                p.FillCircle(x, 52, 9, kRice);
                p.FillCircle(x, 52, 4, kSalmon);
            }
            break;
        case Dish::RiceBowl:
            p.FillEllipse(64, 48, 40, 22, pal::Blue);
            p.FillEllipse(64, 60, 36, 16, kRice);
            p.FillCircle(64, 64, 9, pal::Yellow);
            p.FillRect(80, 58, 92, 64, pal::Orange);
            break;
    }
}

}  // namespace

std::shared_ptr<engine::Sprite> FoodPicture(Food food) {
    // At the 140 pixels it shows on the shelf.
    return Drawn(engine::Concat("KitchenFood", static_cast<int>(food)), {96, 96}, 140, [food](Scaled& p) {
        DrawFood(p, food);
        OutlineEdges(p.painter(), p.Pixels(kOutlineWidth));
    });
}

std::shared_ptr<engine::Sprite> DishPicture(Dish dish, float width) {
    return Drawn(engine::Concat("KitchenDish", static_cast<int>(dish), "_", width), kDishDesign, width,
                 [dish](Scaled& p) { DrawDish(p, dish); });
}

engine::Vector2 DishSize(float width) { return {width, std::round(width * kDishDesign.y / kDishDesign.x)}; }

namespace {
// A white rounded panel with a dark rim `rim` wide inside its edge.
std::shared_ptr<engine::Sprite> RimmedPanel(const std::string& key, engine::Vector2 size, float radius, float rim) {
    return Cached(key, [&] {
        const float w = size.x, h = size.y;
        return LayeredPanel(
            key, static_cast<int>(w), static_cast<int>(h),
            {{0, 0, w, h, radius, pal::Outline}, {rim, rim, w - rim, h - rim, radius - rim, pal::White}});
    });
}
}  // namespace

std::shared_ptr<engine::Sprite> Panel(engine::Vector2 size, float radius) {
    return RimmedPanel(engine::Concat("KitchenPanel", size.x, "_", size.y, "_", radius), size, radius, kPanelRim);
}

std::shared_ptr<engine::Sprite> ButtonPanel(engine::Vector2 size, float radius) {
    return RimmedPanel(engine::Concat("KitchenButtonPanel", size.x, "_", size.y, "_", radius), size, radius,
                       kOutlineWidth);
}

std::shared_ptr<engine::Sprite> Bottle(Color juice) {
    // At the 100 pixels it shows, outlined, as a child drags it.
    const std::string key = engine::Concat("KitchenBottle", juice.r, "_", juice.g, "_", juice.b);
    return Drawn(key, {64, 128}, 100, [juice](Scaled& p) {
        // The outline a band round the glass, the neck and the cap, drawn under them: the glass is as it shows
        // before the wall, so that the outline does not show through it.
        const float w = kOutlineWidth / p.Pixels(1);
        p.FillRoundedRect(6 - w, 4 - w, 58 + w, 88 + w, 14 + w, pal::Outline);
        p.FillRect(22 - w, 86, 42 + w, 112, pal::Outline);
        p.FillRoundedRect(18 - w, 108 - w, 46 + w, 124 + w, 4 + w, pal::Outline);
        p.FillRoundedRect(6, 4, 58, 88, 14, kGlassOnWall);
        p.FillRect(22, 86, 42, 112, kGlassOnWall);
        p.FillRoundedRect(18, 108, 46, 124, 4, pal::Brown);
        p.FillRoundedRect(10, 8, 54, 70, 10, juice);
    });
}

std::shared_ptr<engine::Sprite> Glass(float width) {
    return Drawn(engine::Concat("KitchenGlass", width), {64, 96}, width, [](Scaled& p) {
        p.FillPolygon({{6, 92}, {58, 92}, {50, 4}, {14, 4}}, kGlassBlue);
    });
}

std::shared_ptr<engine::Sprite> BlenderJar() {
    return Drawn("KitchenBlenderJar", kJarDesign, kJarWidth, [](Scaled& s) {
        // Outlined within its edges, the glass by a band round it and the lid by a rim.
        Painter& p = s.painter();
        const float w = kOutlineWidth;
        std::vector<engine::Vector2> glass = {{10, 156}, {118, 156}, {100, 4}, {28, 4}};
        for (engine::Vector2& corner : glass) corner = corner * s.Pixels(1);
        const std::vector<engine::Vector2> inside = Inset(glass, w);
        FillBetween(p, glass, inside, pal::Outline);
        p.FillPolygon(inside, kGlassBlue);
        const float x0 = s.Pixels(4), y0 = s.Pixels(150), x1 = s.Pixels(124), y1 = s.Pixels(160);
        p.FillRect(x0, y0, x1, y1, pal::Outline);
        p.FillRect(x0 + w, y0 + w, x1 - w, y1 - w, pal::Grey);
    });
}

std::shared_ptr<engine::Sprite> JarLiquid(int layer) {
    const float bottom = LayerBottom(layer);
    return Drawn(engine::Concat("KitchenJarLiquid", layer), {kJarDesign.x, kLayerHeight}, kJarWidth,
                 [bottom](Scaled& p) {
                     // The jar's inside, a little within its glass: 34..94 at the bottom (y 8), 16..112 at y 150, from
                     // the band's foot.
                     const float top = bottom + kLayerHeight;
                     const auto left = [](float y) { return 34 - 18 * (y - 8) / 142; };
                     const auto right = [](float y) { return 94 + 18 * (y - 8) / 142; };
                     p.FillPolygon(
                         {{left(bottom), 0}, {right(bottom), 0}, {right(top), kLayerHeight}, {left(top), kLayerHeight}},
                         Color::white());
                 });
}

engine::Vector2 JarLiquidBand(int layer) {
    return {(LayerBottom(layer) + kLayerHeight / 2 - kJarDesign.y / 2) / kJarDesign.y, kLayerHeight / kJarDesign.y};
}

std::shared_ptr<engine::Sprite> EmptyMixerButton() {
    // At the 220 pixels it shows.
    return Drawn("KitchenEmptyMixer", {220, 110}, 220, [](Scaled& s) {
        Painter& p = s.painter();
        OutlinedRoundedRect(p, kOutlineWidth, kOutlineWidth, 220 - kOutlineWidth, 110 - kOutlineWidth,
                            30 - kOutlineWidth, pal::Red);
        // A bowl on its side, its rim to the right, and bits falling out.
        p.FillPolygon({{70, 24}, {70, 86}, {120, 76}, {120, 34}}, pal::White);
        p.FillEllipse(120, 55, 10, 22, pal::Grey);
        for (const auto& bit : {engine::Vector2{142, 44}, engine::Vector2{156, 30}, engine::Vector2{150, 60}})
            p.FillCircle(bit.x, bit.y, 7, pal::Yellow);
        p.Line(166, 82, 190, 58, 6, pal::White);
        p.FillPolygon({{182, 52}, {198, 50}, {196, 66}}, pal::White);
    });
}

std::shared_ptr<engine::Sprite> BlenderBase() {
    // At the 360 pixels it shows.
    return Drawn("KitchenBlenderBase", {144, 52}, 360, [](Scaled& p) {
        p.FillRoundedRect(4, 4, 140, 48, 12, pal::Red);
        p.FillCircle(72, 26, 12, pal::White);
    });
}

std::shared_ptr<engine::Sprite> MixerStand() {
    return MixerPicture("KitchenMixerStand", kMixerStand, [](Painter& p, const OnPart& at) {
        const engine::Vector2 floor = at(0, -152);
        SoftShadow(p, floor.x, floor.y, 195, 12);
        // The column rises from behind the bowl's opening into the head, which hides its top.
        at.Box(p, -36, 60, 36, 150, 14, pal::Red);
        at.Box(p, -185, -150, 185, -100, 22, pal::Red);
        // The switch on the base: a knob with its pointer up.
        const engine::Vector2 knob = at(128, -125);
        OutlinedCircle(p, knob.x, knob.y, 14, pal::Yellow);
        p.Line(knob.x, knob.y, knob.x, knob.y + 11, 5, pal::Outline);
        at.Box(p, -60, -100, 60, -76, 8, kSteel);
        const engine::Vector2 opening = at(0, kOpeningY);
        p.FillEllipse(opening.x, opening.y, kBowlRx + kOutlineWidth, kOpeningRy + kOutlineWidth, pal::Outline);
        p.FillEllipse(opening.x, opening.y, kBowlRx, kOpeningRy, kBowlInside);
    });
}

std::shared_ptr<engine::Sprite> MixerBowlFront() {
    return MixerPicture("KitchenMixerBowlFront", kMixerBowlFront, [](Painter& p, const OnPart& at) {
        // Round the bowl's bottom, and back along the front edge of its opening.
        const engine::Vector2 c = at(0, kOpeningY);
        std::vector<engine::Vector2> front = LowerHalfEllipse(c.x, c.y, kBowlRx + 3, kBowlDepth);
        const std::vector<engine::Vector2> edge = LowerHalfEllipse(c.x, c.y, kBowlRx, kOpeningRy);
        front.insert(front.end(), edge.rbegin(), edge.rend());
        p.FillPolygon(front, kSteel);
        const engine::Vector2 shine0 = at(-120, 30), shine1 = at(-90, -35);
        p.Line(shine0.x, shine0.y, shine1.x, shine1.y, 12, kShine);
        OutlineEdges(p);
    });
}

std::shared_ptr<engine::Sprite> MixerHead() {
    return MixerPicture("KitchenMixerHead", kMixerHead, [](Painter& p, const OnPart& at) {
        // The whisk's shaft and wire loops, drawn wider in the outline's colour first.
        const engine::Vector2 hub = at(0, 142), loops = at(0, 84);
        for (float grow : {kOutlineWidth, 0.0f}) {
            const Color colour = grow > 0 ? pal::Outline : kSteel;
            p.Line(hub.x, hub.y, loops.x, loops.y + 30, 8 + 2 * grow, colour);
            for (float rx : {8.0f, 20.0f, 32.0f}) EllipseRing(p, loops, rx, 34, 5 + 2 * grow, colour);
        }
        at.Box(p, -20, 124, 20, 142, 6, kSteel);
        // The motor over the bowl, with a stripe round it.
        at.Box(p, -124, 140, 124, 222, 36, pal::Red);
        const engine::Vector2 a = at(-110, 174), b = at(110, 186);
        p.FillRoundedRect(a.x, a.y, b.x, b.y, 6, pal::White);
    });
}

std::shared_ptr<engine::Sprite> MixerTurning() {
    return Drawn("KitchenMixerTurning", {140, 140}, kMixerTurningSize, [](Scaled& s) {
        constexpr float kCentre = 70, kOuter = 54, kInner = 38, kDegree = std::numbers::pi_v<float> / 180;
        const auto at = [](float radius, float degrees) {
            return engine::Vector2{kCentre + radius * std::cos(degrees * kDegree),
                                   kCentre + radius * std::sin(degrees * kDegree)};
        };
        for (float start : {20.0f, 200.0f}) {
            // A band round the circle, anticlockwise, and the arrow's head at its end.
            constexpr int kSteps = 24;
            constexpr float kSweep = 110;
            std::vector<engine::Vector2> band;
            for (int i = 0; i <= kSteps; ++i)
                band.push_back(at(kOuter, start + kSweep * static_cast<float>(i) / kSteps));
            for (int i = kSteps; i >= 0; --i)
                band.push_back(at(kInner, start + kSweep * static_cast<float>(i) / kSteps));
            s.FillPolygon(band, pal::White);
            const float end = start + kSweep;
            s.FillPolygon({at(kInner - 12, end), at(kOuter + 12, end), at((kInner + kOuter) / 2, end + 30)},
                          pal::White);
        }
        OutlineEdges(s.painter(), 4);
    });
}

std::shared_ptr<engine::Sprite> Plate() {
    // At the 170 pixels it shows on the tray.
    return Drawn("KitchenPlate", {128, 64}, 170, [](Scaled& p) { DrawPlate(p, 64, 32, 63, 30, 44); });
}

std::shared_ptr<engine::Sprite> CheckMark() {
    // At the 40 pixels it shows.
    return Drawn("KitchenCheckMark", {64, 64}, 40, [](Scaled& p) {
        p.FillCircle(32, 32, 30, pal::Green);
        p.Line(16, 34, 28, 20, 7, pal::White);
        p.Line(28, 20, 48, 46, 7, pal::White);
    });
}

std::shared_ptr<engine::Sprite> Arrow(bool right) {
    // At the 100 pixels it shows.
    return Drawn(right ? "KitchenArrowRight" : "KitchenArrowLeft", {100, 100}, 100, [right](Scaled& s) {
        Painter& p = s.painter();
        OutlinedCircle(p, 50, 50, 50 - kOutlineWidth, pal::Orange);
        if (right)
            p.FillPolygon({{34, 22}, {34, 78}, {78, 50}}, pal::White);
        else
            p.FillPolygon({{66, 22}, {66, 78}, {22, 50}}, pal::White);
    });
}

std::shared_ptr<engine::Sprite> Hand() {
    return Drawn("KitchenHand", {64, 80}, 64, [](Scaled& p) {
        p.FillRoundedRect(14, 4, 54, 46, 12, pal::Pink);
        p.FillRoundedRect(26, 40, 40, 78, 7, pal::Pink);
    });
}

namespace {
using Look = CharacterLook;
const Look kCook{skin::Dark,           pal::Ink, Look::Hair::Short,  pal::White, pal::Grey,
                 Look::Legs::Trousers, pal::Ink, Look::Hat::ChefHat, pal::White};
}  // namespace

std::shared_ptr<engine::Sprite> Cook() {
    // As tall as the 425 pixels it shows: behind the counter, which hides its shoes.
    return CharacterSprite("KitchenCook", kCook, Framing::Standing, 425);
}

std::shared_ptr<engine::Sprite> CookBubble() {
    return SpeechBubble("KitchenCookBubble", 440, 280, [](Painter& p, float x0, float y0, float x1, float y1) {
        const PictureBox b(x0, y0, x1, y1, 260);
        // A finger taps a tomato.
        OutlinedCircle(p, b.X(34), b.Y(40), b.S(22), pal::Red);
        p.FillEllipse(b.X(34), b.Y(62), b.S(9), b.S(4), pal::Green);
        for (float grow : {kOutlineWidth, 0.0f}) {
            // The hand's back, its thumb and the finger pointing down at the tomato.
            const Color colour = grow > 0 ? pal::Outline : skin::Peach;
            p.FillRoundedRect(b.X(52) - grow, b.Y(74) - grow, b.X(76) + grow, b.Y(98) + grow, b.S(8) + grow, colour);
            p.Line(b.X(54), b.Y(86), b.X(46), b.Y(80), b.S(7) + 2 * grow, colour);
            p.Line(b.X(57), b.Y(78), b.X(45), b.Y(64), b.S(8) + 2 * grow, colour);
        }
        p.Line(b.X(24), b.Y(70), b.X(17), b.Y(78), b.S(3), pal::Ink);
        p.Line(b.X(17), b.Y(60), b.X(8), b.Y(63), b.S(3), pal::Ink);
        DrawArrow(p, b.X(64), b.Y(40), b.X(92), b.Y(40), b.S(6), pal::Ink);
        // It goes into the mixer.
        DrawLittleMixer(p, b.X(123), b.Y(12), b.S(1));
        DrawArrow(p, b.X(156), b.Y(40), b.X(184), b.Y(40), b.S(6), pal::Ink);
        // And out comes a dish.
        p.FillEllipse(b.X(224), b.Y(34), b.S(32) + kOutlineWidth, b.S(13) + kOutlineWidth, pal::Outline);
        p.FillEllipse(b.X(224), b.Y(34), b.S(32), b.S(13), pal::White);
        p.FillEllipse(b.X(224), b.Y(43), b.S(22), b.S(12), kLettuce);
        p.FillCircle(b.X(215), b.Y(47), b.S(6), pal::Red);
        p.FillCircle(b.X(233), b.Y(45), b.S(6), pal::Orange);
    });
}

std::shared_ptr<engine::Sprite> Floor() {
    // Boards run across it, so that a narrow picture stretched across the room loses nothing; as tall as the
    // 900 pixels it shows, so that the line where it meets the wall stays sharp.
    return Drawn("KitchenFloor", {64, 900}, 64, [](Scaled& s) {
        Painter& p = s.painter();
        const float board = SkirtingHeight(p);
        p.FillRect(0, 0, 64, 900, pal::Wood);
        FloorLine(p, 900 - board, pal::Cream);
    });
}

std::shared_ptr<engine::Sprite> TutorialPanel(engine::Vector2 size, float radius) {
    const std::string key = engine::Concat("KitchenTutorialPanel", size.x, "_", size.y, "_", radius);
    return Cached(key, [&] {
        // A rim of 8 pixels, a shadow below and to the right.
        const float w = size.x, h = size.y, r = radius;
        return LayeredPanel(key, static_cast<int>(w), static_cast<int>(h),
                            {{16, 0, w, h - 16, r, pal::Shadow},
                             {0, 16, w - 16, h, r, pal::Ink},
                             {8, 24, w - 24, h - 8, r - 8, pal::White}});
    });
}

std::shared_ptr<engine::Sprite> TutorialPicture() {
    // The cook beside a tomato falling into the mixer's bowl.
    return Cached("KitchenTutorialPicture", [] {
        Painter p(560, 160);
        const PictureBox b(0, 0, 560, 160, 350);
        const float bust = b.S(100) / CharacterHeight(Framing::Bust);
        DrawCharacter(p, kCook, Framing::Bust, b.X(0), b.Y(0), bust);
        p.FillCircle(b.X(150), b.Y(62), b.S(22), pal::Red);
        p.FillEllipse(b.X(150), b.Y(84), b.S(10), b.S(5), pal::Green);
        DrawArrow(p, b.X(180), b.Y(62), b.X(250), b.Y(62), b.S(8), pal::Ink);
        DrawLittleMixer(p, b.X(292), b.Y(4), b.S(1.2f));
        return p.ToSprite("KitchenTutorialPicture");
    });
}

std::shared_ptr<engine::Sprite> Plus() {
    // At the 36 pixels it shows.
    return Drawn("KitchenPlus", {48, 48}, 36, [](Scaled& p) {
        p.Line(24, 8, 24, 40, 8, pal::Ink);
        p.Line(8, 24, 40, 24, 8, pal::Ink);
    });
}

}  // namespace scenes::art::kitchen
