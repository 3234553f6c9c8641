#include "scenes/kitchen/KitchenArt.h"

#include "engine/platform/Format.h"
#include "engine/render/Sprite.h"
#include "scenes/kit/art/Character.h"
#include "scenes/kit/art/Depth.h"
#include "scenes/kit/art/Outline.h"
#include "scenes/kit/art/Painter.h"
#include "scenes/kit/art/Palette.h"
#include "scenes/kit/art/SpeechBubble.h"
#include "scenes/kit/art/SpriteCache.h"

namespace scenes::art::kitchen {

namespace {

using engine::Color;
namespace pal = ::scenes::art::palette;

constexpr Color kLettuce = pal::FromBytes(120, 200, 80);
constexpr Color kRice = pal::FromBytes(250, 250, 240);
constexpr Color kSalmon = pal::FromBytes(250, 130, 100);
constexpr Color kGlassBlue = pal::FromBytes(200, 230, 250, 170);

std::shared_ptr<engine::Sprite> Drawn(const std::string& name, int w, int h, void (*draw)(Painter&)) {
    return Cached(name, [&] {
        Painter p(w, h);
        draw(p);
        return p.ToSprite(name);
    });
}

void DrawFood(Painter& p, Food food) {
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

void DrawDish(Painter& p, Dish dish) {
    p.FillEllipse(64, 40, 60, 26, pal::White);
    p.Ring(64, 40, 50, 3, pal::Grey);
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
    return Cached(engine::Concat("KitchenFood", static_cast<int>(food)), [food] {
        Painter p(96, 96);
        DrawFood(p, food);
        OutlineEdges(p, 5);
        return p.ToSprite(engine::Concat("KitchenFood", static_cast<int>(food)));
    });
}

std::shared_ptr<engine::Sprite> DishPicture(Dish dish) {
    return Cached(engine::Concat("KitchenDish", static_cast<int>(dish)), [dish] {
        Painter p(128, 112);
        DrawDish(p, dish);
        return p.ToSprite(engine::Concat("KitchenDish", static_cast<int>(dish)));
    });
}

std::shared_ptr<engine::Sprite> Panel(engine::Vector2 size, float radius) {
    const std::string key = engine::Concat("KitchenPanel", size.x, "_", size.y, "_", radius);
    return Cached(key, [&] {
        const float scale = 0.25f;
        Painter p(static_cast<int>(size.x * scale), static_cast<int>(size.y * scale));
        p.FillRoundedRect(0, 0, size.x * scale, size.y * scale, radius * scale, pal::White);
        return p.ToSprite(key);
    });
}

std::shared_ptr<engine::Sprite> ButtonPanel(engine::Vector2 size, float radius) {
    const std::string key = engine::Concat("KitchenButtonPanel", size.x, "_", size.y, "_", radius);
    return Cached(key, [&] {
        Painter p(static_cast<int>(size.x), static_cast<int>(size.y));
        const float w = kOutlineWidth;
        OutlinedRoundedRect(p, w, w, size.x - w, size.y - w, radius - w, pal::White);
        return p.ToSprite(key);
    });
}

std::shared_ptr<engine::Sprite> Bottle(Color juice) {
    const std::string key = engine::Concat("KitchenBottle", juice.r, "_", juice.g, "_", juice.b);
    return Cached(key, [&] {
        Painter p(64, 128);
        p.FillRoundedRect(6, 4, 58, 88, 14, kGlassBlue);
        p.FillRoundedRect(10, 8, 54, 70, 10, juice);
        p.FillRect(22, 86, 42, 112, kGlassBlue);
        p.FillRoundedRect(18, 108, 46, 124, 4, pal::Brown);
        return p.ToSprite(key);
    });
}

std::shared_ptr<engine::Sprite> Glass() {
    return Drawn("KitchenGlass", 64, 96, [](Painter& p) {
        p.FillPolygon({{6, 92}, {58, 92}, {50, 4}, {14, 4}}, kGlassBlue);
    });
}

std::shared_ptr<engine::Sprite> BlenderJar() {
    return Drawn("KitchenBlenderJar", 128, 160, [](Painter& p) {
        p.FillPolygon({{10, 156}, {118, 156}, {100, 4}, {28, 4}}, kGlassBlue);
        p.FillRect(4, 150, 124, 160, pal::Grey);
    });
}

std::shared_ptr<engine::Sprite> JarLiquid(int layer) {
    const std::string key = engine::Concat("KitchenJarLiquid", layer);
    return Cached(key, [layer, key] {
        Painter p(128, 160);
        // The jar's inside, a little within its glass: 34..94 at the bottom (y 8), 16..112 at y 150.
        const float bottom = 8 + 40.0f * static_cast<float>(layer), top = bottom + 40;
        p.FillShape(
            0, bottom, 128, top,
            [](float x, float y) {
                const float t = (y - 8) / 142;
                return x > 34 - 18 * t && x < 94 + 18 * t;
            },
            Color::white());
        return p.ToSprite(key);
    });
}

std::shared_ptr<engine::Sprite> MixerHead() {
    return Drawn("KitchenMixerHead", 128, 160, [](Painter& p) {
        p.FillRect(60, 20, 68, 90, pal::Grey);
        p.Ring(64, 32, 18, 4, pal::Grey);
        p.Ring(64, 32, 9, 4, pal::Grey);
        p.FillRoundedRect(24, 86, 104, 150, 20, pal::Red);
        p.FillRoundedRect(34, 128, 94, 138, 4, pal::White);
        p.FillCircle(64, 106, 9, pal::Yellow);
    });
}

std::shared_ptr<engine::Sprite> EmptyMixerButton() {
    return Drawn("KitchenEmptyMixer", 220, 110, [](Painter& p) {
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
    return Drawn("KitchenBlenderBase", 128, 64, [](Painter& p) {
        p.FillRoundedRect(4, 4, 124, 60, 12, pal::Red);
        p.FillCircle(64, 30, 12, pal::White);
    });
}

std::shared_ptr<engine::Sprite> MixerBowl() {
    return Drawn("KitchenMixerBowl", 160, 128, [](Painter& p) {
        p.FillRoundedRect(20, 4, 140, 24, 8, pal::DarkRed);
        p.FillEllipse(80, 80, 76, 44, pal::Grey);
        p.FillEllipse(80, 90, 66, 30, pal::Ink);
    });
}

std::shared_ptr<engine::Sprite> MixerBowlFront() {
    return Drawn("KitchenMixerBowlFront", 160, 96, [](Painter& p) {
        p.FillShape(
            0, 0, 160, 96,
            [](float x, float y) {
                const float dx = (x - 80) / 78, dy = (y - 90) / 86;
                return dx * dx + dy * dy < 1 && y < 90;
            },
            pal::Grey);
    });
}

std::shared_ptr<engine::Sprite> Plate() {
    return Drawn("KitchenPlate", 128, 64, [](Painter& p) {
        p.FillEllipse(64, 32, 62, 28, pal::White);
        p.Ring(64, 32, 44, 3, pal::Grey);
    });
}

std::shared_ptr<engine::Sprite> CheckMark() {
    return Drawn("KitchenCheckMark", 64, 64, [](Painter& p) {
        p.FillCircle(32, 32, 30, pal::Green);
        p.Line(16, 34, 28, 20, 7, pal::White);
        p.Line(28, 20, 48, 46, 7, pal::White);
    });
}

std::shared_ptr<engine::Sprite> Arrow(bool right) {
    return Cached(right ? "KitchenArrowRight" : "KitchenArrowLeft", [right] {
        // At the 100 pixels it shows.
        Painter p(100, 100);
        OutlinedCircle(p, 50, 50, 50 - kOutlineWidth, pal::Orange);
        if (right)
            p.FillPolygon({{34, 22}, {34, 78}, {78, 50}}, pal::White);
        else
            p.FillPolygon({{66, 22}, {66, 78}, {22, 50}}, pal::White);
        return p.ToSprite(right ? "KitchenArrowRight" : "KitchenArrowLeft");
    });
}

std::shared_ptr<engine::Sprite> Hand() {
    return Drawn("KitchenHand", 64, 80, [](Painter& p) {
        p.FillRoundedRect(14, 4, 54, 46, 12, pal::Pink);
        p.FillRoundedRect(26, 40, 40, 78, 7, pal::Pink);
    });
}

namespace {
using Look = CharacterLook;
const Look kCook{skin::Dark,           pal::Ink, Look::Hair::Short,  pal::White, pal::Grey,
                 Look::Legs::Trousers, pal::Ink, Look::Hat::ChefHat, pal::White};
}  // namespace

std::shared_ptr<engine::Sprite> Cook() { return StandingCharacterSprite("KitchenCook", kCook, 256); }

std::shared_ptr<engine::Sprite> Floor() {
    // Boards run across it, so that a narrow picture stretched across the room loses nothing.
    return Drawn("KitchenFloor", 64, 360, [](Painter& p) {
        const float board = SkirtingHeight(p);
        p.FillRect(0, 0, 64, 360, pal::Wood);
        FloorLine(p, 360 - board, pal::Cream);
    });
}

std::shared_ptr<engine::Sprite> TutorialPanel(engine::Vector2 size, float radius) {
    const std::string key = engine::Concat("KitchenTutorialPanel", size.x, "_", size.y, "_", radius);
    return Cached(key, [&] {
        // Half size: a rim of 4 pixels reads as 8 on the canvas, a shadow below and to the right.
        const float s = 0.5f, w = size.x * s, h = size.y * s, r = radius * s;
        Painter p(static_cast<int>(w), static_cast<int>(h));
        p.FillRoundedRect(8, 0, w, h - 8, r, pal::Shadow);
        p.FillRoundedRect(0, 8, w - 8, h, r, pal::Ink);
        p.FillRoundedRect(4, 12, w - 12, h - 4, r - 4, pal::White);
        return p.ToSprite(key);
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
        DrawArrow(p, b.X(180), b.Y(62), b.X(238), b.Y(40), b.S(8), pal::Ink);
        p.FillShape(
            b.X(240), b.Y(0), b.X(340), b.Y(50),
            [&](float x, float y) {
                const float dx = (x - b.X(290)) / b.S(50), dy = (y - b.Y(48)) / b.S(46);
                return dx * dx + dy * dy < 1 && y < b.Y(48);
            },
            pal::Grey);
        p.FillRoundedRect(b.X(236), b.Y(44), b.X(344), b.Y(52), b.S(4), pal::Ink);
        return p.ToSprite("KitchenTutorialPicture");
    });
}

std::shared_ptr<engine::Sprite> Plus() {
    return Drawn("KitchenPlus", 48, 48, [](Painter& p) {
        p.Line(24, 8, 24, 40, 8, pal::Ink);
        p.Line(8, 24, 40, 24, 8, pal::Ink);
    });
}

}  // namespace scenes::art::kitchen
