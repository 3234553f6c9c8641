/*
 * Draws the wash's tool and button pictures from plain shapes and hands them out as cached
 * sprites. ToolPicture and SignPicture use their enum value as an index into a table; the row
 * gives the canvas size and the draw function, and Drawn runs that function under a cache name
 * built from the row. Trimmed and HoseLink make sprites under cache names of their own. The draw
 * functions work in pixels with y growing upwards, and later shapes cover earlier ones, so the
 * order of their lines matters.
 */
#include "scenes/buswash/BusWashToolArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "scenes/kit/art/Depth.h"
#include "scenes/kit/art/Painter.h"
#include "scenes/kit/art/Palette.h"
#include "scenes/kit/art/SpriteCache.h"

namespace scenes::art::buswash {

namespace {
using engine::Color;
namespace p = ::scenes::art::palette;

constexpr Color kSteel{0.78f, 0.80f, 0.85f, 1};
constexpr Color kDarkSteel{0.45f, 0.47f, 0.52f, 1};
// Half see-through white, laid over a finished shape as its highlight, so that the shape's own
// colour still shows.
constexpr Color kShine{1, 1, 1, 0.55f};

// The needle points up and to the right at 45 degrees and grows with the dial: for r = 14 it runs
// 7.7 across and 7.7 up, about 10.9 long, which keeps its end inside the dial.
void Gauge(Painter& d, float x, float y, float r) {
    d.FillCircle(x, y, r, p::White);
    d.Ring(x, y, r, r * 0.2f, p::Ink);
    d.Line(x, y, x + r * 0.55f, y + r * 0.55f, r * 0.2f, p::Red);
}

void LeafBlower(Painter& d) {
    d.FillRoundedRect(4, 42, 104, 66, 12, p::DarkGrass);
    d.FillRoundedRect(0, 36, 18, 72, 6, p::Ink);
    d.FillEllipse(122, 56, 44, 40, p::Green);
    d.FillCircle(128, 56, 20, p::Yellow);
    d.Ring(128, 56, 20, 4, p::Ink);
    d.Line(120, 56, 136, 56, 4, p::Ink);
    d.Line(100, 116, 150, 116, 12, p::Ink);
    d.Line(102, 112, 112, 92, 9, p::Ink);
    d.Line(148, 112, 138, 92, 9, p::Ink);
}

// Blades and handles meet at (100, 64); the dark pivot goes on last to cover the joint.
void Shears(Painter& d) {
    d.FillPolygon({{4, 76}, {100, 82}, {100, 62}}, kSteel);
    d.FillPolygon({{4, 52}, {100, 46}, {100, 66}}, kSteel);
    d.Line(8, 74, 96, 80, 3, kShine);
    d.Line(8, 54, 96, 48, 3, kDarkSteel);
    d.Line(100, 64, 120, 90, 12, p::Red);
    d.Line(100, 64, 120, 38, 12, p::Red);
    d.Ring(138, 98, 22, 9, p::Red);
    d.Ring(138, 30, 22, 9, p::Red);
    d.FillCircle(100, 64, 9, p::Ink);
    d.FillCircle(100, 64, 3, kSteel);
}

// The handle and the bristles are drawn before the body, which hides the handle's lower end and
// the top 4 pixels of the bristles.
void WheelBrush(Painter& d) {
    d.Line(84, 70, 158, 118, 16, p::Wood);
    d.FillCircle(160, 119, 9, p::Brown);
    for (int i = 0; i < 10; ++i) d.Line(18 + i * 10.0f, 44, 16 + i * 10.0f, 10, 5, p::Ink);
    d.FillRoundedRect(8, 40, 116, 80, 12, p::Purple);
    d.FillRoundedRect(16, 66, 108, 74, 4, kShine);
}

// The hose ends in the fitting at the lower left, centred on (9, 14). The scene's PumpTip is
// placed on that point, so moving the fitting means moving PumpTip too.
void TirePump(Painter& d) {
    d.Line(104, 22, 40, 16, 8, p::Ink);
    d.Line(40, 16, 10, 14, 8, p::Ink);
    d.FillRoundedRect(0, 6, 18, 22, 4, kDarkSteel);
    d.FillRoundedRect(86, 2, 156, 16, 6, p::Ink);
    d.FillRoundedRect(102, 12, 140, 108, 14, p::Yellow);
    d.FillRoundedRect(108, 20, 116, 100, 4, kShine);
    d.Line(121, 108, 121, 120, 6, p::Ink);
    d.Line(92, 122, 150, 122, 10, p::Ink);
    Gauge(d, 121, 64, 14);
}

void Sponge(Painter& d) {
    d.FillRoundedRect(8, 10, 152, 46, 14, p::Green);
    d.FillRoundedRect(8, 34, 152, 100, 20, p::Yellow);
    const Color hole{0.90f, 0.68f, 0.15f, 1};
    // Each row is a hole's centre x, centre y and radius, all inside the yellow layer.
    const float holes[][3] = {{34, 80, 7}, {62, 62, 5}, {92, 84, 8}, {120, 58, 6}, {136, 86, 5}, {30, 52, 4}};
    for (const auto& h : holes) d.FillCircle(h[0], h[1], h[2], hole);
}

void WaxCloth(Painter& d) {
    const Color fold{0.85f, 0.45f, 0.62f, 1};
    d.FillRoundedRect(6, 34, 112, 118, 20, p::Pink);
    d.Line(20, 92, 98, 102, 4, fold);
    d.Line(20, 62, 98, 70, 4, fold);
    d.FillRoundedRect(98, 8, 166, 56, 10, p::Yellow);
    d.FillEllipse(132, 56, 34, 10, p::Orange);
    d.FillEllipse(132, 58, 22, 5, p::Cream);
    d.FillRoundedRect(106, 18, 114, 46, 4, kShine);
}

void Polisher(Painter& d) {
    d.FillEllipse(85, 24, 74, 20, p::White);
    d.Ring(85, 24, 20, 2, p::Grey);
    d.FillEllipse(85, 44, 62, 18, p::Green);
    d.FillEllipse(85, 64, 38, 26, p::Green);
    d.FillEllipse(76, 72, 14, 8, kShine);
    d.Line(38, 114, 132, 114, 12, p::Ink);
    d.Line(58, 110, 70, 86, 9, p::Ink);
    d.Line(112, 110, 100, 86, 9, p::Ink);
}

// Steel grey with a dark outline and a yellow band: it stands out on a vehicle of any colour.
void GasPump(Painter& d) {
    d.FillRect(18, 0, 142, 14, p::Ink);
    d.FillRoundedRect(30, 6, 134, 210, 22, p::Ink);
    // Inset by 6 on each side from the dark shape below it, which leaves a dark rim 6 pixels wide.
    d.FillRoundedRect(36, 12, 128, 204, 17, kSteel);
    d.FillRoundedRect(36, 176, 128, 204, 14, p::Yellow);
    d.FillRoundedRect(48, 124, 116, 168, 10, p::White);
    d.FillRect(58, 140, 106, 152, p::Ink);
    // A drop of fuel.
    d.FillCircle(82, 66, 18, p::Green);
    // The point of the drop. Its base lies 6 above the disc's centre, where the disc is still
    // about 17 wide to each side, so the 16 of the half base stay inside and no corner shows.
    d.FillPolygon({{66, 72}, {98, 72}, {82, 100}}, p::Green);
    d.Line(34, 120, 10, 150, 9, p::Ink);
}

// The spout begins at the left edge, which is where the scene's kNozzleTip lies: half of the 80
// pixel width left of the middle.
void FuelNozzle(Painter& d) {
    d.Line(2, 14, 40, 14, 7, kDarkSteel);
    d.FillRoundedRect(30, 2, 80, 22, 7, p::Ink);
    d.FillRoundedRect(40, 14, 74, 18, 2, kShine);
}

void HoseNozzle(Painter& d) {
    d.FillPolygon({{0, 14}, {0, 46}, {28, 38}, {28, 22}}, kSteel);
    d.FillRoundedRect(22, 22, 86, 40, 8, p::Orange);
    d.FillRoundedRect(66, 2, 94, 38, 9, p::Orange);
    d.Line(58, 22, 62, 10, 5, p::Ink);
    d.FillRoundedRect(68, 0, 92, 8, 3, p::Ink);
    d.FillRoundedRect(28, 32, 80, 36, 2, kShine);
}

void WaterGun(Painter& d) {
    d.FillRoundedRect(0, 44, 76, 56, 5, kSteel);
    d.FillRoundedRect(0, 40, 10, 60, 3, kDarkSteel);
    d.FillRoundedRect(56, 36, 126, 68, 12, p::Red);
    d.FillPolygon({{82, 40}, {106, 40}, {118, 4}, {94, 4}}, p::Red);
    d.Ring(78, 32, 9, 4, p::Ink);
    d.FillRoundedRect(92, 0, 120, 8, 3, p::Ink);
    d.FillRoundedRect(64, 58, 118, 62, 2, kShine);
}

// The two dark stubs at the left edge are the outlets: one above the picture's middle, one below
// it, like the two hose outlets that the scene sets there.
void Compressor(Painter& d) {
    SoftShadow(d, 92, 5, 82, 5);
    d.FillRoundedRect(0, 40, 22, 54, 4, p::Ink);
    d.FillRoundedRect(0, 62, 22, 76, 4, p::Ink);
    d.FillRoundedRect(14, 26, 170, 88, 30, p::Red);
    d.FillRoundedRect(30, 70, 150, 78, 4, kShine);
    d.FillRoundedRect(44, 84, 140, 126, 10, kDarkSteel);
    Gauge(d, 92, 105, 15);
    for (float x : {44.0f, 140.0f}) {
        d.FillCircle(x, 18, 17, p::Ink);
        d.FillCircle(x, 18, 7, p::Grey);
    }
}

void RollerBrush(Painter& d) {
    d.FillRect(36, 0, 54, 560, p::Ink);
    d.FillRoundedRect(0, 24, 90, 536, 24, p::Blue);
    const Color stripe{0.55f, 0.75f, 1, 1};
    // Ten stripes 18 high, one every 50: the first covers 44 to 62 and the last 494 to 512, within
    // the roller's 24 to 536.
    for (int i = 0; i < 10; ++i) d.FillRect(4, 44 + i * 50.0f, 86, 62 + i * 50.0f, stripe);
}

void GasPedal(Painter& d) {
    d.FillRoundedRect(24, 6, 126, 144, 20, p::Ink);
    for (int i = 0; i < 4; ++i) d.FillRoundedRect(40, 22 + i * 22.0f, 110, 32 + i * 22.0f, 5, kDarkSteel);
    d.FillPolygon({{60, 108}, {60, 136}, {94, 122}}, p::Green);
}

// A table row. The name becomes part of the cache key, so it must be unique within its table;
// width and height are the canvas that the coordinates in `draw` are written for.
struct ToolDrawing {
    const char* name;
    int width, height;
    void (*draw)(Painter&);
};
// In the order of Tool.
constexpr ToolDrawing kTools[] = {
    {"LeafBlower", 170, 130, LeafBlower},  {"Shears", 170, 130, Shears},     {"WheelBrush", 170, 130, WheelBrush},
    {"TirePump", 170, 130, TirePump},      {"Sponge", 160, 110, Sponge},     {"WaxCloth", 170, 130, WaxCloth},
    {"Polisher", 170, 130, Polisher},      {"GasPump", 150, 220, GasPump},   {"FuelNozzle", 80, 24, FuelNozzle},
    {"HoseNozzle", 94, 48, HoseNozzle},    {"WaterGun", 126, 70, WaterGun},  {"Compressor", 172, 128, Compressor},
    {"RollerBrush", 90, 560, RollerBrush}, {"GasPedal", 150, 150, GasPedal},
};

// Ten corners, 36 degrees apart, alternating between the outer and the inner radius and starting
// straight up. For centre (32, 32) and radii 26 and 11 the first is (32, 58), the second about
// (25.5, 40.9).
std::vector<engine::Vector2> StarPoints(float cx, float cy, float outer, float inner) {
    std::vector<engine::Vector2> points;
    for (int i = 0; i < 10; ++i) {
        const float angle = std::numbers::pi_v<float> / 2 + i * std::numbers::pi_v<float> / 5;
        const float r = i % 2 == 0 ? outer : inner;
        points.push_back({cx + r * std::cos(angle), cy + r * std::sin(angle)});
    }
    return points;
}

void NextSign(Painter& d) {
    d.FillRoundedRect(0, 0, 240, 120, 34, p::Green);
    // The shaft runs 8 pixels into the arrow head, so no seam shows between them.
    d.FillRect(60, 48, 140, 72, p::White);
    d.FillPolygon({{132, 24}, {132, 96}, {186, 60}}, p::White);
}

void DoneSign(Painter& d) {
    d.FillRoundedRect(0, 0, 360, 160, 44, p::Green);
    d.Line(120, 84, 160, 44, 22, p::White);
    d.Line(160, 44, 240, 124, 22, p::White);
    d.FillPolygon(StarPoints(56, 80, 34, 15), p::Yellow);
    d.FillPolygon(StarPoints(304, 80, 34, 15), p::Yellow);
}

void HomeSign(Painter& d) {
    d.FillRoundedRect(0, 0, 200, 110, 30, p::Orange);
    d.FillPolygon({{60, 58}, {100, 96}, {140, 58}}, p::White);
    d.FillRect(72, 16, 128, 60, p::White);
    // The door is painted in the sign's own background colour and so looks cut out of the white
    // wall.
    d.FillRect(92, 16, 108, 40, p::Orange);
}

// A slightly larger dark star behind a white one gives the rim; the white takes on the colour of
// the image that shows it.
void StarSign(Painter& d) {
    d.FillPolygon(StarPoints(32, 31, 31, 13), p::Ink);
    d.FillPolygon(StarPoints(32, 32, 26, 11), Color::white());
}

// The rotating brush: a standing roller of bristles on its rod, turning, with a bubble or two. Yellow
// bristles in a dark rim, so that it stands out on the blue of its button.
void RollerSign(Painter& d) {
    d.FillRect(56, 0, 64, 120, p::Ink);
    for (int i = 0; i < 9; ++i) {
        const float y = 18 + i * 10.5f;
        d.Line(22, y, 36, y + 3, 4, p::Ink);
        d.Line(84, y + 3, 98, y, 4, p::Ink);
    }
    d.FillRoundedRect(28, 8, 92, 112, 18, p::Ink);
    d.FillRoundedRect(32, 12, 88, 108, 14, p::Yellow);
    for (int i = 0; i < 5; ++i) d.FillRect(34, 20 + i * 18.0f, 86, 27 + i * 18.0f, p::Orange);
    d.Line(40, 114, 80, 114, 4, p::Ink);
    d.FillPolygon({{80, 120}, {80, 108}, {90, 114}}, p::Ink);
    // Each bubble is x, y and radius. The white disc is 2 smaller than the dark one, which leaves
    // the rim, so a radius has to be greater than 2.
    for (const auto& b : {std::array<float, 3>{106, 90, 9}, {12, 40, 7}, {108, 60, 5}}) {
        d.FillCircle(b[0], b[1], b[2], p::Ink);
        d.FillCircle(b[0], b[1], b[2] - 2, p::White);
    }
}

// The hose: a coil of green hose and its spray nozzle, water fanning out to the left.
void HoseSign(Painter& d) {
    const Color hose{0.20f, 0.60f, 0.25f, 1};
    // Radii 34, 25 and 16 for a hose 6 thick leave gaps between the turns, so it reads as a coil.
    for (int i = 0; i < 3; ++i) d.Ring(130, 56, 34 - i * 9.0f, 6, hose);
    d.Line(104, 36, 84, 52, 8, hose);
    d.FillRoundedRect(44, 52, 92, 70, 7, p::Orange);
    d.FillRoundedRect(70, 26, 88, 60, 6, p::Orange);
    d.FillPolygon({{30, 48}, {30, 74}, {46, 68}, {46, 54}}, kSteel);
    const Color water{0.45f, 0.75f, 1, 1};
    // Five jets fan out from (26, 61) to heights 36 to 86, evenly about the nozzle's height; the
    // drops of radius 3.5 at x = 4 just stay on the canvas.
    for (int i = 0; i < 5; ++i) {
        const float y = 36 + i * 12.5f;
        d.Line(26, 61, 4, y, 3, water);
        d.FillCircle(4, y, 3.5f, water);
    }
}

void AirSign(Painter& d) {
    const Color gust{1, 1, 1, 1};
    for (int i = 0; i < 3; ++i) {
        const float y = 8 + i * 12.0f;
        d.Line(8 + i * 14.0f, y, 120, y, 5, gust);
        d.Ring(8 + i * 14.0f, y + 4, 4, 2, gust);
    }
}

void FuelCapSign(Painter& d) {
    d.FillCircle(32, 32, 31, p::Ink);
    d.FillCircle(32, 32, 24, p::Red);
    d.FillRect(16, 28, 48, 36, p::Ink);
}

struct SignDrawing {
    const char* name;
    int width, height;
    void (*draw)(Painter&);
};
// In the order of Sign.
constexpr SignDrawing kSigns[] = {{"Next", 240, 120, NextSign},     {"Done", 360, 160, DoneSign},
                                  {"Home", 200, 110, HomeSign},     {"Star", 64, 64, StarSign},
                                  {"Roller", 120, 120, RollerSign}, {"Air", 140, 40, AirSign},
                                  {"FuelCap", 64, 64, FuelCapSign}, {"Hose", 170, 130, HoseSign}};

// Serves both tables, since it needs just the name, size and draw function of a row. `kind` keeps
// tool and sign names apart in the cache, as in "BusWashToolShears". The lambda may hold the row
// by reference because the tables last as long as the program.
template <class Drawing>
std::shared_ptr<engine::Sprite> Drawn(const Drawing& drawing, const char* kind) {
    const std::string name = std::string("BusWash") + kind + drawing.name;
    return Cached(name, [&drawing, name] {
        Painter d(drawing.width, drawing.height);
        drawing.draw(d);
        return d.ToSprite(name);
    });
}

}  // namespace

// The enum value is the index, with no range check: a new Tool needs its row at the same place in
// kTools.
std::shared_ptr<engine::Sprite> ToolPicture(Tool tool) { return Drawn(kTools[static_cast<int>(tool)], "Tool"); }

std::shared_ptr<engine::Sprite> SignPicture(Sign sign) { return Drawn(kSigns[static_cast<int>(sign)], "Sign"); }

// The cache key comes from the picture's name, so different pictures need different names. Null
// gives null.
std::shared_ptr<engine::Sprite> Trimmed(const std::shared_ptr<engine::Sprite>& picture) {
    if (!picture) return nullptr;
    const std::string name = "BusWashTrimmed" + picture->name();
    return Cached(name, [&picture, &name] {
        const engine::Rect rect = picture->rect();
        const int left = static_cast<int>(rect.x), bottom = static_cast<int>(rect.y);
        const int w = static_cast<int>(rect.width), h = static_cast<int>(rect.height);
        const std::vector<engine::Color> pixels = picture->texture()->GetPixels(left, bottom, w, h);
        // If the pixels read do not match the rectangle, the picture is returned uncut.
        if (pixels.size() != static_cast<size_t>(w) * static_cast<size_t>(h)) return picture;
        // The box starts inside out, so the first drawn pixel sets all four sides. x1 and y1 lie
        // one past the last pixel: columns 3 to 9 give x0 = 3, x1 = 10 and a width of 7.
        int x0 = w, y0 = h, x1 = 0, y1 = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (pixels[static_cast<size_t>(y * w + x)].a > 0)
                    x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x + 1), y1 = std::max(y1, y + 1);
        // No pixel was drawn, or the picture is empty: the box is still inside out, so there is
        // nothing to cut.
        if (x1 <= x0 || y1 <= y0) return picture;
        auto sprite =
            engine::Sprite::Create(picture->texture(),
                                   engine::Rect(static_cast<float>(left + x0), static_cast<float>(bottom + y0),
                                                static_cast<float>(x1 - x0), static_cast<float>(y1 - y0)),
                                   {0.5f, 0.5f}, picture->pixelsPerUnit());
        if (sprite) sprite->SetName(name);
        return sprite;
    });
}

std::shared_ptr<engine::Sprite> HoseLink() {
    return Cached("BusWashHoseLink", [] {
        // Drawn squeezed along its length by the stretch it has when the links lie kHoseLinkSpacing apart,
        // so that there its round ends are round: each link's front end covers the bend onto the next.
        constexpr float kPixelsPerUnit = 400;
        // The picture is drawn for a stretch of 0.25 / 0.1 = 2.5. An end 36 high is therefore only
        // 36 / 2.5 = 14.4 wide here and becomes round once stretched.
        constexpr float kStretch = kHoseLinkSpacing / kHoseLinkLength;
        constexpr float kThickness = 0.2f * kPixelsPerUnit;
        constexpr float kEndRadius = kThickness / 2 - 4;
        constexpr float kEnd = kEndRadius / kStretch;
        constexpr float kBody = kHoseLinkLength * kPixelsPerUnit;
        // The body of 40 and two ends of 14.4 make 68.8, cut to 68, and 2 more give 70. The tube
        // then starts at 1 and ends at 69.8, so neither end is clipped.
        const int width = static_cast<int>(kBody + 2 * kEnd) + 2;
        Painter d(width, static_cast<int>(kThickness));
        const Color rubber{0.75f, 0.75f, 0.75f, 1};
        const float back = kEnd + 1, front = back + kBody, middle = kThickness / 2;
        d.FillEllipse(back, middle, kEnd, kEndRadius, rubber);
        d.FillEllipse(front, middle, kEnd, kEndRadius, rubber);
        d.FillRect(back, middle - kEndRadius, front, middle + kEndRadius, rubber);
        d.FillRect(back, middle + kEndRadius * 0.35f, front, middle + kEndRadius * 0.6f, Color::white());
        // The pivot sits where the body meets the front end, at 55.4 of 70 pixels, not at the
        // picture's edge. The round front thus reaches past the joint and covers the bend.
        auto sprite = engine::Sprite::Create(d.ToTexture("BusWashHoseLink"),
                                             engine::Rect(0, 0, static_cast<float>(width), kThickness),
                                             {front / static_cast<float>(width), 0.5f}, kPixelsPerUnit);
        if (sprite) sprite->SetName("BusWashHoseLink");
        return sprite;
    });
}

}  // namespace scenes::art::buswash
