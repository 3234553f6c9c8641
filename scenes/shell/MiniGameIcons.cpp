/*
 * Paints the square pictures for the map's mini-game buttons. MiniGameIcon looks up a recipe of
 * name, background and drawing function, then paints the tile, the drawing and the outline in that
 * order and caches the sprite under the name. The drawing functions touch nothing but the Painter
 * they are given. In them y grows upwards, and later shapes cover earlier ones, so the order of
 * calls is part of the picture.
 */
#include "scenes/shell/MiniGameIcons.h"

#include <string>

#include "scenes/kit/art/Outline.h"
#include "scenes/kit/art/Painter.h"
#include "scenes/kit/art/Palette.h"
#include "scenes/kit/art/SpriteCache.h"

namespace scenes::art {

namespace p = palette;

namespace {

// The drawings use fixed pixel coordinates for this size, so changing it alone would not scale
// them.
constexpr int kSize = 256;

// The shadow goes down first and sits 6 pixels lower than the tile, at 4 against 10, so it shows
// only as a strip along the bottom.
Painter Tile(engine::Color background) {
    Painter painter(kSize, kSize);
    painter.FillRoundedRect(8, 4, 250, 246, 40, p::Shadow);
    painter.FillRoundedRect(6, 10, 250, 250, 40, background);
    return painter;
}

void Classroom(Painter& d) {
    d.FillRoundedRect(30, 90, 226, 220, 8, p::Wood);
    // Inset by 12 pixels on each side, which leaves the wood beneath showing as a frame.
    d.FillRect(42, 102, 214, 208, p::Board);
    d.Line(60, 180, 110, 180, 6, p::White);
    d.Line(60, 155, 140, 155, 6, p::White);
    d.Line(60, 130, 95, 130, 6, p::White);
    d.FillCircle(170, 160, 22, p::Yellow);
    d.FillRect(50, 40, 206, 62, p::Brown);
    d.FillRect(64, 20, 76, 42, p::Brown);
    d.FillRect(180, 20, 192, 42, p::Brown);
    d.FillRect(120, 84, 170, 92, p::Grey);
}

void BusWash(Painter& d) {
    d.FillRoundedRect(24, 60, 232, 170, 24, p::Yellow);
    // Windows 34 wide at steps of 44, so 10 pixels of bus show between them. The last one spans
    // 172 to 206, inside the body's edge at 232.
    for (int i = 0; i < 4; ++i) d.FillRoundedRect(40 + i * 44, 115, 74 + i * 44, 155, 6, p::Sky);
    d.FillRect(24, 95, 232, 104, p::Ink);
    d.FillCircle(72, 60, 24, p::Ink);
    d.FillCircle(184, 60, 24, p::Ink);
    d.FillCircle(72, 60, 10, p::Grey);
    d.FillCircle(184, 60, 10, p::Grey);
    d.Ring(60, 205, 18, 6, p::White);
    d.Ring(110, 222, 12, 5, p::White);
    d.Ring(200, 200, 22, 6, p::White);
    // A triangle over a circle makes a drop: its base is 20 wide, the same as the circle's
    // diameter.
    d.FillPolygon({{150, 235}, {140, 210}, {160, 210}}, p::Blue);
    d.FillCircle(150, 205, 10, p::Blue);
}

void Doctor(Painter& d) {
    d.FillCircle(128, 135, 80, p::White);
    // Two bars of 40 by 100 cross at (128, 135), the centre of the white disc.
    d.FillRect(108, 85, 148, 185, p::Red);
    d.FillRect(78, 115, 178, 155, p::Red);
    d.Ring(200, 60, 22, 8, p::Ink);
    d.Line(200, 82, 200, 120, 8, p::Ink);
    d.Line(200, 120, 170, 215, 6, p::Ink);
    d.FillCircle(200, 60, 10, p::Grey);
}

void Packing(Painter& d) {
    d.FillRoundedRect(40, 40, 216, 180, 18, p::Brown);
    d.FillRoundedRect(100, 178, 156, 210, 10, p::Ink);
    d.FillRoundedRect(110, 178, 146, 200, 6, p::Orange);
    d.FillRect(80, 40, 96, 180, p::Wood);
    d.FillRect(160, 40, 176, 180, p::Wood);
    // The outline is mirrored about x = 128: the x values of partner points add up to 256, as 90
    // and 166 do. A point moved on one side needs its partner moved too.
    d.FillPolygon({{110, 150},
                   {90, 130},
                   {104, 118},
                   {112, 126},
                   {112, 70},
                   {144, 70},
                   {144, 126},
                   {152, 118},
                   {166, 130},
                   {146, 150}},
                  p::Pink);
}

void Kitchen(Painter& d) {
    d.FillEllipse(128, 70, 100, 30, p::White);
    d.FillEllipse(128, 74, 76, 20, p::Grey);
    d.FillRoundedRect(58, 90, 198, 170, 18, p::Orange);
    d.FillRect(50, 165, 206, 178, p::DarkRed);
    d.FillRoundedRect(110, 176, 146, 190, 6, p::DarkRed);
    d.FillRect(30, 130, 60, 142, p::DarkRed);
    d.FillRect(196, 130, 226, 142, p::DarkRed);
    d.Line(100, 200, 90, 235, 6, p::White);
    d.Line(128, 200, 138, 240, 6, p::White);
    d.Line(156, 200, 150, 232, 6, p::White);
}

void ArtSchool(Painter& d) {
    d.FillEllipse(120, 128, 96, 78, p::Cream);
    d.FillCircle(78, 92, 16, p::Purple);
    d.FillCircle(150, 92, 16, p::Green);
    d.FillCircle(70, 150, 16, p::Red);
    d.FillCircle(110, 178, 16, p::Yellow);
    d.FillCircle(160, 170, 16, p::Blue);
    d.FillCircle(185, 128, 14, p::Purple);
    d.Line(150, 40, 230, 220, 12, p::Wood);
    d.FillPolygon({{142, 22}, {160, 30}, {156, 56}, {146, 52}}, p::Ink);
}

void SchoolTests(Painter& d) {
    d.FillRoundedRect(50, 30, 190, 220, 10, p::White);
    // Five ruled lines from y = 190 down to 70.
    for (int i = 0; i < 5; ++i) d.Line(70, 190 - i * 30, 170, 190 - i * 30, 5, p::Grey);
    // The two strokes of the tick share the point (150, 55); move it in both or they come apart.
    d.Line(120, 90, 150, 55, 16, p::Green);
    d.Line(150, 55, 215, 150, 16, p::Green);
    d.FillRoundedRect(170, 175, 230, 235, 6, p::Purple);
    d.FillCircle(200, 240, 12, p::Purple);
    d.FillCircle(235, 205, 12, p::Purple);
}

void ConnectLines(Painter& d) {
    const engine::Color dots[] = {p::Red, p::Blue, p::Yellow};
    // The grid positions serve for both x and y, giving nine grey dots. The lines below run
    // between these same values, so a change here has to be carried into them.
    const float xs[] = {60, 128, 196};
    for (float x : xs)
        for (float y : xs) d.FillCircle(x, y, 10, p::Grey);
    d.Line(60, 196, 60, 60, 14, dots[0]);
    d.Line(60, 60, 128, 60, 14, dots[0]);
    d.Line(128, 196, 196, 196, 14, dots[1]);
    d.Line(196, 196, 196, 128, 14, dots[1]);
    d.Line(128, 128, 196, 60, 14, dots[2]);
    // The end discs come after the lines so that they cover the line ends. Each pair takes the
    // colour of the line that joins it.
    d.FillCircle(60, 196, 22, dots[0]);
    d.FillCircle(128, 60, 22, dots[0]);
    d.FillCircle(128, 196, 22, dots[1]);
    d.FillCircle(196, 128, 22, dots[1]);
    d.FillCircle(128, 128, 22, dots[2]);
    d.FillCircle(196, 60, 22, dots[2]);
}

// What sets one picture apart from another. The name is both cache key and sprite name, so it has
// to be unique; draw is a plain function pointer, so a lambda used here cannot capture.
struct IconRecipe {
    const char* name;
    engine::Color background;
    void (*draw)(Painter&);
};

IconRecipe RecipeOf(MiniGame game) {
    switch (game) {
        case MiniGame::Classroom: return {"IconClassroom", p::Sky, Classroom};
        case MiniGame::BusWash: return {"IconBusWash", p::Blue, BusWash};
        case MiniGame::Doctor: return {"IconDoctor", p::Pink, Doctor};
        case MiniGame::Packing: return {"IconPacking", p::Yellow, Packing};
        case MiniGame::Kitchen: return {"IconKitchen", p::Green, Kitchen};
        case MiniGame::ArtSchool: return {"IconArtSchool", p::Purple, ArtSchool};
        case MiniGame::SchoolTests: return {"IconSchoolTests", p::Orange, SchoolTests};
        case MiniGame::ConnectLines: return {"IconConnectLines", p::Ink, ConnectLines};
    }
    // Reached only by a value outside the enumerators, which gets a grey tile with nothing on it
    // instead of a failure.
    return {"IconUnknown", p::Grey, [](Painter&) {}};
}

}  // namespace

std::shared_ptr<engine::Sprite> MiniGameIcon(MiniGame game) {
    const IconRecipe recipe = RecipeOf(game);
    // The lambda refers to the local recipe, so it must run before this function returns.
    return Cached(recipe.name, [&recipe] {
        Painter painter = Tile(recipe.background);
        recipe.draw(painter);
        // Comes last so that the drawing cannot paint over the outline.
        OutlineEdges(painter, 8);
        return painter.ToSprite(recipe.name);
    });
}

}  // namespace scenes::art
