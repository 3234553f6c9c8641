/*
 * Paints the doctor game's pictures in code: tools, injuries, boxes, teeth, bones and icons. A
 * public function names its picture and passes a drawing routine to Cached, directly or through
 * Square or Box, and the finished canvas becomes a sprite of that name. Tools and the dressed
 * shirt are drawn twice through a RimPen, first grown and dark, then in their own colours, which
 * leaves a rim round the whole outline. Other rims come from the shared outline helpers. In the
 * drawings y runs upward, and later shapes cover earlier ones.
 */
#include "scenes/doctor/DoctorArt.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/platform/Format.h"
#include "engine/render/Sprite.h"
#include "scenes/kit/art/Depth.h"
#include "scenes/kit/art/Icons.h"
#include "scenes/kit/art/Outline.h"
#include "scenes/kit/art/Painter.h"
#include "scenes/kit/art/Palette.h"
#include "scenes/kit/art/SpriteCache.h"

namespace scenes::art::doctor {

namespace {

using engine::Color;
namespace p = ::scenes::art::palette;

constexpr Color kSkin = palette::FromBytes(250, 210, 170);
constexpr Color kSteel = palette::FromBytes(170, 180, 195);
constexpr Color kMint = palette::FromBytes(170, 225, 210);

// Pictures are drawn on 128 x 128 and shown at whatever size their image has.
constexpr float kSide = 128;
// The tools' rim; they are slim, and a thinner rim leaves their colours to be seen.
constexpr float kToolOutline = 4;
// The dressed shirt's rim, in units of the character frame: as wide as a character's.
constexpr float kShirtRim = 6;

// Takes a plain function pointer, so the lambdas passed in cannot capture anything and the picture
// depends on its name alone. Inside, `name` is captured by reference, which holds as long as
// Cached runs the lambda before it returns.
std::shared_ptr<engine::Sprite> Square(const std::string& name, void (*draw)(Painter&)) {
    return Cached(name, [&name, draw] {
        Painter painter(static_cast<int>(kSide), static_cast<int>(kSide));
        draw(painter);
        return painter.ToSprite(name);
    });
}

// The dark rim of a picture a child touches, as wide as a 26th of its shorter side (as Outline.h draws it).
float RimWidth(float shorterSide) { return std::clamp(shorterSide / 26, 2.0f, 10.0f); }

// A white box, with or without a dark rim.
constexpr float kBoxPixels = 160;
std::shared_ptr<engine::Sprite> Box(engine::Vector2 size, float radius, bool outlined) {
    // Rim, size and radius all enter the name, since each of them changes the drawing.
    const std::string name =
        engine::Concat(outlined ? "DoctorOutlinedBox" : "DoctorBox", size.x, "x", size.y, "r", radius);
    return Cached(name, [size, radius, outlined, &name] {
        // A pixel for every two units, and no more than kBoxPixels along the longer side: a flat shape shows as
        // well stretched.
        const float scale = std::min(0.5f, kBoxPixels / std::max(size.x, size.y));
        // Whole pixels, and at least 4 of them so that a thin box still has a canvas. A box of 220
        // by 110 is drawn at half size, 110 by 55; one of 400 by 520 gets the scale 160 / 520 and
        // is about 123 by 160.
        const float width = static_cast<float>(std::max(4, static_cast<int>(size.x * scale)));
        const float height = static_cast<float>(std::max(4, static_cast<int>(size.y * scale)));
        Painter d(static_cast<int>(width), static_cast<int>(height));
        // Measured in the picture's own pixels, so the rim is stretched along with the box: 55
        // pixels on the shorter side give about 2.1.
        const float rim = outlined ? RimWidth(std::min(width, height)) : 0;
        // The white body is drawn in by the rim's width on each side, so that the rim fits on the
        // canvas. Its corner radius shrinks by the same amount to keep the outer corner at the
        // radius asked for, and stops at 0 when the rim is wider than the radius.
        if (outlined)
            OutlinedRoundedRect(d, rim, rim, width - rim, height - rim, std::max(0.0f, radius * scale - rim),
                                Color::white(), rim);
        else
            d.FillRoundedRect(0, 0, width, height, radius * scale, Color::white());
        return d.ToSprite(name);
    });
}

// Draws shapes grown by `grow` in the outline's colour, or as they are. Drawn both ways, the second over the
// first, a picture gets a dark rim round its outside, as characters do.
struct RimPen {
    // Only referred to, so the painter has to outlive the pen.
    Painter& d;
    // Pixels added on every side; 0 draws the shapes as they are.
    float grow = 0;

    Color Ink(Color c) const { return grow > 0 ? p::Outline : c; }
    void Line(float x0, float y0, float x1, float y1, float thickness, Color c) const {
        // Grows on both sides of the stroke: 16 thick with a `grow` of 4 becomes 24.
        d.Line(x0, y0, x1, y1, thickness + 2 * grow, Ink(c));
    }
    void FillCircle(float x, float y, float r, Color c) const { d.FillCircle(x, y, r + grow, Ink(c)); }
    void FillEllipse(float x, float y, float rx, float ry, Color c) const {
        d.FillEllipse(x, y, rx + grow, ry + grow, Ink(c));
    }
    void FillRect(float x0, float y0, float x1, float y1, Color c) const {
        d.FillRect(x0 - grow, y0 - grow, x1 + grow, y1 + grow, Ink(c));
    }
    void FillRoundedRect(float x0, float y0, float x1, float y1, float r, Color c) const {
        // The radius grows with the box, which keeps the rim equally wide round the corners.
        d.FillRoundedRect(x0 - grow, y0 - grow, x1 + grow, y1 + grow, r + grow, Ink(c));
    }
    void FillPolygon(const std::vector<engine::Vector2>& points, Color c) const {
        // A polygon has no radius or size to enlarge, so it is filled as it is and its edges are
        // then stroked. Half of each stroke, `grow` wide, falls outside the shape.
        d.FillPolygon(points, Ink(c));
        if (grow <= 0) return;
        for (size_t i = 0; i < points.size(); ++i) {
            // The remainder joins the last point to the first and so closes the outline.
            const engine::Vector2 a = points[i], b = points[(i + 1) % points.size()];
            d.Line(a.x, a.y, b.x, b.y, 2 * grow, p::Outline);
        }
    }
};

// Draws the tool in one pass of the pen; ToolPicture calls it twice. Shapes keep more than the
// rim's 4 pixels away from the canvas edge, or the dark pass would be cut off. There is no default
// case, so a new Tool has an empty picture until it gets a case here.
void DrawTool(const RimPen& d, Tool tool) {
    switch (tool) {
        case Tool::Thermometer:
            d.Line(30, 30, 98, 98, 16, p::White);
            // The red column ends at 70 while the glass runs on to 98, so the thermometer reads a
            // little over half full.
            d.Line(30, 30, 70, 70, 7, p::Red);
            d.FillCircle(28, 28, 14, p::Red);
            break;
        case Tool::Cream:
            d.FillRoundedRect(40, 20, 88, 100, 12, p::Blue);
            d.FillRect(52, 100, 76, 118, p::White);
            d.FillRect(46, 50, 82, 70, p::White);
            break;
        case Tool::Spray:
            d.FillRoundedRect(42, 10, 86, 90, 14, p::Green);
            d.FillRect(54, 90, 74, 108, p::Ink);
            d.FillRect(74, 98, 100, 106, p::Ink);
            d.FillCircle(64, 50, 12, p::White);
            break;
        case Tool::Bandage:
        case Tool::Tape:
            // Both strips share one shape and differ only in colours. The pad from 46 to 82 is
            // centred on 64, the middle of the picture.
            d.FillRoundedRect(14, 44, 114, 84, 18, tool == Tool::Tape ? p::Pink : p::Cream);
            d.FillRect(46, 44, 82, 84, tool == Tool::Tape ? p::White : palette::FromBytes(235, 200, 160));
            break;
        case Tool::XRay:
            d.FillRoundedRect(14, 20, 114, 108, 10, p::Ink);
            d.Line(64, 36, 64, 92, 8, p::White);
            for (int rib = 0; rib < 3; ++rib) {
                // The ribs cross the spine at 48, 64 and 80.
                const float y = 48 + 16.0f * static_cast<float>(rib);
                d.Line(34, y, 94, y, 5, p::White);
            }
            break;
        case Tool::ToothBrush:
            d.Line(20, 30, 96, 84, 12, p::Purple);
            d.FillRoundedRect(86, 80, 116, 104, 5, p::White);
            break;
        case Tool::Syringe:
            d.FillRoundedRect(36, 44, 100, 84, 8, kMint);
            d.FillRect(100, 60, 122, 68, kSteel);
            d.FillRect(14, 52, 36, 76, p::Ink);
            break;
        case Tool::EyeDrops:
            d.FillRoundedRect(44, 14, 84, 80, 12, p::Blue);
            d.FillPolygon({{54, 80}, {74, 80}, {64, 114}}, p::White);
            break;
        case Tool::Shirt:
            // The points follow the outline from the hem up one side and down the other. They
            // mirror each other about x = 64: the x values of a pair, such as 118 and 10, add up
            // to 128.
            d.FillPolygon({{34, 14},
                           {94, 14},
                           {94, 84},
                           {118, 70},
                           {106, 104},
                           {80, 114},
                           {48, 114},
                           {22, 104},
                           {10, 70},
                           {34, 84}},
                          kShirtColour);
            break;
        case Tool::WaterRemoval:
            d.Line(30, 20, 70, 90, 10, kSteel);
            d.FillEllipse(78, 100, 20, 14, kSteel);
            d.FillCircle(78, 100, 7, p::Blue);
            break;
        case Tool::Sticker:
            // Tips and inner corners take turns, starting from the top tip, and mirror each other
            // about x = 64.
            d.FillPolygon(
                {{64, 118}, {78, 78}, {120, 78}, {86, 54}, {100, 12}, {64, 38}, {28, 12}, {42, 54}, {8, 78}, {50, 78}},
                p::Yellow);
            break;
        case Tool::ToothPaint:
            // A pot of white paint with its brush standing in it.
            d.FillRoundedRect(24, 10, 88, 70, 12, p::Blue);
            d.FillEllipse(56, 70, 32, 10, p::White);
            d.Line(70, 60, 104, 116, 8, p::Orange);
            // A dab of paint over the brush's lower end, which hides where the stroke starts.
            d.FillCircle(70, 62, 9, p::White);
            break;
        case Tool::Drill:
            // A dentist's hand drill: its handle, its head and the bit pointing down.
            d.Line(20, 100, 84, 52, 16, kSteel);
            d.FillCircle(90, 46, 16, p::White);
            d.Line(96, 38, 112, 14, 5, p::Ink);
            break;
    }
}

// Injuries are drawn straight on the painter, without a rim, so that they look like part of the
// skin and not like something to pick up.
void DrawInjury(Painter& d, Injury injury) {
    switch (injury) {
        case Injury::Scratch:
            for (int line = 0; line < 3; ++line) {
                // The scratches start at 34, 58 and 82, and each leans 20 to the right on its way
                // up.
                const float x = 34 + 24.0f * static_cast<float>(line);
                d.Line(x, 30, x + 20, 98, 7, p::Red);
            }
            break;
        case Injury::Cut: d.Line(20, 44, 108, 84, 12, p::DarkRed); break;
        // The fourth byte is the opacity: at 170 of 255 a third of the skin's colour still shows
        // through. Dirt and fever work the same way, with dirt the denser and fever the fainter.
        case Injury::Bruise: d.FillEllipse(64, 64, 50, 38, palette::FromBytes(150, 90, 200, 170)); break;
        case Injury::Dirt: d.FillEllipse(64, 64, 44, 34, palette::FromBytes(120, 90, 40, 220)); break;
        case Injury::Fever: d.FillEllipse(64, 64, 56, 40, palette::FromBytes(240, 90, 80, 120)); break;
        case Injury::Plaster:
            // Spans 10 to 118, as wide as the Bandage tool with its rim, so that the plaster on
            // the skin matches the one picked up.
            d.FillRoundedRect(10, 42, 118, 86, 18, p::Cream);
            d.FillRect(46, 42, 82, 86, palette::FromBytes(235, 200, 160));
            break;
    }
}

// A tooth as the open mouth shows it: its crown, filling the picture, with a shade along its foot.
void Crown(Painter& d, Color colour, Color shade) {
    d.FillRoundedRect(6, 6, 122, 122, 36, shade);
    // Starts 18 pixels higher than the shade below it, and that strip is what shows along the
    // foot.
    d.FillRoundedRect(6, 24, 122, 122, 36, colour);
}

// The enum's number tells the pictures apart. Tools and injuries may share a number, so their
// prefixes have to differ.
std::string ToolName(Tool tool) { return engine::Concat("DoctorTool", static_cast<int>(tool)); }
std::string InjuryName(Injury injury) { return engine::Concat("DoctorInjury", static_cast<int>(injury)); }

}  // namespace

std::shared_ptr<engine::Sprite> ToolPicture(Tool tool) {
    const std::string name = ToolName(tool);
    return Cached(name, [tool, &name] {
        Painter painter(static_cast<int>(kSide), static_cast<int>(kSide));
        // The whole tool is drawn dark before any colour goes on. With both passes done shape by
        // shape, a later shape's rim would cut across the ones before it.
        DrawTool({painter, kToolOutline}, tool);
        DrawTool({painter}, tool);
        return painter.ToSprite(name);
    });
}

std::shared_ptr<engine::Sprite> InjuryPicture(Injury injury) {
    const std::string name = InjuryName(injury);
    return Cached(name, [injury, &name] {
        Painter painter(static_cast<int>(kSide), static_cast<int>(kSide));
        DrawInjury(painter, injury);
        return painter.ToSprite(name);
    });
}

std::shared_ptr<engine::Sprite> DressedShirt() {
    return Cached("DoctorDressedShirt", [] {
        Painter d(static_cast<int>(kShirtSize.x), static_cast<int>(kShirtSize.y));
        // The body and sleeves of the character frame, whose point (50, 232) is the picture's bottom left corner.
        const float left = 150 - kShirtSize.x / 2, bottom = kShirtMiddle - kShirtSize.y / 2;
        const auto shirt = [&](const RimPen& pen) {
            const auto box = [&](float x0, float y0, float x1, float y1, float r) {
                pen.FillRoundedRect(x0 - left, y0 - bottom, x1 - left, y1 - bottom, r, kShirtColour);
            };
            // The body overlaps each sleeve by 3 units, so the coloured pass leaves no dark seam
            // between them.
            box(95, 240, 205, 392, 20);
            box(56, 316, 98, 397, 14);
            box(202, 316, 244, 397, 14);
        };
        shirt({d, kShirtRim});
        shirt({d});
        return d.ToSprite("DoctorDressedShirt");
    });
}

std::shared_ptr<engine::Sprite> Clinic() {
    return Cached("DoctorClinic", [] {
        // Its bands run across: a narrow picture, stretched, shows them as well as a wide one.
        Painter d(8, 320);
        // The floor's top is a share of the height, so it stays at the same place however the
        // picture is stretched.
        WallAndFloor(d, kClinicFloorTop * 320, palette::FromBytes(200, 230, 245), palette::FromBytes(170, 200, 215));
        return d.ToSprite("DoctorClinic");
    });
}

std::shared_ptr<engine::Sprite> RoundedBox(engine::Vector2 size, float radius) { return Box(size, radius, false); }

std::shared_ptr<engine::Sprite> OutlinedBox(engine::Vector2 size, float radius) { return Box(size, radius, true); }

std::shared_ptr<engine::Sprite> Disc() {
    return Square("DoctorDisc", [](Painter& d) { d.FillCircle(64, 64, 64, Color::white()); });
}

std::shared_ptr<engine::Sprite> OutlinedDisc() {
    return Square("DoctorOutlinedDisc", [](Painter& d) {
        // 128 / 26 gives a rim of about 4.9 pixels, and the disc shrinks by as much to make room
        // for it.
        const float rim = RimWidth(kSide);
        OutlinedCircle(d, 64, 64, 64 - rim, Color::white(), rim);
    });
}

std::shared_ptr<engine::Sprite> Tooth() {
    return Square("DoctorTooth", [](Painter& d) { Crown(d, p::White, palette::FromBytes(215, 215, 225)); });
}

std::shared_ptr<engine::Sprite> RottenTooth() {
    return Square("DoctorRottenTooth", [](Painter& d) {
        // The same crown as the healthy tooth in other colours, so that one can take the other's
        // place without a shift.
        Crown(d, palette::FromBytes(150, 100, 50), palette::FromBytes(120, 80, 40));
        d.FillEllipse(74, 74, 24, 22, palette::FromBytes(55, 30, 15));
    });
}

std::shared_ptr<engine::Sprite> OpenMouth() {
    return Cached("DoctorOpenMouth", [] {
        // One and a half pixels a unit, so that the lips stay smooth on the larger screens.
        constexpr float kScale = 1.5f;
        const float w = kMouthSize.x * kScale, h = kMouthSize.y * kScale;
        Painter d(static_cast<int>(w), static_cast<int>(h));
        const float rim = RimWidth(h), lips = 5 * kScale;
        // A radius of half the height rounds the ends into half circles. The dark inside does the
        // same with its own smaller height, which keeps the lips equally wide all round.
        OutlinedRoundedRect(d, rim, rim, w - rim, h - rim, h / 2 - rim, palette::FromBytes(215, 80, 95), rim);
        const float x0 = rim + lips, y0 = rim + lips, x1 = w - x0, y1 = h - y0;
        d.FillRoundedRect(x0, y0, x1, y1, (y1 - y0) / 2, palette::FromBytes(70, 20, 30));
        // The tongue, seen between the rows of teeth and beside them.
        d.FillEllipse(w / 2, h * 0.4f, w * 0.26f, h * 0.17f, palette::FromBytes(235, 120, 135));
        return d.ToSprite("DoctorOpenMouth");
    });
}

std::shared_ptr<engine::Sprite> BadgePlace() {
    return Square("DoctorBadgePlace", [](Painter& d) {
        const float rim = RimWidth(kSide);
        OutlinedCircle(d, 64, 64, 64 - rim, p::Blue, rim);
        d.FillCircle(64, 64, 46, p::White);
        // The star that goes here, pale, as the sticker's own shape.
        std::vector<engine::Vector2> star;
        for (int i = 0; i < 10; ++i) {
            // Starts a quarter turn up, so that the first tip points upward, and goes on by
            // 0.6283, a tenth of a full turn.
            const float a = 1.5708f + 0.6283f * static_cast<float>(i);
            // Even corners are the tips, odd ones the notches between them.
            const float r = i % 2 == 0 ? 36.0f : 15.0f;
            // The centre is 2 below the disc's: the top tip reaches 36 up, but the lower tips only
            // about 29 down, and the shift evens that out.
            star.push_back({64 + r * std::cos(a), 62 + r * std::sin(a)});
        }
        d.FillPolygon(star, palette::FromBytes(250, 235, 170));
    });
}

std::shared_ptr<engine::Sprite> Bone(BoneKind kind) {
    switch (kind) {
        case BoneKind::Long:
            return Square("DoctorBoneLong", [](Painter& d) {
                d.Line(34, 64, 94, 64, 22, p::White);
                // Two knobs at each end, 12 above and 12 below the shaft's middle.
                for (float x : {26.0f, 102.0f}) {
                    d.FillCircle(x, 52, 16, p::White);
                    d.FillCircle(x, 76, 16, p::White);
                }
            });
        case BoneKind::Rib:
            return Square("DoctorBoneRib", [](Painter& d) {
                // A bow of short strokes, open at the bottom.
                for (int i = 0; i < 8; ++i) {
                    // Each stroke begins where the one before ended. Eight steps of 0.42 run from
                    // 3.3 down to about -0.06, slightly more than half a turn over the top.
                    const float a0 = 3.3f - 0.42f * static_cast<float>(i);
                    const float a1 = a0 - 0.42f;
                    d.Line(64 + 50 * std::cos(a0), 40 + 60 * std::sin(a0), 64 + 50 * std::cos(a1),
                           40 + 60 * std::sin(a1), 16, p::White);
                }
            });
        case BoneKind::Skull:
            return Square("DoctorBoneSkull", [](Painter& d) {
                d.FillCircle(64, 72, 46, p::White);
                // The jaw reaches up into the round head, so the two white shapes join without a
                // gap.
                d.FillRoundedRect(38, 14, 90, 50, 10, p::White);
                d.FillCircle(46, 74, 12, p::Ink);
                d.FillCircle(82, 74, 12, p::Ink);
                for (float x : {50.0f, 64.0f, 78.0f}) d.Line(x, 14, x, 30, 3, p::Ink);
            });
    }
    // Reached only by a value that is none of the kinds above; the caller then gets no picture.
    return nullptr;
}

std::shared_ptr<engine::Sprite> VideoLock() {
    return Square("DoctorVideoLock", [](Painter& d) {
        Padlock(d, 34, 34, 60);
        // The badge lies over the padlock's upper right, and its triangle points right as on a
        // play button.
        OutlinedCircle(d, 96, 96, 26, p::Purple, 4);
        d.FillPolygon({{86, 80}, {86, 112}, {112, 96}}, p::White);
    });
}

std::shared_ptr<engine::Sprite> TurnArrow() {
    return Square("DoctorTurnArrow", [](Painter& d) {
        // Three quarters of a circle, from the right round over the top, with its head at the right.
        for (int i = 0; i < 12; ++i) {
            // Twelve steps of 0.4 make 4.8, just past the bottom of the circle. The quarter left
            // open gives the head its room.
            const float a0 = 0.4f * static_cast<float>(i);
            const float a1 = a0 + 0.4f;
            d.Line(64 + 36 * std::cos(a0), 64 + 36 * std::sin(a0), 64 + 36 * std::cos(a1), 64 + 36 * std::sin(a1), 12,
                   p::White);
        }
        // The head sits at the arc's start, at x = 64 + 36 = 100, and points down, so the arrow
        // turns clockwise.
        d.FillPolygon({{84, 64}, {116, 64}, {100, 40}}, p::White);
    });
}

std::shared_ptr<engine::Sprite> Clock() {
    return Square("DoctorClock", [](Painter& d) {
        d.FillCircle(64, 64, 60, p::Ink);
        d.FillCircle(64, 64, 50, p::White);
        d.Line(64, 64, 64, 100, 8, p::Ink);
        // The shorter hand points right and the longer one up: three o'clock.
        d.Line(64, 64, 90, 64, 8, p::Red);
    });
}

std::shared_ptr<engine::Sprite> Cog() {
    return Square("DoctorCog", [](Painter& d) {
        for (int i = 0; i < 8; ++i) {
            // An eighth of a turn for each of the eight teeth.
            const float a = 0.785398f * static_cast<float>(i);
            d.Line(64 + 30 * std::cos(a), 64 + 30 * std::sin(a), 64 + 54 * std::cos(a), 64 + 54 * std::sin(a), 20,
                   p::White);
        }
        // The disc covers the teeth's inner ends at 30, so they stand out from 38 to 54.
        d.FillCircle(64, 64, 38, p::White);
        d.FillCircle(64, 64, 16, p::Grey);
    });
}

std::shared_ptr<engine::Sprite> Speaker() {
    return Square("DoctorSpeaker", [](Painter& d) {
        d.FillPolygon({{20, 48}, {48, 48}, {80, 16}, {80, 112}, {48, 80}, {20, 80}}, p::White);
        // A whole ring, but its left half falls within the white cone and vanishes there; only the
        // right half shows, as a sound wave.
        d.Ring(80, 64, 30, 7, p::White);
    });
}

std::shared_ptr<engine::Sprite> MusicNote() {
    return Square("DoctorMusicNote", [](Painter& d) {
        d.FillEllipse(44, 36, 22, 16, p::White);
        d.FillEllipse(92, 48, 22, 16, p::White);
        d.Line(62, 38, 62, 110, 8, p::White);
        d.Line(110, 50, 110, 118, 8, p::White);
        // The beam follows the stems, whose tops differ by about 10 as the heads do, and covers
        // their ends.
        d.Line(62, 108, 110, 118, 14, p::White);
    });
}

std::shared_ptr<engine::Sprite> OffStroke() {
    return Square("DoctorOffStroke", [](Painter& d) { d.Line(18, 18, 110, 110, 16, p::Red); });
}

std::shared_ptr<engine::Sprite> Hand() {
    return Square("DoctorHand", [](Painter& d) {
        d.FillRoundedRect(36, 10, 96, 70, 20, kSkin);
        // The finger starts 10 pixels inside the palm, so that no seam shows between them.
        d.FillRoundedRect(52, 60, 72, 122, 10, kSkin);
    });
}

std::shared_ptr<engine::Sprite> DoctorBag() {
    return Square("DoctorBag", [](Painter& d) {
        d.Ring(64, 94, 22, 8, p::Ink);
        // Drawn after the ring, whose lower half it hides; what remains above 94 is the handle.
        d.FillRoundedRect(10, kBagFoot * kSide, 118, 94, 16, p::Brown);
        d.FillRect(56, 36, 72, 76, p::White);
        d.FillRect(44, 48, 84, 64, p::White);
        // Comes last, because it works on the edges of what is already drawn.
        OutlineEdges(d, RimWidth(kSide));
    });
}

std::shared_ptr<engine::Sprite> EyeIcon() {
    return Square("DoctorEyeIcon", [](Painter& d) {
        // The lids' two arcs meet at the corners of the eye.
        d.FillShape(
            6, 24, 122, 104,
            [](float x, float y) {
                // u runs from -1 to 1 between the corners of the eye. The opening is 40 up and
                // down at the middle, 30 halfway out and 0 at the corners, which just fills the
                // box given above.
                const float u = (x - 64) / 58;
                return std::abs(y - 64) < 40 * (1 - u * u);
            },
            p::White);
        d.FillCircle(64, 64, 26, p::Blue);
        d.FillCircle(64, 64, 12, p::Ink);
        d.FillCircle(71, 71, 5, p::White);
        OutlineEdges(d, RimWidth(kSide));
    });
}

}  // namespace scenes::art::doctor
