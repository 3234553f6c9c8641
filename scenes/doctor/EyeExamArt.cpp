/*
 * Paints the eye examination's pictures in code, with y running up from the foot of each canvas.
 * The picture functions hand Cached a key and a lambda that paints on a fresh Painter and turns it
 * into a sprite; SightBoards only gathers the results of SightBoard. The test shapes exist in two
 * forms: DrawShape paints one whole, while InShape tells whether a single point lies in it, which
 * the dotted plates need. StarPoints and InHeart serve both forms, so a change to either alters
 * the boards, the shape pictures and the plates together.
 */
#include "scenes/doctor/EyeExamArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/Format.h"
#include "engine/render/Sprite.h"
#include "scenes/doctor/BoxBlur.h"
#include "scenes/kit/art/Character.h"
#include "scenes/kit/art/Outline.h"
#include "scenes/kit/art/Painter.h"
#include "scenes/kit/art/Palette.h"
#include "scenes/kit/art/SpriteCache.h"

namespace scenes::art::eyeexam {

namespace {

namespace p = palette;
using engine::Color;
using engine::Vector2;

constexpr float kPi = 3.14159265f;

// The ten corners in order round the star, 36 degrees apart, outer and inner by turns. The first
// is an outer one straight above the centre, at (cx, cy + outer).
std::vector<Vector2> StarPoints(float cx, float cy, float outer, float inner) {
    std::vector<Vector2> points;
    for (int i = 0; i < 10; ++i) {
        const float angle = kPi / 2 + i * kPi / 5;
        const float r = i % 2 == 0 ? outer : inner;
        points.push_back({cx + r * std::cos(angle), cy + r * std::sin(angle)});
    }
    return points;
}

// Whether (u, v) lies in the heart that fills the square from -1 to 1.
bool InHeart(float u, float v) {
    // The heart curve (x^2 + y^2 - c)^3 = x^2 * y^3 with c = 0.6, shrunk and shifted to sit in the
    // square. On the middle line u = 0 it holds from v of about -0.80, the point at the foot, to
    // about 0.54, the dip between the lobes.
    const float hx = u * 1.15f;
    const float hy = v * 1.15f + 0.15f;
    const float a = hx * hx + hy * hy - 0.6f;
    return a * a * a - hx * hx * hy * hy * hy <= 0;
}

// Whether (x, y) lies in the shape centred on (cx, cy) that fills a box `size` wide.
bool InShape(Shape shape, float cx, float cy, float size, float x, float y) {
    // From here on the box runs from -1 to 1 both ways, so the limits below are shares of half its
    // size.
    const float u = (x - cx) / (size / 2);
    const float v = (y - cy) / (size / 2);
    switch (shape) {
        // 0.81 is 0.9 squared, the share of the half size that DrawShape takes as its radius.
        case Shape::Circle: return u * u + v * v <= 0.81f;
        case Shape::Square: return std::abs(u) <= 0.75f && std::abs(v) <= 0.75f;
        case Shape::Triangle: return v >= -0.7f && v <= 0.85f - 2.2f * std::abs(u) * 0.7f;
        case Shape::Star: {
            // Even-odd test against the star's outline.
            static const std::vector<Vector2> points = StarPoints(0, 0, 0.95f, 0.4f);
            bool inside = false;
            // `j` trails `i` by one and starts at the last point, so the edge that closes the
            // outline is tested too.
            for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                const Vector2 a = points[i];
                const Vector2 b = points[j];
                // An edge counts when its ends lie on different sides of the height `v` and it
                // crosses that height to the right of `u`; an odd number of crossings means
                // inside. The first condition also rules out level edges, so the division never
                // meets a zero height.
                if ((a.y > v) != (b.y > v) && u < (b.x - a.x) * (v - a.y) / (b.y - a.y) + a.x) inside = !inside;
            }
            return inside;
        }
        case Shape::Heart: return InHeart(u, v);
    }
    return false;
}

void DrawShape(Painter& d, Shape shape, float cx, float cy, float size, Color color) {
    const float h = size / 2;
    switch (shape) {
        case Shape::Circle: d.FillCircle(cx, cy, h * 0.9f, color); return;
        case Shape::Square:
            d.FillRoundedRect(cx - h * 0.75f, cy - h * 0.75f, cx + h * 0.75f, cy + h * 0.75f, h * 0.1f, color);
            return;
        case Shape::Triangle:
            d.FillPolygon({{cx - h * 0.85f, cy - h * 0.7f}, {cx + h * 0.85f, cy - h * 0.7f}, {cx, cy + h * 0.85f}},
                          color);
            return;
        case Shape::Star: d.FillPolygon(StarPoints(cx, cy, h * 0.95f, h * 0.4f), color); return;
        case Shape::Heart:
            // The heart's own test, which the compiler can fold into the call for each sample.
            d.FillShape(
                cx - h, cy - h, cx + h, cy + h, [=](float x, float y) { return InHeart((x - cx) / h, (y - cy) / h); },
                color);
            return;
    }
}

// The sight board as it is drawn before any blur.
Painter SharpBoard() {
    Painter sharp(240, 300, p::White);
    // Each row holds three different shapes, and (r + i) % 3 below moves the colours on by one per
    // row, so every row and every column shows all three colours.
    const Shape rows[][3] = {{Shape::Circle, Shape::Square, Shape::Triangle},
                             {Shape::Heart, Shape::Star, Shape::Circle},
                             {Shape::Square, Shape::Triangle, Shape::Heart}};
    const float sizes[] = {70, 48, 30};
    const Color colors[] = {p::Red, p::Blue, p::Green};
    float y = 250;
    for (int r = 0; r < 3; ++r) {
        // The gap between shapes stays 14 whatever their size. The top row's middles fall at 36,
        // 120 and 204, so its boxes reach from 1 to 239 on a board 240 wide, which leaves no room
        // for a larger size.
        for (int i = 0; i < 3; ++i)
            DrawShape(sharp, rows[r][i], 120 + (i - 1) * (sizes[r] + 14), y, sizes[r], colors[(r + i) % 3]);
        // Moves down by the row just drawn, which gives middles at 250, 144 and 60.
        y -= sizes[r] + 36;
    }
    return sharp;
}

using Look = CharacterLook;
// Child clamps its index to 0 to 3, so a fifth look needs that limit raised as well.
constexpr Look kChildren[] = {
    {.skin = skin::Light, .hair = p::Brown, .hairStyle = Look::Hair::Short, .top = p::Blue, .bottom = p::Ink},
    {.skin = skin::Peach,
     .hair = p::FromBytes(240, 190, 80),
     .hairStyle = Look::Hair::Pigtails,
     .top = p::Orange,
     .bottom = p::Ink},
    {.skin = skin::Dark, .hair = p::Ink, .hairStyle = Look::Hair::Spiky, .top = p::Green, .bottom = p::Ink},
    {.skin = skin::Tan,
     .hair = p::FromBytes(190, 80, 40),
     .hairStyle = Look::Hair::Long,
     .top = p::Purple,
     .bottom = p::Ink},
};

// A child's picture: the bust of the character frame (the trousers lie below it), filling the picture's height.
constexpr float kChildWidth = 225, kChildHeight = 300;
// The bust is 340 frame units high, so a unit comes to about 0.88 of a pixel. The checks below
// measure the eyes as shares of the same 340, which ties the header's constants to this framing.
constexpr float kChildScale = kChildHeight / 340;
// The character's eyes lie 480 up the standing frame, whose bust starts 260 up.
static_assert((480.0f - 260) / 340 - 0.5f - kChildEyesAboveMiddle < 0.001f &&
              (480.0f - 260) / 340 - 0.5f - kChildEyesAboveMiddle > -0.001f);
// And 26 to either side of its middle.
static_assert(26.0f / 340 - kChildEyesBesideMiddle < 0.001f && 26.0f / 340 - kChildEyesBesideMiddle > -0.001f);

}  // namespace

std::shared_ptr<engine::Sprite> RoomBackground() {
    return Cached("eyeexam.Room", [] {
        Painter d(270, 480, p::FromBytes(205, 235, 230));
        d.FillRect(0, 0, 270, 110, p::Wood);
        // Painted after the floor and 2 pixels into it, so the skirting covers the seam at 110.
        d.FillRect(0, 108, 270, 114, p::Brown);
        // The window and the sight chart on the wall.
        d.FillRoundedRect(20, 330, 110, 440, 6, p::White);
        d.FillRect(26, 336, 104, 434, p::Sky);
        d.Line(65, 336, 65, 434, 4, p::White);
        d.FillRoundedRect(170, 300, 250, 450, 4, p::White);
        const float sizes[] = {26, 18, 12, 8};
        float y = 425;
        for (float s : sizes) {
            // As many marks as fit in 64 pixels at this size: 2, 2, 4 and 5 from the top row to
            // the bottom one. Each mark is narrower than it is high, 0.7 of its size.
            for (int i = 0, n = static_cast<int>(64 / (s + 4)); i < n; ++i)
                d.FillRect(180 + i * (s + 4), y - s / 2, 180 + i * (s + 4) + s * 0.7f, y + s / 2, p::Ink);
            // The step shrinks with the marks, putting the rows at 425, 391, 365 and 345, all
            // inside the chart's 300 to 450.
            y -= s + 8;
        }
        return d.ToSprite("eyeexam.Room");
    });
}

std::shared_ptr<engine::Sprite> Child(int index) {
    const Look& look = kChildren[std::clamp(index, 0, 3)];
    // An index outside the range draws the nearest child, so -1 gives the first and 7 the last.
    // Holding `look` by reference is fine because it points into a constant array that lasts for
    // the whole run.
    return Cached(engine::Concat("eyeexam.Child", index), [&look, index] {
        Painter d(static_cast<int>(kChildWidth), static_cast<int>(kChildHeight));
        // Half the difference between the picture's width and the scaled frame's centres the
        // child. If the frame is the wider one, the offset turns negative and both sides are cut
        // alike.
        DrawCharacter(d, look, Framing::Bust, (kChildWidth - kCharacterWidth * kChildScale) / 2, 0, kChildScale);
        return d.ToSprite(engine::Concat("eyeexam.Child", index));
    });
}

std::shared_ptr<engine::Sprite> Glasses(Color frame) {
    const std::string key = engine::Concat("eyeexam.Glasses", frame.r, ",", frame.g, ",", frame.b);
    return Cached(key, [frame, key] {
        Painter d(220, 90);
        // The frame drawn twice: wider in the outline's colour, then in its own over it, so that a dark rim
        // runs round its outside.
        constexpr float kRim = 3;
        // Lines grow by twice `grow` to gain that much on each side: the bridge is 14 wide in the
        // outline pass and 8 in the second, which leaves 3 showing above and below.
        const auto drawFrame = [&d](Color c, float grow) {
            for (float x : {55.0f, 165.0f}) d.Ring(x, 45, 40 + grow / 2, 9 + grow, c);
            d.Line(95, 52, 125, 52, 8 + 2 * grow, c);
            d.Line(15, 55, 3, 70, 7 + 2 * grow, c);
            d.Line(205, 55, 217, 70, 7 + 2 * grow, c);
        };
        drawFrame(p::Outline, kRim);
        // The lenses go between the two passes so that the frame covers their edges. Their alpha
        // of 170 out of 255 lets what lies behind show through.
        for (float x : {55.0f, 165.0f}) d.FillCircle(x, 45, 38, p::FromBytes(200, 235, 255, 170));
        drawFrame(frame, 0);
        return d.ToSprite(key);
    });
}

std::shared_ptr<engine::Sprite> SightBoard(int blur) {
    const std::string key = engine::Concat("eyeexam.Board", blur);
    // Each board draws the sharp one for itself, so that the boards can be drawn side by side.
    return Cached(key, [blur, &key] {
        const Painter sharp = SharpBoard();
        if (blur == 0) return sharp.ToSprite(key);
        // Each step adds 4 to the blur's strength, so step 3 passes 12.
        return BoxBlurred(sharp, blur * 4).ToSprite(key);
    });
}

// Returns one board more than `blurs`, with the step as the index: 3 gives four boards, the sharp
// one at 0. A negative count gives an empty list.
std::vector<std::shared_ptr<engine::Sprite>> SightBoards(int blurs) {
    std::vector<std::shared_ptr<engine::Sprite>> boards;
    for (int blur = 0; blur <= blurs; ++blur) boards.push_back(SightBoard(blur));
    return boards;
}

std::shared_ptr<engine::Sprite> ShapePicture(Shape shape, Color color) {
    const std::string key =
        engine::Concat("eyeexam.Shape", static_cast<int>(shape), ",", color.r, ",", color.g, ",", color.b);
    return Cached(key, [=] {
        Painter d(200, 200);
        DrawShape(d, shape, 100, 100, 180, color);
        return d.ToSprite(key);
    });
}

std::shared_ptr<engine::Sprite> ColourPlate(Shape shape, Color background, Color figure) {
    const std::string key =
        engine::Concat("eyeexam.Plate", static_cast<int>(shape), ",", background.r, ",", figure.r, ",", figure.g);
    return Cached(key, [=] {
        Painter d(300, 300);
        d.FillCircle(150, 150, 148, p::Cream);
        // The dots fall the same way on every plate; only their colours tell the figure apart.
        uint32_t seed = 12345;
        auto next = [&seed] {
            // The unsigned product wraps at 32 bits, which is well defined, so the sequence is the
            // same on every platform.
            seed = seed * 1664525u + 1013904223u;
            // The upper 24 bits fit a float exactly, so the result lies from 0 up to but not
            // including 1. The low bits of such a generator repeat in short cycles and are
            // dropped.
            return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
        };
        for (int i = 0; i < 900; ++i) {
            const float x = 10 + next() * 280;
            const float y = 10 + next() * 280;
            const float r = 4 + next() * 7;
            // Keeps the middles within 138 of the centre; a dot's radius stays below 11, so none
            // reaches 149 and the picture's edge at 150 stays clear. The skip depends on position
            // alone, never on the shape or colours, so the numbers drawn afterwards stay in step
            // from plate to plate.
            if ((x - 150) * (x - 150) + (y - 150) * (y - 150) > 138 * 138) continue;
            // The dot's middle decides for the whole dot, so the figure's edge is made of whole
            // dots and has no clean outline.
            const bool inFigure = InShape(shape, 150, 150, 200, x, y);
            const Color base = inFigure ? figure : background;
            // Lightens or darkens each dot by up to 15 percent, in figure and background alike.
            // The cap below is needed because a channel of 0.9 could otherwise reach 1.035.
            const float shade = 0.85f + next() * 0.3f;
            d.FillCircle(
                x, y, r,
                {std::min(1.0f, base.r * shade), std::min(1.0f, base.g * shade), std::min(1.0f, base.b * shade), 1});
        }
        return d.ToSprite(key);
    });
}

std::shared_ptr<engine::Sprite> AimLine(bool vertical) {
    const std::string key = vertical ? "eyeexam.AimV" : "eyeexam.AimH";
    return Cached(key, [vertical, key] {
        // The strip turns with the line: 24 by 400 upright, 400 by 24 lying, with the line ending
        // 12 short of either end.
        Painter d(vertical ? 24 : 400, vertical ? 400 : 24);
        if (vertical)
            d.Line(12, 12, 12, 388, 12, p::Red);
        else
            d.Line(12, 12, 388, 12, 12, p::Red);
        return d.ToSprite(key);
    });
}

std::shared_ptr<engine::Sprite> AimTarget() {
    return Cached("eyeexam.Target", [] {
        Painter d(100, 100);
        d.Ring(50, 50, 46, 10, p::Blue);
        d.FillCircle(50, 50, 14, p::Blue);
        return d.ToSprite("eyeexam.Target");
    });
}

std::shared_ptr<engine::Sprite> ProgressStar() {
    return Cached("eyeexam.Star", [] {
        Painter d(100, 100);
        // A star reaches further up than down from its centre: this one runs from about 9 to 96 of
        // the 100 pixels.
        d.FillPolygon(StarPoints(50, 48, 48, 20), p::Yellow);
        return d.ToSprite("eyeexam.Star");
    });
}

std::shared_ptr<engine::Sprite> Hand() {
    return Cached("eyeexam.Hand", [] {
        Painter d(128, 128);
        const Color skin = p::FromBytes(255, 215, 180);
        // The fist low on the left, the thumb over it, and the finger out to the corner.
        d.FillEllipse(44, 42, 36, 32, skin);
        d.FillEllipse(62, 66, 18, 11, skin);
        d.Line(52, 52, 114, 114, 26, skin);
        // The radius is half the finger's width of 26, which rounds the tip off flush with its
        // sides and ends it at 127, just inside the canvas.
        d.FillCircle(114, 114, 13, skin);
        d.Ring(112, 112, 7, 3, p::FromBytes(220, 170, 140));
        // Works on what is already painted, so it has to follow every part of the hand; one line
        // then runs round the joined shape.
        OutlineEdges(d, 4);
        return d.ToSprite("eyeexam.Hand");
    });
}

}  // namespace scenes::art::eyeexam
