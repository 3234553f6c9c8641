/*
 * Paints the shell's backgrounds, panels, round buttons and small icons in code, with no image
 * files. Each public function hands a name and a painting function to Cached, so a picture is
 * identified by its name, and pictures that vary by colour or size build those values into it. As
 * y grows upwards, a drawing's ground is at low values, and shapes painted later cover earlier
 * ones.
 */
#include "scenes/shell/ShellArt.h"

#include <cmath>
#include <string>

#include "engine/platform/Format.h"
#include "scenes/kit/art/Outline.h"
#include "scenes/kit/art/Painter.h"
#include "scenes/kit/art/Palette.h"
#include "scenes/kit/art/SpriteCache.h"

namespace scenes::art {

namespace p = palette;
using engine::Color;

namespace {

// Full-screen pictures are drawn small and stretched: flat shapes lose nothing by it.
constexpr int kWide = 480;
// 480 by 270 keeps the 16:9 shape of the screen, so stretching does not distort the picture.
constexpr int kHigh = 270;
constexpr int kIcon = 128;

// Three overlapping puffs around (x, y), scaled by size. With x = 90 and size = 22 the right one
// is centred at 112 with radius 17.6 and the left one at 68 with radius 15.4.
void Cloud(Painter& d, float x, float y, float size) {
    d.FillCircle(x, y, size, p::White);
    d.FillCircle(x + size, y + size * 0.3f, size * 0.8f, p::White);
    d.FillCircle(x - size, y - size * 0.1f, size * 0.7f, p::White);
}

// The point (x, y) is the lower left corner of the walls, and nearly everything scales with w.
// Walls of 0.6 w and a roof of 0.3 w make it 0.9 w high: 126 for w = 140. The roof's overhang
// stays at 6 pixels.
void SchoolBuilding(Painter& d, float x, float y, float w) {
    const float h = w * 0.6f;
    d.FillRect(x, y, x + w, y + h, p::Red);
    d.FillPolygon({{x - 6, y + h}, {x + w / 2, y + h + w * 0.3f}, {x + w + 6, y + h}}, p::DarkRed);
    d.FillRect(x + w * 0.42f, y, x + w * 0.58f, y + h * 0.45f, p::Brown);
    // Two rows of two windows. The rows cover 0.2 to 0.4 and 0.6 to 0.8 of the wall height; the
    // columns lie equally far from either wall, clear of the door between them.
    for (int i = 0; i < 2; ++i)
        for (float wx : {x + w * 0.12f, x + w * 0.7f})
            d.FillRect(wx, y + h * (0.2f + i * 0.4f), wx + w * 0.18f, y + h * (0.4f + i * 0.4f), p::Sky);
    d.FillCircle(x + w / 2, y + h + w * 0.14f, w * 0.06f, p::White);
}

// Here y is the foot of the trunk. The crown reaches down to 0.6 of size while the trunk goes up
// to 1.0, so the two overlap without a gap.
void Tree(Painter& d, float x, float y, float size) {
    d.FillRect(x - size * 0.12f, y, x + size * 0.12f, y + size, p::Brown);
    d.FillCircle(x, y + size * 1.2f, size * 0.6f, p::DarkGrass);
}

// Shared frame for the small white icons. The name is the cache key, so two icons must not use the
// same one. The drawing is a function pointer, which only a lambda without captures converts to.
std::shared_ptr<engine::Sprite> Icon(const char* name, void (*draw)(Painter&)) {
    return Cached(name, [name, draw] {
        Painter d(kIcon, kIcon);
        draw(d);
        return d.ToSprite(name);
    });
}

}  // namespace

std::shared_ptr<engine::Sprite> SplashBackground() {
    return Cached("SplashBackground", [] {
        Painter d(kWide, kHigh, p::Sky);
        d.FillRect(0, 0, kWide, 80, p::Grass);
        Cloud(d, 90, 220, 22);
        Cloud(d, 380, 200, 18);
        // Its foot is at 70, below the top of the grass at 80, so the school stands in the grass
        // and not on its edge.
        SchoolBuilding(d, 170, 70, 140);
        d.FillCircle(420, 240, 20, p::Yellow);
        return d.ToSprite("SplashBackground");
    });
}

std::shared_ptr<engine::Sprite> MapBackground() {
    return Cached("MapBackground", [] {
        Painter d(kWide, kHigh, p::Grass);
        d.FillRect(0, 230, kWide, kHigh, p::Sky);
        Cloud(d, 60, 250, 12);
        Cloud(d, 400, 255, 10);
        d.Line(0, 140, kWide, 140, 26, p::Road);
        d.Line(240, 0, 240, 230, 26, p::Road);
        // Dashes of 18 with gaps of 22. They are painted after both roads, so they run on across
        // the junction.
        for (int x = 10; x < kWide; x += 40) d.Line(x, 140, x + 18, 140, 3, p::White);
        // The door spans 232 to 248, centred on the upright road at x = 240, and the walls hide
        // the stretch of road behind them. The school must therefore be painted after the road.
        SchoolBuilding(d, 190, 160, 100);
        for (float x : {30.0f, 120.0f, 350.0f, 440.0f}) Tree(d, x, 170, 18);
        d.FillEllipse(400, 50, 50, 22, p::Blue);
        return d.ToSprite("MapBackground");
    });
}

std::shared_ptr<engine::Sprite> RoundButton(Color color) {
    // The colour's parts go into the name so that each colour is cached as a picture of its own.
    const std::string name = engine::Concat("RoundButton", color.r, color.g, color.b);
    return Cached(name, [&name, color] {
        Painter d(kIcon, kIcon);
        // The shadow disc has the same size but sits 6 pixels lower, so only a crescent shows
        // under the button.
        d.FillCircle(64, 60, 60, p::Shadow);
        d.FillCircle(64, 66, 60, color);
        OutlineEdges(d);
        return d.ToSprite(name);
    });
}

std::shared_ptr<engine::Sprite> SoundIcon() {
    return Icon("SoundIcon", [](Painter& d) {
        d.FillRect(20, 48, 44, 80, p::White);
        d.FillPolygon({{44, 48}, {72, 24}, {72, 104}, {44, 80}}, p::White);
        // Two sound waves, as bands 8 pixels wide around these radii: 20 to 28 and 36 to 44.
        for (float r : {24.0f, 40.0f})
            d.FillShape(
                72, 16, 120, 112,
                [r](float x, float y) {
                    // Distances are taken from (72, 64), the middle of the speaker's wide edge. A
                    // pixel is filled if it lies to the right, within the wedge and inside the
                    // band: (96, 64) has dx = 24 and dy = 0, so it belongs to the inner wave.
                    const float dx = x - 72, dy = y - 64, distance = std::hypot(dx, dy);
                    return dx > 0 && std::abs(dy) < dx * 1.3f && distance > r - 4 && distance < r + 4;
                },
                p::White);
    });
}

std::shared_ptr<engine::Sprite> SoundOffMark() {
    return Icon("SoundOffMark", [](Painter& d) { d.Line(24, 24, 104, 104, 14, p::Red); });
}

std::shared_ptr<engine::Sprite> InfoIcon() {
    return Icon("InfoIcon", [](Painter& d) {
        d.FillCircle(64, 92, 10, p::White);
        d.FillRoundedRect(56, 24, 72, 74, 6, p::White);
    });
}

std::shared_ptr<engine::Sprite> VideoIcon() {
    return Icon("VideoIcon", [](Painter& d) {
        d.FillRoundedRect(16, 30, 112, 98, 12, p::White);
        d.FillPolygon({{52, 46}, {52, 82}, {84, 64}}, p::Red);
    });
}

std::shared_ptr<engine::Sprite> CloseIcon() {
    return Icon("CloseIcon", [](Painter& d) {
        d.Line(36, 36, 92, 92, 16, p::White);
        d.Line(36, 92, 92, 36, 16, p::White);
    });
}

std::shared_ptr<engine::Sprite> TickIcon() {
    return Icon("TickIcon", [](Painter& d) {
        d.Line(30, 66, 54, 40, 16, p::White);
        d.Line(54, 40, 100, 92, 16, p::White);
    });
}

std::shared_ptr<engine::Sprite> PrivacyIcon() {
    return Icon("PrivacyIcon", [](Painter& d) {
        d.FillPolygon({{64, 112}, {104, 96}, {100, 50}, {64, 16}, {28, 50}, {24, 96}}, p::White);
        d.FillRoundedRect(50, 44, 78, 72, 4, p::Blue);
        // The ring reaches below the box's top edge at 72, so the two join into a padlock.
        d.Ring(64, 76, 10, 5, p::Blue);
    });
}

std::shared_ptr<engine::Sprite> PanelPicture() {
    return Cached("PanelPicture", [] {
        Painter d(300, 200);
        d.FillRoundedRect(4, 0, 300, 196, 28, p::Shadow);
        d.FillRoundedRect(0, 6, 296, 200, 28, p::Cream);
        d.FillRoundedRect(0, 150, 296, 200, 28, p::Orange);
        // Fills in the lower corners of the rounded orange band, so the header ends in a straight
        // edge while its upper corners keep the panel's curve.
        d.FillRect(0, 150, 296, 170, p::Orange);
        return d.ToSprite("PanelPicture");
    });
}

std::shared_ptr<engine::Sprite> LabelPlate(float width, float height) {
    return Cached(engine::Concat("LabelPlate", width, "x", height), [width, height] {
        // Half the canvas resolution is plenty for a flat plate.
        Painter d(static_cast<int>(width / 2), static_cast<int>(height / 2));
        // The corner radius is a third of the height: a plate 68 units high is painted 34 pixels
        // high with corners of about 11.
        d.FillRoundedRect(0, 0, static_cast<float>(d.width()), static_cast<float>(d.height()),
                          static_cast<float>(d.height()) / 3, p::Cream);
        OutlineEdges(d, 2.5f);
        return d.ToSprite("LabelPlate");
    });
}

}  // namespace scenes::art
