/*
 * Paints the classroom's pictures from simple shapes and hands them out as sprites, looked up by
 * name. A request goes through the cache; when a picture has to be made, its drawing is found in a
 * table, painted on a fresh Painter, finished with an outline or a shadow where wanted, and turned
 * into a sprite of the asked width. The name and the width are both part of those cache keys,
 * since the width is fixed in the sprite. People come from a table of their own, which Picture
 * alone looks into. The speech bubble and the plain blocks have no table entry and paint
 * themselves.
 */
#include "scenes/classroom/ClassroomArt.h"

#include <algorithm>
#include <functional>
#include <map>
#include <span>

#include "engine/platform/Debug.h"
#include "engine/platform/Format.h"
#include "engine/render/Sprite.h"
#include "scenes/kit/art/Character.h"
#include "scenes/kit/art/Depth.h"
#include "scenes/kit/art/Outline.h"
#include "scenes/kit/art/Painter.h"
#include "scenes/kit/art/Palette.h"
#include "scenes/kit/art/SpeechBubble.h"
#include "scenes/kit/art/SpriteCache.h"

namespace scenes::art::classroom {

namespace {

using engine::Color;
namespace p = ::scenes::art::palette;

// The side in pixels of the square that the drawings below are laid out in. Their coordinates are
// plain numbers made for 128, so changing this value alone would crop them or leave them in a
// corner. Heights count upwards: y = 0 is the bottom edge.
constexpr int kSize = 128;

// Turns the painted pixels into a sprite with its pivot in the middle. The last argument to Create
// is pixels per world unit: 128 pixels at a worldWidth of 2 give 64, and the height follows from
// the same figure. The worldWidth must not be zero, as it is the divisor. If Create gives no
// sprite, the empty pointer goes back to the caller.
std::shared_ptr<engine::Sprite> SpriteOf(const Painter& painter, const std::string& name, float worldWidth) {
    const float w = static_cast<float>(painter.width());
    const float h = static_cast<float>(painter.height());
    auto sprite = engine::Sprite::Create(painter.ToTexture(name), {0, 0, w, h}, {0.5f, 0.5f}, w / worldWidth);
    if (sprite) sprite->SetName(name);
    return sprite;
}

// The handle goes on first, so that the head covers its end. It runs from y = 20 to 86, and a head
// may sit at either end: the broom's covers the bottom, the roller's begins where the handle stops
// at the top.
void Tool(Painter& d, Color handle, const std::function<void(Painter&)>& head) {
    d.Line(64, 20, 64, 86, 10, handle);
    head(d);
}

using Drawing = std::function<void(Painter&)>;

// Every picture of the classroom, by name. Tools have a handle and a head of their own shape and colour, so
// that a child tells them apart; junk and dirt are drawn in the colours of what they are.
const std::map<std::string, Drawing>& Drawings() {
    // Built on the first call and then only read. Within a drawing the order of the calls matters,
    // as later shapes cover earlier ones. A name is the key that callers pass in, so renaming an
    // entry here breaks each request for the old name.
    static const std::map<std::string, Drawing> drawings = {
        // Junk.
        {"PaperBall",
         [](Painter& d) {
             d.FillCircle(64, 64, 40, p::White);
             d.Line(40, 60, 88, 70, 4, p::Grey);
             d.Line(50, 88, 80, 40, 4, p::Grey);
         }},
        {"Banana",
         [](Painter& d) {
             d.FillEllipse(64, 64, 50, 18, p::Yellow);
             d.FillEllipse(64, 74, 44, 12, p::Cream);
             d.FillCircle(14, 64, 6, p::Brown);
         }},
        {"Can",
         [](Painter& d) {
             d.FillRoundedRect(40, 20, 88, 108, 8, p::Red);
             d.FillRect(40, 56, 88, 72, p::White);
         }},
        {"Bottle",
         [](Painter& d) {
             d.FillRoundedRect(44, 14, 84, 90, 10, p::Green);
             d.FillRect(56, 90, 72, 116, p::Green);
             d.FillRect(54, 110, 74, 118, p::Blue);
         }},
        {"AppleCore",
         [](Painter& d) {
             d.FillEllipse(64, 64, 22, 40, p::Cream);
             d.FillCircle(64, 104, 16, p::Red);
             d.FillCircle(64, 24, 16, p::Red);
             d.Line(64, 118, 70, 126, 4, p::Brown);
         }},
        {"Book",
         [](Painter& d) {
             d.FillRoundedRect(24, 30, 104, 98, 6, p::Blue);
             d.FillRect(30, 36, 98, 92, p::Cream);
             d.Line(64, 36, 64, 92, 4, p::Blue);
         }},
        {"Pencil",
         [](Painter& d) {
             d.Line(20, 30, 96, 106, 16, p::Yellow);
             d.FillPolygon({{96, 120}, {110, 92}, {124, 106}}, p::Wood);
         }},
        {"Shirt",
         [](Painter& d) {
             d.FillPolygon({{30, 100},
                            {50, 112},
                            {78, 112},
                            {98, 100},
                            {112, 80},
                            {92, 70},
                            {92, 18},
                            {36, 18},
                            {36, 70},
                            {16, 80}},
                           p::Blue);
         }},
        {"Sock",
         [](Painter& d) {
             d.FillRoundedRect(50, 40, 80, 116, 10, p::Pink);
             d.FillEllipse(56, 36, 34, 18, p::Pink);
         }},
        {"Towel",
         [](Painter& d) {
             d.FillRoundedRect(20, 28, 108, 100, 8, p::Orange);
             d.FillRect(20, 40, 108, 48, p::White);
             d.FillRect(20, 80, 108, 88, p::White);
         }},
        {"Toy",
         [](Painter& d) {
             d.FillRoundedRect(30, 30, 98, 98, 10, p::Purple);
             d.FillCircle(64, 64, 18, p::Yellow);
         }},
        {"Detergent",
         [](Painter& d) {
             d.FillRoundedRect(34, 10, 94, 100, 14, p::Blue);
             d.FillRect(52, 100, 76, 120, p::White);
             d.FillCircle(64, 56, 18, p::White);
         }},
        // Dirt and damage.
        {"Mud",
         [](Painter& d) {
             d.FillEllipse(64, 64, 56, 34, p::Brown);
             d.FillCircle(30, 84, 14, p::Brown);
             d.FillCircle(96, 44, 12, p::Brown);
         }},
        {"Dust",
         [](Painter& d) {
             // Seven overlapping puffs step 13 to the right and cycle through the heights 50, 64
             // and 78. Their opacity of 0.8 is above the half that FootOf asks for, so dust still
             // counts as solid when its shadow is measured.
             for (int i = 0; i < 7; ++i)
                 d.FillCircle(24.0f + i * 13, 50.0f + (i % 3) * 14, 14, {0.6f, 0.58f, 0.55f, 0.8f});
         }},
        {"Cobweb",
         [](Painter& d) {
             // Three rings of radius 16, 36 and 56, crossed by four lines through the centre that
             // make eight spokes.
             for (int r = 16; r <= 56; r += 20) d.Ring(64, 64, r, 3, p::Ink);
             d.Line(8, 64, 120, 64, 3, p::Ink);
             d.Line(64, 8, 64, 120, 3, p::Ink);
             d.Line(20, 20, 108, 108, 3, p::Ink);
             d.Line(20, 108, 108, 20, 3, p::Ink);
         }},
        {"Scribble",
         [](Painter& d) {
             d.Line(14, 40, 60, 90, 8, p::Red);
             d.Line(60, 90, 80, 30, 8, p::Blue);
             d.Line(80, 30, 116, 96, 8, p::Green);
         }},
        // A long floorboard split across, and the same board mended and nailed down.
        {"Crack",
         [](Painter& d) {
             d.FillRoundedRect(4, 48, 124, 80, 4, p::Wood);
             // The split runs down its right side and back up its left, the left always 12 to the
             // left of the right at the same height (70 and 58 at the top, 62 and 50 below it),
             // which keeps the gap equally wide along its zigzag.
             d.FillPolygon({{58, 80}, {70, 80}, {62, 68}, {72, 58}, {64, 48}, {52, 48}, {60, 58}, {50, 68}}, p::Ink);
             d.Line(30, 70, 50, 66, 3, p::Brown);
             d.Line(78, 60, 100, 56, 3, p::Brown);
         }},
        {"FloorFixed",
         [](Painter& d) {
             // The board has the same corners as in "Crack", so that it stays in place when one
             // picture takes over from the other.
             d.FillRoundedRect(4, 48, 124, 80, 4, p::Wood);
             for (float x : {14.0f, 114.0f}) d.FillCircle(x, 64, 4, p::Grey);
         }},
        {"Puddle",
         [](Painter& d) {
             d.FillEllipse(64, 60, 58, 26, {0.45f, 0.65f, 0.9f, 0.85f});
         }},
        {"Crumbs",
         [](Painter& d) {
             // The remainders scatter the crumbs without random numbers, so the picture comes out
             // the same each time. For i = 3, 111 % 96 is 15 and 159 % 80 is 79, which puts a
             // crumb at (31, 103). The remainders also bound the centres to 16..111 and 24..103,
             // so a radius of 7 stays inside the picture.
             for (int i = 0; i < 12; ++i) d.FillCircle(16.0f + (i * 37) % 96, 24.0f + (i * 53) % 80, 7, p::Wood);
         }},
        // Dirt on a window's two panes and the shine of clean glass, the window's frame and its middle bar left
        // bare between them.
        {"Smudge",
         [](Painter& d) {
             // These places depend on the drawing of "Window", whose panes span x = 12 to 60 and
             // 68 to 116. The smudges reach from 14 to 50 and from 78 to 114, clear of the bar
             // between the panes; if the window's bar or frame moves, they have to move too.
             d.FillEllipse(32, 74, 18, 26, {0.45f, 0.42f, 0.4f, 0.8f});
             d.FillEllipse(96, 50, 18, 22, {0.45f, 0.42f, 0.4f, 0.8f});
         }},
        {"GlassDust",
         [](Painter& d) {
             for (const float x : {30.0f, 98.0f})
                 for (int i = 0; i < 3; ++i)
                     d.FillCircle(x - 12 + i * 12, 44.0f + (i % 2) * 14, 9, {0.6f, 0.58f, 0.55f, 0.8f});
         }},
        {"CleanGlass",
         [](Painter& d) {
             for (const float x : {22.0f, 86.0f}) d.Line(x, 86, x + 20, 108, 6, p::White);
         }},
        {"PeelingWall",
         [](Painter& d) {
             d.FillRoundedRect(8, 8, 120, 120, 10, p::Grey);
             d.FillEllipse(54, 60, 34, 24, p::Brown);
         }},
        {"PaintedWall", [](Painter& d) { d.FillRoundedRect(8, 8, 120, 120, 10, p::Cream); }},
        {"Weeds",
         [](Painter& d) {
             // Five blades, each a triangle 12 wide at its foot with the tip above the middle of
             // it. The last one stands on 110 to 122, so a sixth at this spacing would leave the
             // picture.
             for (int i = 0; i < 5; ++i)
                 d.FillPolygon({{14.0f + i * 24, 10}, {26.0f + i * 24, 10}, {20.0f + i * 24, 110}}, p::DarkGrass);
         }},
        {"Bush",
         [](Painter& d) {
             d.FillCircle(44, 54, 34, p::DarkGrass);
             d.FillCircle(84, 60, 36, p::DarkGrass);
             d.FillCircle(64, 90, 30, p::Green);
             // The two stray twigs stick out past the round bush; "BushTrim" has neither them nor
             // the separate clumps, which is what tells the two states apart.
             d.Line(10, 100, 30, 124, 6, p::DarkGrass);
             d.Line(110, 100, 96, 126, 6, p::DarkGrass);
         }},
        {"BushTrim", [](Painter& d) { d.FillRoundedRect(24, 20, 104, 96, 30, p::Green); }},
        {"Leaves",
         [](Painter& d) {
             // Scattered by remainders like the crumbs: for i = 4 the leaf lies at (38, 52). The
             // centre's x is at most 113, which with the half width of 14 reaches 127, just inside
             // the picture.
             for (int i = 0; i < 8; ++i)
                 d.FillEllipse(18.0f + (i * 29) % 96, 28.0f + (i * 41) % 70, 14, 8, i % 2 ? p::Orange : p::Red);
         }},
        {"TallGrass",
         [](Painter& d) {
             for (int i = 0; i < 9; ++i) d.Line(10.0f + i * 13, 10, 14.0f + i * 13, 118, 6, p::DarkGrass);
         }},
        {"Lawn", [](Painter& d) { d.FillRoundedRect(4, 10, 124, 40, 8, p::Grass); }},
        {"DryPlant",
         [](Painter& d) {
             // The pot and the foot of the stem are the same as in "Plant", so that only the
             // growth changes when the one replaces the other.
             d.FillRoundedRect(40, 8, 88, 46, 6, p::Brown);
             d.Line(64, 46, 60, 110, 5, p::Wood);
             d.FillEllipse(50, 96, 12, 6, p::Wood);
         }},
        {"Plant",
         [](Painter& d) {
             d.FillRoundedRect(40, 8, 88, 46, 6, p::Brown);
             d.Line(64, 46, 64, 110, 5, p::Green);
             d.FillCircle(48, 96, 16, p::Green);
             d.FillCircle(82, 104, 16, p::Green);
             d.FillCircle(64, 118, 9, p::Pink);
         }},
        // Tools.
        {"Broom",
         [](Painter& d) {
             Tool(d, p::Wood, [](Painter& q) { q.FillPolygon({{30, 6}, {98, 6}, {80, 36}, {48, 36}}, p::Yellow); });
         }},
        {"Mop",
         [](Painter& d) {
             Tool(d, p::Wood, [](Painter& q) {
                 // The strands start 10 apart and end 11 apart, which makes the mop spread a
                 // little: the first goes from x = 40 down to 36, the last from 90 to 91.
                 for (int i = 0; i < 6; ++i) q.Line(40.0f + i * 10, 30, 36.0f + i * 11, 4, 6, p::White);
             });
         }},
        {"Sponge",
         [](Painter& d) {
             d.FillRoundedRect(24, 36, 104, 92, 10, p::Yellow);
             d.FillRoundedRect(24, 36, 104, 52, 6, p::Green);
         }},
        {"RollerBrush",
         [](Painter& d) { Tool(d, p::Ink, [](Painter& q) { q.FillRoundedRect(24, 86, 104, 114, 10, p::Pink); }); }},
        {"Duster",
         [](Painter& d) {
             Tool(d, p::Brown, [](Painter& q) {
                 // Odd feathers are pink and sit 8 higher than the purple ones. The higher ones
                 // reach y = 128, the very top of the picture, so there is no room to raise them.
                 for (int i = 0; i < 7; ++i)
                     q.FillEllipse(40.0f + i * 8, 100.0f + (i % 2) * 8, 9, 20, i % 2 ? p::Pink : p::Purple);
             });
         }},
        {"Cloth",
         [](Painter& d) {
             d.FillPolygon({{22, 30}, {106, 22}, {98, 100}, {30, 106}}, p::Blue);
             d.Line(30, 60, 100, 56, 4, p::White);
         }},
        {"Brush",
         [](Painter& d) {
             d.FillRoundedRect(20, 64, 108, 92, 8, p::Wood);
             // The bristles begin on the lower edge of the wooden back, and the last, at x = 106
             // and 4 thick, ends level with the back's right edge at 108.
             for (int i = 0; i < 9; ++i) d.Line(26.0f + i * 10, 64, 26.0f + i * 10, 40, 4, p::Ink);
         }},
        {"FixFloor",
         [](Painter& d) { Tool(d, p::Wood, [](Painter& q) { q.FillRoundedRect(30, 90, 98, 116, 6, p::Grey); }); }},
        {"WateringCan",
         [](Painter& d) {
             d.FillRoundedRect(30, 20, 90, 80, 10, p::Green);
             d.Line(90, 60, 118, 92, 8, p::Green);
             d.Ring(46, 82, 16, 6, p::Green);
         }},
        {"GardenShears",
         [](Painter& d) {
             d.Line(30, 20, 98, 108, 8, p::Grey);
             d.Line(98, 20, 30, 108, 8, p::Grey);
             d.Ring(28, 18, 12, 6, p::Red);
             d.Ring(100, 18, 12, 6, p::Red);
         }},
        {"Rake",
         [](Painter& d) {
             Tool(d, p::Wood, [](Painter& q) {
                 q.FillRect(26, 96, 102, 104, p::Grey);
                 // Seven tines from x = 28 to 100. With their thickness of 4 the outer two end
                 // flush with the bar, which spans 26 to 102.
                 for (int i = 0; i < 7; ++i) q.Line(28.0f + i * 12, 96, 28.0f + i * 12, 120, 4, p::Grey);
             });
         }},
        {"LawnMower",
         [](Painter& d) {
             d.FillRoundedRect(20, 30, 100, 70, 10, p::Red);
             d.FillCircle(34, 28, 12, p::Ink);
             d.FillCircle(88, 28, 12, p::Ink);
             d.Line(96, 66, 118, 116, 6, p::Ink);
         }},
        {"GlassSpray",
         [](Painter& d) {
             d.FillRoundedRect(40, 10, 88, 84, 12, {0.4f, 0.75f, 1, 1});
             d.FillRect(52, 84, 76, 100, p::White);
             d.FillRect(44, 100, 100, 112, p::White);
         }},
        {"CrumbsCleaner",
         [](Painter& d) {
             d.FillRoundedRect(20, 40, 96, 80, 18, p::Orange);
             d.FillRect(90, 50, 124, 64, p::Ink);
             d.Line(30, 80, 50, 112, 8, p::Ink);
         }},
        // Furniture and fittings.
        {"TrashCan",
         [](Painter& d) {
             d.FillPolygon({{28, 110}, {100, 110}, {90, 8}, {38, 8}}, p::Grey);
             // The lid comes after the can and overlaps its top by 2, so that no gap shows between
             // them. TeacherBubble draws a bin of the same build in its own coordinates.
             d.FillRoundedRect(20, 108, 108, 122, 5, p::Ink);
             for (int i = 0; i < 3; ++i) d.Line(50.0f + i * 14, 20, 50.0f + i * 14, 96, 4, p::White);
         }},
        {"Drawer",
         [](Painter& d) {
             d.FillRoundedRect(8, 20, 120, 108, 8, p::Wood);
             d.FillRoundedRect(16, 60, 112, 100, 6, p::Brown);
             d.FillRoundedRect(52, 74, 76, 84, 4, p::Yellow);
         }},
        // A lamp on the wall: its bracket, the shade hanging from it and the bulb under the shade.
        {"Lamp",
         [](Painter& d) {
             d.FillRoundedRect(52, 108, 76, 124, 4, p::Brown);
             d.Line(64, 110, 64, 84, 6, p::Brown);
             // The bulb is painted before the shade so that the shade hides its top. The bulb
             // spans y = 26 to 50 and the shade begins at 40, which leaves the lower 14 in sight.
             d.FillCircle(64, 38, 12, p::Cream);
             d.FillPolygon({{22, 40}, {106, 40}, {82, 88}, {46, 88}}, p::Yellow);
         }},
        {"Commode",
         [](Painter& d) {
             d.FillRoundedRect(10, 8, 118, 120, 8, p::Wood);
             d.Line(64, 14, 64, 114, 4, p::Brown);
             d.FillCircle(54, 64, 5, p::Yellow);
             d.FillCircle(74, 64, 5, p::Yellow);
         }},
        {"WashingMachine",
         [](Painter& d) {
             // The machine has no door of its own; "DoorOpened" and "DoorClosed" are pictures
             // apart. Laid over it at the same centre and width, their ring fits below the grey
             // strip that starts at y = 100.
             d.FillRoundedRect(8, 4, 120, 124, 10, p::White);
             d.FillRect(8, 100, 120, 104, p::Grey);
             d.FillCircle(100, 112, 6, p::Blue);
         }},
        {"DoorOpened",
         [](Painter& d) {
             d.Ring(64, 54, 38, 8, p::Grey);
             d.FillCircle(64, 54, 30, p::Ink);
         }},
        {"DoorClosed",
         [](Painter& d) {
             // The ring matches the one in "DoorOpened" in place and size, so that only the inside
             // changes, from dark to glass, when the door shuts.
             d.Ring(64, 54, 38, 8, p::Grey);
             d.FillCircle(64, 54, 30, {0.55f, 0.8f, 1, 1});
         }},
        {"Lid", [](Painter& d) { d.FillRoundedRect(20, 50, 108, 78, 8, p::Yellow); }},
        {"LaundryBasket",
         [](Painter& d) {
             d.FillPolygon({{14, 80}, {114, 80}, {100, 10}, {28, 10}}, p::Wood);
             for (int i = 0; i < 4; ++i) d.Line(36.0f + i * 18, 20, 36.0f + i * 18, 70, 4, p::Brown);
         }},
        {"CleanLaundry",
         [](Painter& d) {
             d.FillRoundedRect(14, 30, 114, 98, 20, p::White);
             d.FillRoundedRect(24, 60, 104, 90, 14, p::Pink);
         }},
        {"Window",
         [](Painter& d) {
             d.FillRoundedRect(4, 4, 124, 124, 8, p::White);
             d.FillRect(12, 12, 116, 116, p::Sky);
             // The middle bar covers the sky and leaves two panes of 48 each. "Smudge",
             // "GlassDust" and "CleanGlass" are placed to suit these panes.
             d.FillRect(60, 12, 68, 116, p::White);
         }},
        {"Star",
         [](Painter& d) {
             std::vector<engine::Vector2> points;
             for (int i = 0; i < 10; ++i) {
                 // Ten corners 36 degrees apart, starting straight up, on the outer and the inner
                 // radius by turns. The first is at (64, 124) and the second, at 126 degrees on
                 // radius 26, at about (49, 85).
                 const float a = 3.14159265f / 2 + i * 3.14159265f / 5;
                 const float r = i % 2 ? 26.0f : 60.0f;
                 points.push_back({64 + r * std::cos(a), 64 + r * std::sin(a)});
             }
             d.FillPolygon(points, p::Yellow);
         }},
        {"Speaker",
         [](Painter& d) {
             d.FillPolygon({{24, 48}, {50, 48}, {84, 16}, {84, 112}, {50, 80}, {24, 80}}, p::White);
             // A full ring in the same white as the horn: its left half melts into the horn, and
             // only the right half shows as a wave. In another colour the whole circle would
             // appear.
             d.Ring(84, 64, 26, 6, p::White);
         }},
        {"Cross", [](Painter& d) { d.Line(20, 20, 108, 108, 14, p::Red); }},
        // The room's interface: the help's pointing hand (its fingertip at the top left corner), the menu
        // toggle, the sound-on waves, the painting button, the eraser and a colour swatch to tint.
        {"Hand",
         [](Painter& d) {
             d.FillRoundedRect(30, 20, 100, 80, 18, p::Cream);
             d.Line(26, 106, 52, 70, 18, p::Cream);
             d.FillRoundedRect(40, 8, 92, 28, 8, p::Blue);
             d.Ring(30, 104, 6, 3, p::Ink);
         }},
        {"Home",
         [](Painter& d) {
             d.FillPolygon({{14, 64}, {64, 112}, {114, 64}}, p::White);
             d.FillRect(30, 16, 98, 66, p::White);
             d.FillRect(54, 16, 74, 46, p::Orange);
         }},
        {"MenuBars",
         [](Painter& d) {
             for (float y : {36.0f, 64.0f, 92.0f}) d.Line(28, y, 100, y, 14, p::White);
         }},
        {"SoundWaves",
         [](Painter& d) {
             d.Ring(64, 64, 34, 7, p::White);
             d.Ring(64, 64, 52, 7, p::White);
         }},
        {"Painting",
         [](Painter& d) {
             d.FillEllipse(60, 60, 52, 42, p::Cream);
             d.FillCircle(34, 70, 9, p::Red);
             d.FillCircle(52, 86, 9, p::Yellow);
             d.FillCircle(76, 86, 9, p::Green);
             d.FillCircle(90, 66, 9, p::Blue);
             d.FillCircle(48, 44, 10, p::White);
             d.Line(70, 30, 118, 118, 10, p::Brown);
             d.Line(64, 20, 72, 34, 12, p::Purple);
         }},
        {"Eraser",
         [](Painter& d) {
             d.FillPolygon({{20, 56}, {64, 100}, {108, 56}, {64, 12}}, p::Pink);
             // The blue part ends at the midpoints of two opposite sides of the diamond, (42, 78)
             // and (86, 34), and so covers exactly half of it.
             d.FillPolygon({{20, 56}, {42, 78}, {86, 34}, {64, 12}}, p::Blue);
         }},
        {"Swatch", [](Painter& d) { d.FillCircle(64, 64, 58, p::White); }},
    };
    return drawings;
}

using Look = CharacterLook;

// The people of the classroom: the four children of the carousel, from the waist up, and the teacher.
struct Person {
    // What the character wears and how it is posed, handed on unchanged to DrawCharacter.
    Look look;
    // How much of the body is shown. It sets the scale in DrawPerson, and Standing also brings a
    // shadow under the soles.
    Framing framing;
};

// Looks are filled in by position, so a new field in the middle of CharacterLook would shift the
// values after it; fields left off the end keep their defaults. Picture searches this table before
// the drawings, so a name in both would give the person.
const std::map<std::string, Person>& People() {
    static const std::map<std::string, Person> people = {
        {"Child1", {{skin::Light, p::Yellow, Look::Hair::Pigtails, p::Blue, p::Ink}, Framing::Bust}},
        {"Child2", {{skin::Dark, p::Ink, Look::Hair::Short, p::Orange, p::Ink}, Framing::Bust}},
        {"Child3", {{skin::Tan, p::Brown, Look::Hair::Curly, p::Yellow, p::Ink}, Framing::Bust}},
        {"Child4",
         {{skin::Peach, p::Red, Look::Hair::Short, p::Green, p::Ink, Look::Legs::Shorts, Color::clear(), Look::Hat::Cap,
           p::Blue},
          Framing::Bust}},
        {"Teacher",
         {{skin::Brown, p::Brown, Look::Hair::Bun, p::Purple, p::Ink, Look::Legs::Skirt, p::Ink, Look::Hat::None,
           Color::white(), Look::Pose::Pointing},
          Framing::Standing}},
    };
    return people;
}

// People are drawn at twice the resolution of the other pictures: the carousel shows them large.
constexpr int kPersonSize = 2 * kSize;

// Scales the person so that the framing fills the picture's height, then centres it from side to
// side. A framing 128 high would get a scale of 2 and, with a character 100 wide, leave 28 pixels
// free on either side. The shadow has to be painted before the character, or it would lie over the
// shoes.
void DrawPerson(Painter& painter, const Person& person) {
    const float scale = kPersonSize / CharacterHeight(person.framing);
    const float x = (kPersonSize - kCharacterWidth * scale) / 2;
    // Someone standing stands on the floor.
    if (person.framing == Framing::Standing) SoleShadow(painter, x, 0, scale);
    DrawCharacter(painter, person.look, person.framing, x, 0, scale);
}

}  // namespace

namespace {
// Paints the named drawing on top of whatever the painter holds. An unknown name, which here
// includes the names of people, logs an error and leaves the painter as it was; the callers still
// make a sprite from it.
void Draw(Painter& painter, const std::string& name) {
    const auto found = Drawings().find(name);
    if (found != Drawings().end())
        found->second(painter);
    else
        engine::Debug::LogError(engine::Concat("Classroom art: no picture \"", name, "\""));
}
}  // namespace

// The plain picture of a thing or a person. The same name at widths 1 and 2 makes two cache
// entries, because SpriteOf fixes the pixels per unit. The lambda holds references to the
// arguments, so it must run before this call returns and must not be stored for later.
std::shared_ptr<engine::Sprite> Picture(const std::string& name, float worldWidth) {
    return Cached(engine::Concat("Classroom_", name, "_", worldWidth), [&] {
        const auto person = People().find(name);
        if (person != People().end()) {
            // A person gets 256 pixels where a thing gets 128. At the same worldWidth both are
            // equally wide in the world, the person just in finer detail.
            Painter painter(kPersonSize, kPersonSize);
            DrawPerson(painter, person->second);
            return SpriteOf(painter, name, worldWidth);
        }
        Painter painter(kSize, kSize);
        Draw(painter, name);
        return SpriteOf(painter, name, worldWidth);
    });
}

// The picture with an outline around it and no shadow. It has a cache prefix of its own, so that
// it is never mistaken for the plain picture of the same name and width.
std::shared_ptr<engine::Sprite> Touched(const std::string& name, float worldWidth) {
    return Cached(engine::Concat("ClassroomTouched_", name, "_", worldWidth), [&] {
        Painter painter(kSize, kSize);
        Draw(painter, name);
        // The outline follows what is already painted, so it has to come after the drawing.
        OutlineEdges(painter);
        return SpriteOf(painter, name, worldWidth);
    });
}

namespace {
// Where a drawn thing meets the ground: its lowest row and the columns it spans, its pixels at least half opaque.
struct Foot {
    // The defaults span the full width at the bottom edge; FootOf returns them for a picture with
    // nothing solid in it.
    float y = 0, left = 0, right = kSize;
};

// Scans every pixel for the lowest row and the outermost columns. The left and right limits come
// from the whole picture and not from the lowest row alone, so a bin's shadow is as wide as its
// lid.
Foot FootOf(const Painter& picture) {
    // The limits start inverted, the lowest row and the left at their maximum and the right at 0,
    // so that the first solid pixel replaces all three.
    Foot foot{static_cast<float>(picture.height()), static_cast<float>(picture.width()), 0};
    for (int y = 0; y < picture.height(); ++y) {
        const std::span<const Color> row = picture.Row(y);
        for (int x = 0; x < picture.width(); ++x) {
            if (row[x].a < 0.5f) continue;
            foot.y = std::min(foot.y, static_cast<float>(y));
            foot.left = std::min(foot.left, static_cast<float>(x));
            // The right limit lies one past the last solid column, so a single pixel in column 10
            // gives 10 to 11, a width of 1 and not 0.
            foot.right = std::max(foot.right, static_cast<float>(x + 1));
        }
    }
    // Left stays below right only if a solid pixel was found; otherwise the inverted start values
    // must not get out, as they would give the shadow a negative width.
    return foot.left < foot.right ? foot : Foot{};
}

// A thing standing on the ground casts its shadow from its foot, as wide as the thing itself; the shadow is
// flatter where the thing stands near the picture's bottom, so that the picture's edge never cuts it.
void ShadowUnder(Painter& painter, const Foot& foot) {
    constexpr float kDepth = 10;
    // A foot at y = 8 gives a depth of 8, one at 48 is held to 10, and one on the bottom row still
    // gets 2, so that the shadow doesn't vanish.
    const float depth = std::clamp(foot.y, 2.0f, kDepth);
    // The shadow reaches 4 pixels past the thing on each side. "TrashCan" spans about 20 to 108,
    // which gives a centre of 64 and a half width of 48.
    SoftShadow(painter, (foot.left + foot.right) / 2, foot.y, (foot.right - foot.left) / 2 + 4, depth);
}

// Draws the thing twice. The shadow must lie under the thing, yet its place is known only once the
// thing has been drawn, so a first painter serves for measuring and the second takes the shadow
// and then the thing. The two prefixes keep the outlined and the plain version apart in the cache.
std::shared_ptr<engine::Sprite> Shadowed(const std::string& name, float worldWidth, bool outlined) {
    return Cached(engine::Concat(outlined ? "ClassroomOnTheFloor_" : "ClassroomStanding_", name, "_", worldWidth), [&] {
        Painter alone(kSize, kSize);
        Draw(alone, name);
        Painter painter(kSize, kSize);
        ShadowUnder(painter, FootOf(alone));
        Draw(painter, name);
        if (outlined) OutlineEdges(painter);
        return SpriteOf(painter, name, worldWidth);
    });
}
}  // namespace

// With a shadow and an outline; the name has to be one of the drawings, not a person.
std::shared_ptr<engine::Sprite> OnTheFloor(const std::string& name, float worldWidth) {
    return Shadowed(name, worldWidth, true);
}

// The same shadow as OnTheFloor gives, but without the outline.
std::shared_ptr<engine::Sprite> StandingOnTheFloor(const std::string& name, float worldWidth) {
    return Shadowed(name, worldWidth, false);
}

// A speech bubble that tells its message in pictures: an apple core, an arrow and a bin. It is 320
// by 200 pixels, and as the last argument is pixels per world unit, a worldWidth of 4 gives 80.
std::shared_ptr<engine::Sprite> TeacherBubble(float worldWidth) {
    constexpr int kPixels = 320;
    return SpeechBubble(
        engine::Concat("ClassroomTeacherBubble_", worldWidth), kPixels, kPixels * 5 / 8,
        [](Painter& d, float x0, float y0, float x1, float y1) {
            // The shapes are set in the units of this box and turned into pixels by X, Y and S,
            // the last for lengths. They reach from x = 12, the apple's left side, to 168, the
            // lid's right end. A bare number passed to the painter here would not follow the
            // bubble's size.
            const PictureBox b(x0, y0, x1, y1, 170);
            d.FillEllipse(b.X(24), b.Y(60), b.S(10), b.S(22), p::Cream);  // an apple core
            d.FillCircle(b.X(24), b.Y(84), b.S(12), p::Red);
            d.FillCircle(b.X(24), b.Y(36), b.S(12), p::Red);
            d.Line(b.X(24), b.Y(96), b.X(28), b.Y(104), b.S(4), p::Brown);
            DrawArrow(d, b.X(50), b.Y(60), b.X(104), b.Y(60), b.S(9), p::Ink);
            d.FillPolygon({{b.X(118), b.Y(80)}, {b.X(162), b.Y(80)}, {b.X(154), b.Y(4)}, {b.X(126), b.Y(4)}}, p::Grey);
            d.FillRoundedRect(b.X(112), b.Y(78), b.X(168), b.Y(90), b.S(3), p::Ink);  // the bin's lid
            for (const float x : {131.0f, 140.0f, 149.0f}) d.Line(b.X(x), b.Y(14), b.X(x), b.Y(70), b.S(3), p::White);
        },
        kPixels / worldWidth);
}

// A plain rounded rectangle of any proportions, its longer side 128 pixels. A size of 4 by 1 gives
// 128 by 32 pixels, and 32 pixels per unit then bring it back to 4 by 1 in the world. The width
// must be above zero, since SpriteOf divides by it.
std::shared_ptr<engine::Sprite> Block(engine::Vector2 size, engine::Color color, float cornerShare) {
    return Cached(engine::Concat("ClassroomBlock_", size.x, "_", size.y, "_", color.r, color.g, color.b, color.a, "_",
                                 cornerShare),
                  [&] {
                      const float scale = 128 / std::max(size.x, size.y);
                      // The fraction is cut off, and a side that would come to less than 4 pixels
                      // is drawn with 4, so that a very thin block still has something to paint.
                      const int w = std::max(4, static_cast<int>(size.x * scale));
                      const int h = std::max(4, static_cast<int>(size.y * scale));
                      Painter painter(w, h);
                      // The corner radius is a share of the shorter side: 0.25 of 32 pixels makes
                      // 8, and 0.5 rounds the ends fully.
                      painter.FillRoundedRect(0, 0, w, h, std::min(w, h) * cornerShare, color);
                      return SpriteOf(painter, "Block", size.x);
                  });
}

}  // namespace scenes::art::classroom
