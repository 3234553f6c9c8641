/*
 * Paints a bus wash scene's pictures in code: each function draws simple shapes on a Painter
 * canvas, whose y axis points up, and returns the result as a sprite. Later shapes cover earlier
 * ones, so the order of the draw calls matters throughout. Most pictures go through Cached under a
 * name, which has to differ wherever the picture does. Vehicle bodies are first collected in a
 * Silhouette, which gives the joined parts one common rim, and windows and trim are then painted
 * on top.
 */
#include "scenes/buswash/BusWashArt.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/platform/Format.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "scenes/kit/art/Character.h"
#include "scenes/kit/art/Depth.h"
#include "scenes/kit/art/Outline.h"
#include "scenes/kit/art/Painter.h"
#include "scenes/kit/art/Palette.h"
#include "scenes/kit/art/SpeechBubble.h"
#include "scenes/kit/art/SpriteCache.h"

namespace scenes::art::buswash {

namespace {
using engine::Color;
namespace p = ::scenes::art::palette;

constexpr Color kGlass{0.75f, 0.88f, 0.97f, 1};
constexpr Color kTrim{0.80f, 0.80f, 0.84f, 1};

std::shared_ptr<engine::Sprite> Whole(const Painter& painter, const std::string& name) {
    return painter.ToSprite(name);
}

// The parts of a vehicle's shape: drawn all grown by the outline's width in its colour first, then each in its
// own colour, so that the dark rim runs round the whole shape and not between its parts.
class Silhouette {
public:
    // Growing the radius along with the sides keeps the corners concentric, so the rim is equally
    // wide round the bends. The lambda copies its numbers because it runs only later, in Draw.
    Silhouette& RoundedRect(float x0, float y0, float x1, float y1, float radius, Color fill) {
        parts_.push_back([=](Painter& d, float grow, Color color) {
            d.FillRoundedRect(x0 - grow, y0 - grow, x1 + grow, y1 + grow, radius + grow, color);
        });
        // Each part adds exactly one fill, as Draw pairs the two lists by index.
        fills_.push_back(fill);
        return *this;
    }
    Silhouette& Ellipse(float cx, float cy, float rx, float ry, Color fill) {
        parts_.push_back(
            [=](Painter& d, float grow, Color color) { d.FillEllipse(cx, cy, rx + grow, ry + grow, color); });
        fills_.push_back(fill);
        return *this;
    }
    // The points are taken by value and moved into the stored lambda, so the part owns them until
    // it is drawn.
    Silhouette& Polygon(std::vector<engine::Vector2> points, Color fill) {
        parts_.push_back([points = std::move(points)](Painter& d, float grow, Color color) {
            // Grown by strokes along its edges.
            if (grow > 0)
                for (size_t i = 0; i < points.size(); ++i) {
                    // The modulo joins the last point back to the first, closing the outline.
                    const engine::Vector2 a = points[i], b = points[(i + 1) % points.size()];
                    // A stroke lies centred on its edge, so a width of 2 * grow reaches grow
                    // pixels outwards; the inner half disappears under the fill below.
                    d.Line(a.x, a.y, b.x, b.y, 2 * grow, color);
                }
            d.FillPolygon(points, color);
        });
        fills_.push_back(fill);
        return *this;
    }
    // Two full passes are needed: rimming and filling part by part would leave a dark line where a
    // later part overlaps an earlier one. Within the second pass, parts added later lie on top.
    void Draw(Painter& d) const {
        // Parts must stay this far from the canvas edge to keep their whole rim. The bus, from 4
        // to 356 on a canvas 360 wide, is rimmed from 1 to 359.
        constexpr float kRim = 3;
        for (const auto& part : parts_) part(d, kRim, p::Outline);
        for (size_t i = 0; i < parts_.size(); ++i) parts_[i](d, 0, fills_[i]);
    }

private:
    // Growth and colour are arguments, so one stored shape serves both the rim pass and the fill
    // pass.
    std::vector<std::function<void(Painter&, float, Color)>> parts_;
    std::vector<Color> fills_;
};
}  // namespace

std::shared_ptr<engine::Sprite> Panel() {
    return Cached("BusWashPanel", [] {
        Painter d(64, 64);
        d.FillRoundedRect(0, 0, 64, 64, 14, Color::white());
        return Whole(d, "BusWashPanel");
    });
}

// The size is part of the cache name, so cards of different sizes do not share a picture.
std::shared_ptr<engine::Sprite> VehicleCard(float width, float height) {
    return Cached(engine::Concat("BusWashVehicleCard", width, "x", height), [width, height] {
        // Half the canvas resolution is plenty for a flat card.
        Painter d(static_cast<int>(width / 2), static_cast<int>(height / 2));
        // Uses the canvas's own size, which the casts above have cut to whole pixels: a width of
        // 301 gives 150.
        d.FillRoundedRect(0, 0, static_cast<float>(d.width()), static_cast<float>(d.height()), 16, Color::white());
        OutlineEdges(d, 3);
        return Whole(d, "BusWashVehicleCard");
    });
}

std::shared_ptr<engine::Sprite> Disc() {
    return Cached("BusWashDisc", [] {
        Painter d(64, 64);
        // A radius of 31 about the centre leaves one pixel free on each side for the edge.
        d.FillCircle(32, 32, 31, Color::white());
        return Whole(d, "BusWashDisc");
    });
}

// The kind's number goes into the name, giving each kind its own cache entry. No wheels are drawn
// here, as Tyre is a separate picture; apart from the boat and the hovercraft, the bodies start at
// y = 30 and leave the space beneath them clear.
std::shared_ptr<engine::Sprite> VehicleBody(VehicleKind kind) {
    const std::string name = "BusWashVehicle" + std::to_string(static_cast<int>(kind));
    return Cached(name, [kind, name] {
        Painter d(360, 160);
        Silhouette body;
        const Color white = Color::white();
        switch (kind) {
            case VehicleKind::Bus:
                body.RoundedRect(4, 30, 356, 150, 18, white).Draw(d);
                // Windows 42 wide with gaps of 12; the last runs from 294 to 336, inside the
                // body's right edge at 356.
                for (int i = 0; i < 6; ++i) d.FillRoundedRect(24 + i * 54, 95, 66 + i * 54, 135, 6, kGlass);
                d.FillRect(4, 60, 356, 70, kTrim);
                break;
            case VehicleKind::Van:
                body.RoundedRect(30, 30, 330, 140, 26, white).Draw(d);
                d.FillRoundedRect(230, 90, 310, 130, 10, kGlass);
                d.FillRoundedRect(60, 90, 200, 130, 8, kGlass);
                break;
            case VehicleKind::Car:
                // The cabin's foot at 88 dips below the body's top at 90. With both rims drawn
                // before the fills, that overlap wipes out the line between them.
                body.RoundedRect(20, 30, 340, 90, 22, white)
                    .Polygon({{90, 88}, {130, 140}, {250, 140}, {290, 88}}, white)
                    .Draw(d);
                d.FillPolygon({{110, 90}, {138, 130}, {242, 130}, {270, 90}}, kGlass);
                break;
            // The coupling runs from 236 to 254, overlapping the box, which ends at 240, and the
            // cab, which starts at 250. Added last, it covers the rims in the gap.
            case VehicleKind::Truck:
                // The box and the cab, and the coupling between them.
                body.RoundedRect(4, 30, 240, 150, 8, white)
                    .RoundedRect(250, 30, 356, 120, 14, white)
                    .RoundedRect(236, 30, 254, 120, 0, kTrim)
                    .Draw(d);
                d.FillRoundedRect(280, 80, 340, 112, 6, kGlass);
                break;
            case VehicleKind::Trike:
                // The bar reaches 10 pixels into the body, so the two join without a gap.
                body.RoundedRect(80, 30, 330, 110, 30, white).RoundedRect(20, 40, 90, 60, 0, kTrim).Draw(d);
                d.FillRoundedRect(200, 70, 300, 104, 10, kGlass);
                break;
            case VehicleKind::Boat: {
                // On the water: a hull pointed at the bow (right), portholes, a red keel band, a cabin with
                // windows under its roof, and a flag at the bow.
                const Color sea{0.35f, 0.62f, 0.92f, 1};
                // The outline starts along the bottom from right to left; the loop then adds the
                // surface from left to right, ending at x = 4 + 44 * 8 = 356, straight above the
                // first point.
                std::vector<engine::Vector2> waves{{356, 3}, {4, 3}};
                for (int i = 0; i <= 44; ++i) {
                    const float x = 4 + i * 8.0f;
                    // One wave is 60 pixels long, and the surface moves between 13 and 21, just
                    // under the hull's bottom at 22.
                    waves.push_back({x, 17 + 4 * std::sin(x * std::numbers::pi_v<float> / 30)});
                }
                // Added from back to front: the cabin's foot and the flagpole's sink into the
                // hull, and the roof covers the cabin's top edge.
                body.Polygon(waves, sea)
                    .Polygon({{8, 98}, {356, 106}, {318, 22}, {44, 22}}, white)
                    .RoundedRect(80, 86, 262, 146, 10, white)
                    .RoundedRect(72, 140, 270, 152, 5, kTrim)
                    .RoundedRect(310, 104, 314, 150, 0, p::Ink)
                    .Polygon({{314, 150}, {314, 132}, {340, 141}}, p::Red)
                    .Draw(d);
                // The upper corners follow the hull's slanting sides: at y = 42 the left side is
                // at 44 - 36 * 20 / 76, about 35, and the right one at 318 + 38 * 20 / 84, about
                // 327. Changing the hull means working these out again.
                d.FillPolygon({{44, 22}, {318, 22}, {327, 42}, {35, 42}}, p::Red);
                for (int i = 0; i < 5; ++i) {
                    // The dark disc shows as a ring 3 wide round the glass, matching the
                    // silhouette's rim.
                    d.FillCircle(70 + i * 52.0f, 66, 10, p::Ink);
                    d.FillCircle(70 + i * 52.0f, 66, 7, kGlass);
                }
                for (int i = 0; i < 3; ++i) d.FillRoundedRect(96 + i * 56.0f, 110, 138 + i * 56.0f, 136, 6, kGlass);
                break;
            }
            case VehicleKind::Hovercraft:
                // The dark ellipse reaches up to 75 and the white body starts at 60, so the body
                // hides its upper middle and the rest shows as a skirt.
                body.Ellipse(180, 45, 176, 30, p::Ink).RoundedRect(40, 60, 320, 140, 30, white).Draw(d);
                d.FillRoundedRect(80, 95, 280, 128, 10, kGlass);
                break;
        }
        return Whole(d, name);
    });
}

std::shared_ptr<engine::Sprite> Tyre() {
    return Cached("BusWashTyre", [] {
        Painter d(64, 64);
        d.FillCircle(32, 32, 31, p::Ink);
        d.FillCircle(32, 32, 15, p::Grey);
        d.FillCircle(32, 32, 6, p::Ink);
        return Whole(d, "BusWashTyre");
    });
}

std::shared_ptr<engine::Sprite> Hand() {
    return Cached("BusWashHand", [] {
        Painter d(64, 80);
        d.FillRoundedRect(14, 0, 54, 44, 14, p::Cream);
        // The finger starts 8 pixels inside the fist, so the two shapes read as one.
        d.FillRoundedRect(26, 36, 40, 78, 7, p::Cream);
        d.Ring(32, 22, 20, 3, p::Ink);
        return Whole(d, "BusWashHand");
    });
}

std::shared_ptr<engine::Sprite> LeafPile() {
    return Cached("BusWashLeaves", [] {
        Painter d(64, 48);
        d.FillEllipse(18, 18, 16, 10, p::Orange);
        d.FillEllipse(40, 22, 18, 11, p::Brown);
        d.FillEllipse(30, 30, 14, 9, p::Yellow);
        return Whole(d, "BusWashLeaves");
    });
}

std::shared_ptr<engine::Sprite> BranchTwig() {
    return Cached("BusWashBranch", [] {
        Painter d(80, 48);
        d.Line(4, 8, 76, 40, 6, p::Brown);
        d.FillEllipse(30, 30, 10, 6, p::DarkGrass);
        d.FillEllipse(56, 18, 10, 6, p::Green);
        return Whole(d, "BusWashBranch");
    });
}

std::shared_ptr<engine::Sprite> Blot() {
    return Cached("BusWashBlot", [] {
        Painter d(64, 64);
        // The three circles overlap and share one colour, so they merge into a single uneven
        // patch.
        d.FillCircle(30, 30, 22, Color::white());
        d.FillCircle(46, 40, 12, Color::white());
        d.FillCircle(18, 46, 10, Color::white());
        return Whole(d, "BusWashBlot");
    });
}

std::shared_ptr<engine::Sprite> Stain() {
    return Cached("BusWashStain", [] {
        Painter d(64, 64);
        const Color c = Color::white();
        std::vector<engine::Vector2> splash;
        // Sixteen steps of an eighth of pi go once round (32, 36). Radii alternate between 20 and
        // 13, which makes a star with eight points: the first corner is (52, 36), the next about
        // (44, 41).
        for (int i = 0; i < 16; ++i) {
            const float angle = i * std::numbers::pi_v<float> / 8;
            const float r = i % 2 == 0 ? 20.0f : 13.0f;
            splash.push_back({32 + r * std::cos(angle), 36 + r * std::sin(angle)});
        }
        d.FillPolygon(splash, c);
        // A run of dirt, starting inside the star and ending in a round drop.
        d.Line(30, 30, 30, 8, 5, c);
        d.FillCircle(30, 8, 4, c);
        // Each row holds x, y and radius.
        const float drops[][3] = {{8, 50, 4}, {56, 54, 3}, {58, 24, 4}, {10, 20, 3}, {44, 60, 2.5f}};
        for (const auto& drop : drops) d.FillCircle(drop[0], drop[1], drop[2], c);
        return Whole(d, "BusWashStain");
    });
}

std::shared_ptr<engine::Sprite> WaterSheet() {
    return Cached("BusWashWaterSheet", [] {
        Painter d(150, 125);
        d.FillRoundedRect(0, 14, 150, 125, 10, {0.55f, 0.80f, 1, 0.22f});
        const Color streak{0.85f, 0.95f, 1, 0.35f};
        for (int i = 0; i < 10; ++i) {
            const float x = 8 + i * 15.0f;
            // The remainder varies the lengths without randomness, so the picture is the same each
            // time: the ends fall at 10, 26, 42, 18 and 34, then repeat. Those at 10 hang below
            // the sheet, which stops at 14.
            const float end = 10 + (i * 37 % 5) * 8.0f;
            d.Line(x, 120, x + (i % 2 == 0 ? 2.0f : -2.0f), end, 3, streak);
            d.FillCircle(x, end - 3, 4, streak);
        }
        return Whole(d, "BusWashWaterSheet");
    });
}

std::shared_ptr<engine::Sprite> WaterJet() {
    return Cached("BusWashWaterJet", [] {
        Painter d(100, 40);
        const Color water{0.60f, 0.85f, 1, 0.75f};
        // The jet leaves the narrow right end, 6 pixels high, and widens to 32 at the left.
        d.FillPolygon({{100, 17}, {100, 23}, {6, 36}, {6, 4}}, water);
        for (int i = 0; i < 4; ++i) d.Line(96, 20, 4, 6 + i * 9.5f, 2, {1, 1, 1, 0.8f});
        const float drops[][3] = {{6, 38, 2.5f}, {3, 26, 3}, {4, 12, 2.5f}, {12, 1.5f, 1.5f}, {14, 39, 1.5f}};
        for (const auto& drop : drops) d.FillCircle(drop[0], drop[1], drop[2], water);
        // Built directly instead of through Whole, to set the pivot at the middle of the right
        // edge. The jet's narrow end thus stays in place when the sprite is turned.
        auto sprite =
            engine::Sprite::Create(d.ToTexture("BusWashWaterJet"), engine::Rect(0, 0, 100, 40), {1, 0.5f}, 100);
        if (sprite) sprite->SetName("BusWashWaterJet");
        return sprite;
    });
}

std::shared_ptr<engine::Sprite> Foam() {
    return Cached("BusWashFoam", [] {
        Painter d(90, 80);
        const Color rim{0.55f, 0.78f, 0.95f, 1};
        const float bubbles[][3] = {{30, 30, 22}, {60, 34, 20}, {44, 56, 18}, {16, 52, 12}, {74, 58, 11}};
        // Each bubble is finished before the next begins, so later ones overlap earlier ones, rim
        // included. The slightly transparent face lets some of the blue through, which makes the
        // pure white glint at the upper left stand out.
        for (const auto& b : bubbles) {
            d.FillCircle(b[0], b[1], b[2], rim);
            d.FillCircle(b[0], b[1], b[2] - 3, {1, 1, 1, 0.92f});
            d.FillCircle(b[0] - b[2] * 0.4f, b[1] + b[2] * 0.4f, b[2] * 0.22f, Color::white());
        }
        return Whole(d, "BusWashFoam");
    });
}

std::shared_ptr<engine::Sprite> WashHall() {
    return Cached("BusWashHall", [] {
        // Drawn at 2.5 pixels a unit of a 192 x 108 plan, fine enough for the line where the ground meets the wall.
        constexpr float k = 2.5f;
        // The canvas is the plan times k, 192 * 2.5 by 108 * 2.5, so these numbers must change
        // together with k.
        Painter d(480, 270, p::Sky);
        d.FillRect(0, 0, 192 * k, 30 * k, p::Road);
        for (int i = 0; i < 6; ++i)
            d.FillRect((10 + i * 32) * k, 40 * k, (26 + i * 32) * k, 100 * k, {0.60f, 0.80f, 0.95f, 1});
        // Comes after the road, at the height of its upper edge.
        FloorLine(d, 30 * k, p::Sky);
        return Whole(d, "BusWashHall");
    });
}

std::shared_ptr<engine::Sprite> Garage() {
    return Cached("BusWashGarage", [] {
        Painter d(192, 108, {0.45f, 0.42f, 0.40f, 1});
        d.FillRect(0, 0, 192, 30, {0.30f, 0.30f, 0.32f, 1});
        // Five bands 4 high, one every 14 pixels; the top one ends at 100, below the canvas top at
        // 108.
        for (int i = 0; i < 5; ++i) d.FillRect(0, 40 + i * 14, 192, 44 + i * 14, {0.55f, 0.52f, 0.48f, 1});
        return Whole(d, "BusWashGarage");
    });
}

std::shared_ptr<engine::Sprite> Teacher() {
    using Look = CharacterLook;
    constexpr int kPixels = 320;
    constexpr float kHeight = 5;
    const Look look{skin::Light,          p::Orange, Look::Hair::Short, p::Yellow, p::Blue,
                    Look::Legs::Trousers, p::Ink,    Look::Hat::Cap,    p::Red,    Look::Pose::Pointing};
    // 320 pixels over a height of 5 make 64 pixels a unit, so changing kPixels alters the
    // sharpness and not the size. The pivot is at the middle of the bottom edge, where the feet
    // stand.
    return StandingCharacterSprite("BusWashTeacher", look, kPixels, kPixels / kHeight, {0.5f, 0.0f});
}

std::shared_ptr<engine::Sprite> TeacherBubble() {
    constexpr int kPixels = 320;
    constexpr float kWidth = 4;
    // The integer height works only in this order: 320 * 5 / 8 is 200, whereas 5 / 8 on its own
    // would be 0.
    return SpeechBubble(
        "BusWashTeacherBubble", kPixels, kPixels * 5 / 8,
        [](Painter& d, float x0, float y0, float x1, float y1) {
            // The picture is laid out on a plan 170 wide; going through b for positions and
            // lengths keeps it fitted to the area the bubble passes in.
            const PictureBox b(x0, y0, x1, y1, 170);
            d.FillRoundedRect(b.X(6), b.Y(14), b.X(164), b.Y(66), b.S(10), p::Ink);  // the bus, rimmed
            d.FillRoundedRect(b.X(10), b.Y(18), b.X(160), b.Y(62), b.S(8), p::Yellow);
            for (const float x : {20.0f, 54.0f, 88.0f, 122.0f})
                d.FillRoundedRect(b.X(x), b.Y(40), b.X(x + 26), b.Y(56), b.S(3), kGlass);
            for (const float x : {40.0f, 130.0f}) {
                // Centred on the bus's lower edge, so half of each wheel hangs below it.
                d.FillCircle(b.X(x), b.Y(14), b.S(13), p::Ink);
                d.FillCircle(b.X(x), b.Y(14), b.S(5), kTrim);
            }
            for (const auto& [x, y] : {std::pair{30.0f, 84.0f}, {62.0f, 92.0f}, {96.0f, 82.0f}, {130.0f, 90.0f}}) {
                d.FillCircle(b.X(x), b.Y(y), b.S(6), p::Blue);  // drops of water
                // The triangle's base lies inside the circle and its tip 13 above the centre,
                // which together give a drop.
                d.FillPolygon({{b.X(x - 5), b.Y(y + 2)}, {b.X(x + 5), b.Y(y + 2)}, {b.X(x), b.Y(y + 13)}}, p::Blue);
            }
            // Two strokes of equal length cross at (146, 41); they come last to lie over the
            // window there.
            d.Line(b.X(146), b.Y(30), b.X(146), b.Y(52), b.S(3), p::White);  // a shine
            d.Line(b.X(135), b.Y(41), b.X(157), b.Y(41), b.S(3), p::White);
        },
        kPixels / kWidth);
}

}  // namespace scenes::art::buswash
