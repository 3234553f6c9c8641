#include "scenes/dressup/DressUpArt.h"

#include <map>
#include <mutex>
#include <string>
#include <tuple>

#include "engine/platform/Format.h"
#include "scenes/kit/art/Character.h"
#include "scenes/kit/art/Depth.h"
#include "scenes/kit/art/Outline.h"
#include "scenes/kit/art/Painter.h"
#include "scenes/kit/art/Palette.h"
#include "scenes/kit/art/SpriteCache.h"

namespace scenes::art::dressup {

namespace {

namespace p = ::scenes::art::palette;
using engine::Color;

constexpr Color kHairBrown = p::FromBytes(110, 70, 40);
constexpr Color kHairBlond = p::FromBytes(240, 190, 90);
constexpr Color kHairBlack = p::FromBytes(45, 35, 35);
constexpr Color kHairRed = p::FromBytes(200, 90, 40);

Color Darker(Color c, float f = 0.7f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// Draws in figure coordinates (300 x 600, origin bottom left) into a picture at scale `s` from `(ox, oy)`.
struct Pen {
    Painter& p;
    float ox = 0, oy = 0, s = 1;

    float X(float x) const { return ox + x * s; }
    float Y(float y) const { return oy + y * s; }
    void Rect(float x0, float y0, float x1, float y1, float r, Color c) const {
        p.FillRoundedRect(X(x0), Y(y0), X(x1), Y(y1), r * s, c);
    }
    void Circle(float x, float y, float r, Color c) const { p.FillCircle(X(x), Y(y), r * s, c); }
    void Ellipse(float x, float y, float rx, float ry, Color c) const { p.FillEllipse(X(x), Y(y), rx * s, ry * s, c); }
    void Ring(float x, float y, float r, float t, Color c) const { p.Ring(X(x), Y(y), r * s, t * s, c); }
    void Line(float x0, float y0, float x1, float y1, float t, Color c) const {
        p.Line(X(x0), Y(y0), X(x1), Y(y1), t * s, c);
    }
    void Polygon(std::vector<engine::Vector2> points, Color c) const {
        for (engine::Vector2& v : points) v = {X(v.x), Y(v.y)};
        p.FillPolygon(points, c);
    }
};

// Each garment in figure coordinates, with the box it occupies (for its icon).
struct GarmentShape {
    float x0, y0, x1, y1;
    void (*draw)(const Pen&, Color, int);
};

void DrawShirt(const Pen& d, Color c, int style) {
    d.Rect(55, 300, 95, 395, 14, c);
    d.Rect(205, 300, 245, 395, 14, c);
    d.Rect(90, 240, 210, 398, 18, c);
    d.Rect(125, 372, 175, 398, 10, Darker(c));
    if (style % 2 == 1) d.Rect(90, 300, 210, 322, 0, p::White);  // a stripe
    d.Rect(135, 255, 165, 285, 8, Darker(c, 0.85f));             // the pocket
}

void DrawPants(const Pen& d, Color c, int) {
    d.Rect(100, 200, 200, 252, 10, c);
    d.Rect(100, 70, 147, 230, 10, c);
    d.Rect(153, 70, 200, 230, 10, c);
    d.Rect(100, 238, 200, 252, 4, Darker(c));
}

void DrawShoes(const Pen& d, Color c, int) {
    d.Ellipse(118, 50, 34, 18, c);
    d.Ellipse(182, 50, 34, 18, c);
    d.Rect(86, 34, 150, 44, 4, p::White);
    d.Rect(150, 34, 214, 44, 4, p::White);
}

void DrawCap(const Pen& d, Color c, int style) {
    if (style == 2) {  // a woolly hat with a bobble
        d.Rect(78, 500, 222, 570, 40, c);
        d.Rect(74, 490, 226, 515, 8, Darker(c));
        d.Circle(150, 585, 18, p::White);
        return;
    }
    d.Ellipse(150, 535, 76, 52, c);
    d.Rect(72, 505, 228, 525, 6, Darker(c));
    d.Ellipse(style == 1 ? 72 : 228, 512, 48, 12, Darker(c));
    d.Circle(150, 585, 8, Darker(c));
}

void DrawDress(const Pen& d, Color c, int style) {
    d.Polygon({{100, 395}, {200, 395}, {210, 300}, {245, 130}, {55, 130}, {90, 300}}, c);
    d.Rect(85, 290, 215, 308, 6, Darker(c));
    if (style % 2 == 1)
        for (float x = 85; x <= 215; x += 32) d.Circle(x, 180, 10, p::White);
    else
        d.Rect(60, 135, 240, 155, 4, Darker(c, 0.8f));
}

void DrawGirlHat(const Pen& d, Color c, int style) {
    switch (style % 3) {
        case 0:  // a bow
            d.Polygon({{150, 560}, {100, 590}, {100, 530}}, c);
            d.Polygon({{150, 560}, {200, 590}, {200, 530}}, c);
            d.Circle(150, 560, 14, Darker(c));
            break;
        case 1:  // a sun hat
            d.Ellipse(150, 520, 120, 22, c);
            d.Ellipse(150, 545, 62, 40, c);
            d.Rect(90, 522, 210, 536, 4, Darker(c));
            break;
        default:  // a crown
            d.Polygon({{90, 520}, {90, 585}, {120, 555}, {150, 595}, {180, 555}, {210, 585}, {210, 520}}, c);
            d.Circle(150, 540, 9, p::Red);
            break;
    }
}

void DrawBracelet(const Pen& d, Color c, int) {
    d.Ring(223, 262, 17, 8, c);
    d.Circle(223, 245, 6, Darker(c));
}

GarmentShape ShapeOf(Garment garment) {
    switch (garment) {
        case Garment::Shirt: return {50, 235, 250, 400, DrawShirt};
        case Garment::Pants: return {95, 65, 205, 255, DrawPants};
        case Garment::Shoes: return {80, 28, 220, 72, DrawShoes};
        case Garment::Cap: return {20, 495, 280, 605, DrawCap};
        case Garment::Dress: return {50, 125, 250, 400, DrawDress};
        case Garment::GirlHat: return {25, 495, 275, 600, DrawGirlHat};
        case Garment::Bracelet: return {200, 235, 245, 285, DrawBracelet};
    }
    return {0, 0, kFigureWidth, kFigureHeight, DrawShirt};
}

// The box that a garment's style really covers in figure coordinates (a bow covers much less of the head
// than a sun hat).
struct DrawnBox {
    float x0, y0, x1, y1;
};
DrawnBox MeasuredBox(const GarmentShape& shape, Color color, int style) {
    Painter canvas(static_cast<int>(kFigureWidth), static_cast<int>(kFigureHeight));
    shape.draw(Pen{canvas}, color, style);
    DrawnBox box{kFigureWidth, kFigureHeight, 0, 0};
    for (int y = static_cast<int>(shape.y0); y < std::min(static_cast<int>(shape.y1), canvas.height()); ++y)
        for (int x = static_cast<int>(shape.x0); x < std::min(static_cast<int>(shape.x1), canvas.width()); ++x)
            if (canvas.PixelAt(x, y).a > 0.1f) {
                box.x0 = std::min(box.x0, float(x));
                box.y0 = std::min(box.y0, float(y));
                box.x1 = std::max(box.x1, float(x + 1));
                box.y1 = std::max(box.y1, float(y + 1));
            }
    if (box.x1 <= box.x0 || box.y1 <= box.y0) return {shape.x0, shape.y0, shape.x1, shape.y1};
    return box;
}

// The box is the shape's, whatever the hue it is drawn in: it is measured once for each garment, style and
// opacity, as a catalogue offers many colours of few shapes.
DrawnBox DrawnBoxOf(Garment garment, Color color, int style) {
    static std::mutex mutex;
    static std::map<std::tuple<Garment, int, float>, DrawnBox> measured;
    const auto key = std::make_tuple(garment, style, color.a);
    {
        std::lock_guard lock(mutex);
        if (const auto it = measured.find(key); it != measured.end()) return it->second;
    }
    const DrawnBox box = MeasuredBox(ShapeOf(garment), color, style);
    std::lock_guard lock(mutex);
    return measured.emplace(key, box).first->second;
}

std::string Key(const char* kind, Color c, int style) {
    return engine::Concat("DressUp", kind, c.r, ",", c.g, ",", c.b, "#", style);
}

}  // namespace

std::shared_ptr<engine::Sprite> RoomBackground(Color wall, float floorTop, bool shelf) {
    return Cached(Key("Room", wall, static_cast<int>(floorTop) * 2 + (shelf ? 1 : 0)), [wall, floorTop, shelf] {
        Painter d(270, static_cast<int>(kRoomHeight));
        WallAndFloor(d, floorTop, wall, p::Wood);
        for (float x = 0; x < 270; x += 54) d.FillRect(x, 0, x + 2, floorTop - 2, Darker(p::Wood, 0.85f));
        if (shelf) {  // where the things to pack wait, on the wall, held by two brackets
            d.FillRoundedRect(20, 300, 250, 312, 4, Darker(p::Wood));
            for (const float x : {40.0f, 230.0f}) {
                const float out = x < 135 ? 24 : -24;
                d.FillPolygon({{x, 300}, {x + out, 300}, {x, 272}}, Darker(p::Wood, 0.6f));
            }
        }
        return d.ToSprite("DressUpRoom");
    });
}

std::shared_ptr<engine::Sprite> Body(Figure figure, bool second) {
    using Look = CharacterLook;
    const bool girl = figure == Figure::Girl;
    // The four children in their underwear, each with a skin, hair and colours of their own; the garments
    // go on over it in the same frame.
    static const Look looks[2][2] = {
        {{skin::Peach, kHairBrown, Look::Hair::Short, p::White, p::Grey, Look::Legs::Shorts},
         {skin::Brown, kHairRed, Look::Hair::Spiky, p::FromBytes(170, 215, 250), p::Blue, Look::Legs::Shorts}},
        {{skin::Light, kHairBlond, Look::Hair::Long, p::Pink, p::White, Look::Legs::Shorts},
         {skin::Dark, kHairBlack, Look::Hair::Pigtails, p::Yellow, p::Purple, Look::Legs::Shorts}},
    };
    return CharacterSprite(engine::Concat("DressUpBody", girl ? "Girl" : "Boy", second ? "2" : "1"),
                           looks[girl][second], Framing::Standing, static_cast<int>(kFigureHeight));
}

std::shared_ptr<engine::Sprite> GarmentPicture(Garment garment, Color color, int style) {
    return Cached(Key("Garment", color, static_cast<int>(garment) * 16 + style), [=] {
        Painter canvas(static_cast<int>(kFigureWidth), static_cast<int>(kFigureHeight));
        ShapeOf(garment).draw(Pen{canvas}, color, style);
        return canvas.ToSprite("Garment");
    });
}

std::shared_ptr<engine::Sprite> GarmentIcon(Garment garment, Color color, int style) {
    return Cached(Key("Icon", color, static_cast<int>(garment) * 16 + style), [=] {
        constexpr float kSize = 128, kMargin = 12;
        Painter canvas(static_cast<int>(kSize), static_cast<int>(kSize));
        const GarmentShape shape = ShapeOf(garment);
        const DrawnBox box = DrawnBoxOf(garment, color, style);
        const float w = box.x1 - box.x0, h = box.y1 - box.y0;
        const float s = (kSize - 2 * kMargin) / std::max(w, h);
        const Pen d{canvas, kSize / 2 - (box.x0 + w / 2) * s, kSize / 2 - (box.y0 + h / 2) * s, s};
        shape.draw(d, color, style);
        OutlineEdges(canvas, 4);
        return canvas.ToSprite("GarmentIcon");
    });
}

std::shared_ptr<engine::Sprite> Suitcase() {
    return Cached("DressUpSuitcase", [] {
        Painter d(400, 300);
        SoftShadow(d, 200, 10, 198, 10);
        d.FillRoundedRect(150, 250, 250, 295, 14, Darker(p::Brown, 0.6f));  // handle
        d.FillRoundedRect(170, 250, 230, 280, 8, Color::clear());
        d.FillRoundedRect(10, 10, 390, 262, 28, p::Brown);
        d.FillRoundedRect(28, 28, 372, 244, 20, Darker(p::Brown, 0.8f));
        d.FillRect(90, 10, 110, 262, Darker(p::Brown, 0.6f));
        d.FillRect(290, 10, 310, 262, Darker(p::Brown, 0.6f));
        return d.ToSprite("DressUpSuitcase");
    });
}

namespace {
// A trainer seen from its side, toe to the right: a thick sole, the heel at the back, a rounded toe and laces
// across its top. Its shadow is its silhouette alone, in the colour `c` gives every part.
template <class Colour>
void DrawTrainer(Painter& d, bool shadow, Colour c) {
    // The upper: from the heel up to the ankle, over the tongue and down the laces to the toe.
    d.FillPolygon({{10, 30}, {10, 80}, {16, 88}, {42, 88}, {50, 96}, {62, 94}, {96, 62}, {112, 52}, {118, 30}},
                  c(p::Blue));
    d.FillEllipse(100, 44, 20, 16, c(p::Blue));
    d.FillRoundedRect(6, 16, 124, 36, 9, c(p::White));  // the sole
    if (shadow) return;
    d.FillEllipse(106, 44, 12, 9, p::White);                // the toe cap
    d.FillRoundedRect(10, 36, 34, 78, 6, Darker(p::Blue));  // the heel
    d.FillEllipse(29, 86, 13, 4, Darker(p::Blue, 0.45f));   // the opening for the foot
    d.Line(14, 36, 116, 36, 3, p::Outline);                 // where the sole meets the upper
    d.FillRoundedRect(8, 20, 122, 25, 2, p::Grey);          // the tread's line
    for (int i = 0; i < 4; ++i) {                           // the laces, across the slope
        const float x = 56 + i * 11.0f, y = 88 - i * 9.5f;
        d.Line(x - 6, y - 7, x + 6, y + 5, 4, p::White);
    }
}

// The shadow is the place in the suitcase where the item goes: the suitcase's brown in shade.
void DrawLuggage(Painter& d, Luggage item, bool shadow) {
    const auto c = [shadow](Color color) { return shadow ? Darker(p::Brown, 0.5f) : color; };
    switch (item) {
        case Luggage::Shirt:
            d.FillRoundedRect(8, 60, 40, 110, 8, c(p::Red));
            d.FillRoundedRect(88, 60, 120, 110, 8, c(p::Red));
            d.FillRoundedRect(30, 10, 98, 115, 10, c(p::Red));
            if (!shadow) d.FillRoundedRect(50, 100, 78, 115, 6, Darker(p::Red));
            break;
        case Luggage::Shoes: DrawTrainer(d, shadow, c); break;
        case Luggage::Book:
            d.FillRoundedRect(14, 14, 114, 114, 8, c(p::Green));
            if (!shadow) {
                d.FillRect(24, 14, 32, 114, Darker(p::Green));
                d.FillRoundedRect(46, 70, 100, 90, 4, p::Cream);
            }
            break;
        case Luggage::Ball:
            d.FillCircle(64, 64, 52, c(p::Yellow));
            if (!shadow) {
                d.Ring(64, 64, 52, 6, p::Orange);
                d.Line(20, 64, 108, 64, 6, p::Orange);
                d.Line(64, 20, 64, 108, 6, p::Orange);
            }
            break;
    }
}
}  // namespace

std::shared_ptr<engine::Sprite> LuggagePicture(Luggage item) {
    return Cached(engine::Concat("DressUpLuggage", static_cast<int>(item)), [item] {
        Painter d(128, 128);
        DrawLuggage(d, item, false);
        OutlineEdges(d, 5);
        return d.ToSprite("DressUpLuggage");
    });
}

std::shared_ptr<engine::Sprite> LuggageShadow(Luggage item) {
    return Cached(engine::Concat("DressUpLuggageShadow", static_cast<int>(item)), [item] {
        Painter d(128, 128);
        DrawLuggage(d, item, true);
        OutlineEdges(d, 6, p::Cream);  // a light rim: put it here
        return d.ToSprite("DressUpLuggageShadow");
    });
}

std::shared_ptr<engine::Sprite> Hand() {
    return Cached("DressUpHand", [] {
        Painter d(96, 128);
        d.FillRoundedRect(34, 60, 56, 124, 11, skin::Peach);  // the pointing finger
        d.FillRoundedRect(18, 8, 82, 78, 22, skin::Peach);
        d.Ring(45, 118, 1, 1, Darker(skin::Peach));
        d.FillRoundedRect(20, 8, 80, 20, 6, Darker(skin::Peach, 0.9f));
        return d.ToSprite("DressUpHand");
    });
}

}  // namespace scenes::art::dressup
