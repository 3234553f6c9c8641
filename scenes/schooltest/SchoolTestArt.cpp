/*
 * Paints the pictures of a school scene in code: a classroom, its people, puzzles, fruit and
 * shapes that match by colour, pictures that differ in a few spots, and buttons. Nearly every
 * function hands a key, a size in pixels and a lambda to Drawn, which paints on a Painter and
 * makes a sprite of it through the cache. Some data serves two functions and so keeps them in
 * step: LevelChanges feeds both DifferencePicture and DifferenceSpots, and PairColour both Fruit
 * and ColourShape. Painter coordinates start at the lower left with y growing upward, and later
 * shapes cover earlier ones.
 */
#include "scenes/schooltest/SchoolTestArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "scenes/kit/art/Character.h"
#include "scenes/kit/art/Depth.h"
#include "scenes/kit/art/Outline.h"
#include "scenes/kit/art/Painter.h"
#include "scenes/kit/art/Palette.h"
#include "scenes/kit/art/SpeechBubble.h"
#include "scenes/kit/art/SpriteCache.h"

namespace scenes::art::schooltest {

namespace {

namespace p = palette;
using engine::Color;

// The cache gets nothing but the key and a maker, so the key must carry every value the drawing
// depends on. Child, for instance, adds its index, and DifferencePicture its level and side. Two
// different pictures under one key could not be told apart.
std::shared_ptr<engine::Sprite> Drawn(const std::string& key, int width, int height,
                                      const std::function<void(Painter&)>& draw) {
    return Cached("schooltest/" + key, [&] {
        Painter painter(width, height);
        draw(painter);
        return painter.ToSprite(key);
    });
}

// HandPointer alone uses this tone; the hand in TeacherBubble takes skin::Peach, so changing one
// leaves the other as it was.
constexpr Color kSkin = p::FromBytes(250, 210, 170);

// The classroom: its wall meets the floor at kFloorTop pixels of its picture, a little below the middle of the
// children at their desks.
constexpr float kFloorTop = 80;
constexpr Color kWall = p::FromBytes(240, 230, 205);
constexpr Color kFloor = p::FromBytes(215, 180, 135);
constexpr Color kBoardFrame = p::FromBytes(170, 125, 80);
constexpr Color kWindowFrame = p::FromBytes(245, 245, 240);
constexpr Color kWindowSky = p::FromBytes(175, 215, 235);

// Pixels of a picture per canvas unit: people are drawn a little coarser than they show, and the bubble at
// half, so that the scene's first visit stays quick; the outlines keep them sharp enough.
constexpr float kPeopleDetail = 0.5f;
// Multiplies the bubble's size only. The drawing inside it is laid out from the corners
// SpeechBubble passes in, so it follows a change here by itself.
constexpr float kBubbleDetail = 0.5f;

// Where the feet (or a desk's legs) stand above the foot of a picture that leaves room for their shadow, in
// canvas units.
constexpr float kFeet = 16;
// The top of a child's desk, in canvas units from the foot of the child's picture.
constexpr float kDeskTop = 150;
constexpr Color kDesk = p::FromBytes(185, 130, 75);
constexpr Color kDeskLegs = p::FromBytes(120, 80, 50);

using Look = CharacterLook;
// The values are matched to CharacterLook's fields by position, so a field added or moved there
// shifts what these lines mean.
const Look kTeacherLook{skin::Peach,
                        p::Grey,
                        Look::Hair::Curly,
                        p::FromBytes(40, 150, 150),
                        p::Ink,
                        Look::Legs::Skirt,
                        p::FromBytes(140, 40, 60),
                        Look::Hat::None,
                        Color::white(),
                        Look::Pose::Pointing};
// Each child names only the first five fields and leaves the rest at their defaults. The first
// look also colours the small child in TeacherBubble, so a change to it shows there as well.
const std::array<Look, 4> kChildLooks{{
    {skin::Light, p::Brown, Look::Hair::Short, p::FromBytes(220, 60, 90), p::Ink},
    {skin::Dark, p::Ink, Look::Hair::Pigtails, p::FromBytes(130, 200, 60), p::Ink},
    {skin::Tan, p::Yellow, Look::Hair::Long, p::FromBytes(90, 110, 220), p::Ink},
    {skin::Brown, p::DarkRed, Look::Hair::Spiky, p::FromBytes(200, 120, 230), p::Ink},
}};

// The share of the bubble's inside, at its foot, left for the teacher's words under the picture.
constexpr float kBubbleWords = 0.45f;

// A banana: a slice of a ring round (60, 118) below its centre, grown by `grow` pixels all round.
void Banana(Painter& pt, float grow, Color fill) {
    // Angles are in degrees counterclockwise from the right, so 220 to 320 is the lower part of
    // the ring and the fruit sags in the middle. Ungrown, its lowest point at 270 degrees is (60,
    // 118 - 70) = (60, 48), and the inner edge above it is at (60, 80).
    constexpr float kOuter = 70, kInner = 38, kFrom = 220, kTo = 320;
    constexpr int kSteps = 12;
    constexpr float kDegrees = std::numbers::pi_v<float> / 180;
    // An arc's length divided by its radius is its angle in radians, so this moves each end on by
    // about `grow` pixels along the outer edge. Without it the dark outline would be missing at
    // the two tips.
    const float pad = grow / kOuter;  // the grown ends, as an angle
    std::vector<engine::Vector2> points;
    // Appends kSteps + 1 = 13 points, both ends included. `from` may be greater than `to`, and the
    // points then run backwards.
    const auto arc = [&](float radius, float from, float to) {
        for (int k = 0; k <= kSteps; ++k) {
            const float angle = from + (to - from) * k / kSteps;
            points.push_back({60 + radius * std::cos(angle), 118 + radius * std::sin(angle)});
        }
    };
    arc(kOuter + grow, kFrom * kDegrees - pad, kTo * kDegrees + pad);
    // The inner edge runs the other way, from the right end to the left, so that the 26 points go
    // once round the slice. In the same direction as the outer edge, the sides of the polygon
    // would cross.
    arc(kInner - grow, kTo * kDegrees + pad, kFrom * kDegrees - pad);
    pt.FillPolygon(points, fill);
}

// The puzzle pictures, 300 x 300 pixels each.
void DrawPuzzle(Painter& pt, int which) {
    // Each case paints its backdrop over the whole square first and then works forward. Any number
    // other than 0 and 1 gives the tree.
    switch (which) {
        case 0:  // a house in the sun
            pt.FillRect(0, 0, 300, 300, p::Sky);
            pt.FillRect(0, 0, 300, 90, p::Grass);
            pt.FillCircle(240, 240, 36, p::Yellow);
            pt.FillRect(70, 70, 210, 170, p::Red);
            pt.FillPolygon({{55, 170}, {140, 240}, {225, 170}}, p::Brown);
            pt.FillRect(125, 70, 160, 130, p::Wood);
            pt.FillRect(85, 120, 115, 150, p::White);
            pt.FillRect(175, 120, 205, 150, p::White);
            break;
        case 1:  // a boat at sea
            pt.FillRect(0, 0, 300, 300, p::Sky);
            pt.FillRect(0, 0, 300, 110, p::Blue);
            pt.FillEllipse(70, 240, 50, 22, p::White);
            pt.FillEllipse(210, 210, 60, 25, p::White);
            pt.FillPolygon({{70, 110}, {230, 110}, {200, 70}, {100, 70}}, p::Brown);
            pt.FillRect(145, 110, 155, 250, p::Ink);
            pt.FillPolygon({{160, 120}, {160, 245}, {250, 130}}, p::Orange);
            pt.FillEllipse(60, 40, 22, 12, p::Yellow);
            break;
        default:  // a tree with apples and a flower
            pt.FillRect(0, 0, 300, 300, p::Cream);
            pt.FillRect(0, 0, 300, 70, p::Grass);
            pt.FillRect(95, 70, 125, 170, p::Brown);
            pt.FillCircle(110, 200, 75, p::DarkGrass);
            for (auto [x, y] : std::array<std::pair<float, float>, 4>{{{80, 220}, {135, 235}, {110, 175}, {150, 190}}})
                pt.FillCircle(x, y, 11, p::Red);
            pt.Line(230, 70, 230, 140, 6, p::Green);
            // Five petals round (230, 150), 22 pixels out: 1.2566 is a fifth of a full turn in
            // radians, or 72 degrees. The yellow middle follows, over their inner edges.
            for (int i = 0; i < 5; ++i)
                pt.FillCircle(230 + 22 * std::cos(i * 1.2566f), 150 + 22 * std::sin(i * 1.2566f), 14, p::Pink);
            pt.FillCircle(230, 150, 12, p::Yellow);
            break;
    }
}

// A spot where the two pictures of a level differ: what one side has that the other lacks.
struct Change {
    // The side that gets the extra drawing; the other side shows the plain base there. The spot
    // itself counts for both pictures.
    bool onRight;
    // The place to tap, set by hand and not worked out from `draw`. Whoever moves the drawing must
    // move these too, or the spot will no longer lie over what is seen.
    float x, y, radius;  // picture pixels
    std::function<void(Painter&)> draw;
};

constexpr int kPicW = 360, kPicH = 270;

// Both sides of a level start from this same picture, so nothing painted here is ever a
// difference. Some changes are placed to fit it, so moving a part here can mean moving a change in
// LevelChanges.
void DrawLevelBase(Painter& pt, int level) {
    switch (level) {
        case 0:  // a park
            pt.FillRect(0, 0, kPicW, kPicH, p::Sky);
            pt.FillRect(0, 0, kPicW, 90, p::Grass);
            pt.FillRect(60, 90, 80, 170, p::Brown);
            pt.FillCircle(70, 180, 45, p::DarkGrass);
            pt.FillRect(200, 90, 320, 170, p::Cream);
            pt.FillPolygon({{190, 170}, {260, 220}, {330, 170}}, p::Red);
            pt.FillRect(210, 130, 240, 155, p::Blue);
            break;
        case 1:  // the sea
            pt.FillRect(0, 0, kPicW, kPicH, p::Sky);
            pt.FillRect(0, 0, kPicW, 120, p::Blue);
            pt.FillRect(0, 0, kPicW, 30, p::Yellow);
            pt.FillPolygon({{120, 120}, {260, 120}, {235, 90}, {145, 90}}, p::Brown);
            pt.FillRect(185, 120, 192, 220, p::Ink);
            pt.FillEllipse(60, 60, 24, 12, p::Orange);
            break;
        default:  // a night street
            pt.FillRect(0, 0, kPicW, kPicH, p::FromBytes(30, 40, 90));
            pt.FillRect(0, 0, kPicW, 60, p::Road);
            pt.FillRect(40, 60, 150, 180, p::Brown);
            pt.FillRect(200, 60, 320, 200, p::Purple);
            pt.FillRect(60, 120, 90, 150, p::Yellow);
            pt.FillRect(230, 140, 260, 170, p::Yellow);
            pt.FillCircle(300, 235, 20, p::Cream);
            break;
    }
}

// The lists are built at the first call and kept, so the returned reference stays valid for
// callers to loop over. The level is used as an index as it stands and must be from 0 to
// kDifferenceLevelCount - 1; both callers wrap it first. The levels have three, four and five
// changes.
const std::vector<Change>& LevelChanges(int level) {
    static const std::array<std::vector<Change>, kDifferenceLevelCount> changes{{
        {
            {true, 300, 235, 28, [](Painter& pt) { pt.FillCircle(300, 235, 22, p::Yellow); }},
            {false, 150, 45, 22, [](Painter& pt) { pt.FillCircle(150, 45, 14, p::Pink); }},
            {true, 225, 142, 22, [](Painter& pt) { pt.FillRect(210, 130, 240, 155, p::Orange); }},
        },
        {
            {true, 80, 225, 36, [](Painter& pt) { pt.FillEllipse(80, 225, 40, 16, p::White); }},
            {true, 215, 170, 34,
             [](Painter& pt) {
                 pt.FillPolygon({{195, 130}, {195, 215}, {255, 135}}, p::Red);
             }},
            {false, 300, 60, 26, [](Painter& pt) { pt.FillEllipse(300, 60, 22, 11, p::Green); }},
            {false, 60, 15, 20, [](Painter& pt) { pt.FillCircle(60, 15, 12, p::Pink); }},
        },
        {
            {true, 120, 230, 24, [](Painter& pt) { pt.FillCircle(120, 230, 10, p::Yellow); }},
            {false, 110, 135, 24, [](Painter& pt) { pt.FillRect(100, 120, 130, 150, p::Yellow); }},
            {true, 245, 100, 26, [](Painter& pt) { pt.FillRect(235, 60, 260, 110, p::Wood); }},
            {false, 40, 240, 22, [](Painter& pt) { pt.FillCircle(40, 240, 8, p::White); }},
            {true, 330, 30, 22, [](Painter& pt) { pt.FillCircle(330, 30, 14, p::Red); }},
        },
    }};
    return changes[level];
}

}  // namespace

std::shared_ptr<engine::Sprite> Classroom() {
    return Drawn("classroom", 480, 270, [](Painter& pt) {
        // A calm wall and floor, so that the board, the children and the teacher stand out from them.
        WallAndFloor(pt, kFloorTop, kWall, kFloor);
        pt.FillRoundedRect(150, 150, 330, 250, 6, kBoardFrame);
        pt.FillRect(158, 158, 322, 242, p::Board);
        // The two windows mirror each other about the middle of the picture: 20 to 110 on the
        // left, 370 to 460 on the right, with 240 halfway between. The board is centred on the
        // same line.
        for (const float x : {20.0f, 370.0f}) {
            pt.FillRect(x, 140, x + 90, 240, kWindowFrame);
            pt.FillRect(x + 4, 144, x + 86, 236, kWindowSky);
            pt.Line(x + 45, 144, x + 45, 236, 4, kWindowFrame);
        }
    });
}

std::shared_ptr<engine::Sprite> Chalk() {
    return Drawn("chalk", 260, 80, [](Painter& pt) {
        pt.Line(10, 60, 140, 60, 6, p::White);
        pt.Line(10, 20, 240, 20, 6, p::White);
        pt.Ring(200, 58, 14, 5, p::White);
    });
}

std::shared_ptr<engine::Sprite> Sponge() {
    return Drawn("sponge", 150, 80, [](Painter& pt) {
        // The outline is a dark shape of the full size, with the yellow laid 5 pixels inside it.
        // The green then covers the yellow from 52 up, within the same edges.
        pt.FillRoundedRect(0, 0, 150, 80, 14, p::Outline);
        pt.FillRoundedRect(5, 5, 145, 75, 10, p::Yellow);
        pt.FillRoundedRect(5, 52, 145, 75, 9, p::Green);
        for (auto [x, y] : std::array<std::pair<float, float>, 5>{{{25, 18}, {60, 32}, {95, 16}, {125, 34}, {45, 12}}})
            pt.FillCircle(x, y, 6, p::Orange);
    });
}

std::shared_ptr<engine::Sprite> Teacher() {
    const engine::Vector2 size = kTeacherSize * kPeopleDetail;
    return Drawn("teacher", static_cast<int>(size.x), static_cast<int>(size.y), [size](Painter& pt) {
        const float feet = kFeet * kPeopleDetail;
        SoftShadow(pt, size.x / 2, feet, size.x * 0.3f, feet * 0.8f);
        // The scale is the picture's width over the character's own, so the teacher fills the
        // width whatever kTeacherSize and kPeopleDetail are. The shadow has to be painted before,
        // to lie behind the feet.
        DrawCharacter(pt, kTeacherLook, Framing::Standing, 0, feet, size.x / kCharacterWidth);
    });
}

std::shared_ptr<engine::Sprite> Child(int which) {
    constexpr int kCount = static_cast<int>(kChildLooks.size());
    // Wraps any index into the four looks, negative ones too. In C++ -1 % 4 is -1, so the count is
    // added and the remainder taken again: -1 gives 3, and 5 gives 1.
    const int i = ((which % kCount) + kCount) % kCount;
    const engine::Vector2 size = kChildSize * kPeopleDetail;
    return Drawn("child" + std::to_string(i), static_cast<int>(size.x), static_cast<int>(size.y), [i](Painter& pt) {
        // Laid out in canvas units of the child's 200 x 360.
        const auto u = [](float v) { return v * kPeopleDetail; };
        const float w = kChildSize.x;
        // Seated: the bust is drawn on a picture whose foot is the desk's top, so that what its frame holds
        // below that falls outside it, and laid in above the desk.
        const int seat = static_cast<int>(u(kDeskTop - 20));
        Painter bust(pt.width(), pt.height() - seat);
        DrawCharacter(bust, kChildLooks[i], Framing::Bust, 0, 0, u(w) / kCharacterWidth);
        // Moves each row of the bust up by `seat` rows. The rows fit because both pictures have
        // the same width, and none runs over the top because the bust is `seat` rows shorter.
        // Copying replaces what was there, so the shadow and desk must come after it.
        for (int y = 0; y < bust.height(); ++y) std::ranges::copy(bust.Row(y), pt.Row(y + seat).begin());
        SoftShadow(pt, u(w / 2), u(kFeet), u(w * 0.48f), u(kFeet * 0.8f));
        // The desk in front of the child, with the test on it.
        for (const float x : {14.0f, w - 30})
            OutlinedRoundedRect(pt, u(x), u(kFeet), u(x + 16), u(kDeskTop - 16), u(4), kDeskLegs, u(3));
        // Covers 130 to 150 units, or rows 65 to 75, and so hides the straight edge where the bust
        // is cut off.
        OutlinedRoundedRect(pt, u(4), u(kDeskTop - 20), u(w - 4), u(kDeskTop), u(6), kDesk, u(4));
        // The sheet is narrower at its far edge, 68 units against 84, so that it seems to lie flat
        // on the desk.
        OutlinedPolygon(pt,
                        {{u(58), u(kDeskTop - 2)},
                         {u(142), u(kDeskTop - 2)},
                         {u(134), u(kDeskTop + 10)},
                         {u(66), u(kDeskTop + 10)}},
                        p::White, u(2));
    });
}

namespace {

// A blue question mark, its hook's centre at (cx, cy), `scale` times 18 pixels round: a hook open at its lower
// left, with a round end, a stem and a dot under it.
void QuestionMark(Painter& pt, float cx, float cy, float scale) {
    // The radius runs to the middle of the stroke, so half the thickness lies on either side. At
    // scale 1 the ring reaches from 14.5 to 21.5 pixels.
    const float radius = 18 * scale, thickness = 7 * scale;
    const float outer = radius + thickness / 2, inner = radius - thickness / 2;
    constexpr float kOpenFrom = 195, kOpenTo = 285;  // degrees, counterclockwise from the right
    pt.FillShape(
        cx - outer, cy - outer, cx + outer, cy + outer,
        [=](float x, float y) {
            // Decides for a point whether it belongs to the hook: it must lie within the ring and
            // outside the gap from 195 to 285 degrees.
            const float distance = std::hypot(x - cx, y - cy);
            if (distance < inner || distance > outer) return false;
            float degrees = std::atan2(y - cy, x - cx) * 180 / std::numbers::pi_v<float>;
            // atan2 gives angles from -180 to 180, in which the gap would be -165 to -75. Adding a
            // full turn to the negative ones lets them be compared with kOpenFrom and kOpenTo.
            if (degrees < 0) degrees += 360;
            return degrees < kOpenFrom || degrees > kOpenTo;
        },
        p::Blue);
    // The round end sits on the middle of the stroke where the gap begins, with half the thickness
    // as its radius, so it continues the ring without a step.
    const float end = kOpenFrom * std::numbers::pi_v<float> / 180;
    pt.FillCircle(cx + radius * std::cos(end), cy + radius * std::sin(end), thickness / 2, p::Blue);
    pt.FillRect(cx + 7 * scale, cy - 35 * scale, cx + 18 * scale, cy - 13 * scale, p::Blue);
    pt.FillCircle(cx + 13 * scale, cy - 45 * scale, 6 * scale, p::Blue);
}

}  // namespace

std::shared_ptr<engine::Sprite> SpeechCloud() {
    return Drawn("cloud", 160, 120, [](Painter& pt) {
        // Puffs grown by the outline's width in dark, then white over them.
        for (const float grow : {4.0f, 0.0f}) {
            // All the dark puffs are laid before the first white one, so the white hides the
            // outlines where puffs overlap and one cloud is left. The radii include the outline:
            // the large ellipse is 70 by 45 in dark and 66 by 41 in white. The top puff thus just
            // reaches the picture's edge, 95 + 25 = 120.
            const Color fill = grow > 0 ? p::Outline : p::White;
            pt.FillCircle(20, 10, 10 + grow - 4, fill);
            pt.FillEllipse(85, 65, 70 + grow - 4, 45 + grow - 4, fill);
            pt.FillCircle(60, 95, 25 + grow - 4, fill);
            pt.FillCircle(110, 90, 22 + grow - 4, fill);
        }
        QuestionMark(pt, 85, 75, 1);
    });
}

std::shared_ptr<engine::Sprite> TeacherBubble() {
    return SpeechBubble(
        "schooltest/bubble", static_cast<int>(kBubbleSize.x * kBubbleDetail),
        static_cast<int>(kBubbleSize.y * kBubbleDetail), [](Painter& pt, float x0, float y0, float x1, float y1) {
            // Above the words: a finger taps the child who has a cloud.
            const PictureBox b(x0, y0 + (y1 - y0) * kBubbleWords, x1, y1, 190);
            OutlinedRoundedRect(pt, b.X(40), b.Y(0), b.X(90), b.Y(34), b.S(10), kChildLooks[0].top, b.S(3));
            OutlinedCircle(pt, b.X(65), b.Y(50), b.S(17), kChildLooks[0].skin, b.S(3));
            pt.FillEllipse(b.X(65), b.Y(62), b.S(17), b.S(8), kChildLooks[0].hair);
            for (const float x : {59.0f, 71.0f}) pt.FillCircle(b.X(x), b.Y(50), b.S(2.5f), p::Ink);
            OutlinedCircle(pt, b.X(92), b.Y(70), b.S(4), p::White, b.S(2));
            OutlinedCircle(pt, b.X(112), b.Y(84), b.S(15), p::White, b.S(3));
            OutlinedCircle(pt, b.X(128), b.Y(84), b.S(13), p::White, b.S(3));
            // Joins the two puffs by covering the outlines where they cross, so it must follow
            // both circles and come before the blue ring.
            pt.FillEllipse(b.X(120), b.Y(84), b.S(20), b.S(10), p::White);
            pt.Ring(b.X(120), b.Y(86), b.S(5), b.S(2.5f), p::Blue);
            // The hand, its finger on the child's chest, and the taps it makes.
            OutlinedRoundedRect(pt, b.X(138), b.Y(2), b.X(178), b.Y(34), b.S(10), skin::Peach, b.S(3));
            OutlinedRoundedRect(pt, b.X(96), b.Y(20), b.X(146), b.Y(32), b.S(6), skin::Peach, b.S(3));
            pt.FillRect(b.X(170), b.Y(2), b.X(190), b.Y(34), p::Blue);
            // Each stroke starts at 40 percent of its offset from (100, 38), which leaves a gap
            // near the fingertip. The first one runs from (96.8, 42.8) to (92, 50).
            for (const auto& [dx, dy] : {std::pair{-8.0f, 12.0f}, {2.0f, 14.0f}, {12.0f, 11.0f}})
                pt.Line(b.X(100 + dx * 0.4f), b.Y(38 + dy * 0.4f), b.X(100 + dx), b.Y(38 + dy), b.S(3), p::Orange);
        });
}

std::shared_ptr<engine::Sprite> BookPage() {
    return Drawn("book", 192, 108, [](Painter& pt) {
        pt.FillRoundedRect(0, 0, 192, 108, 8, p::Brown);
        // The pages end at 95 and begin again at 97, so two pixels of the brown cover show between
        // them as the fold.
        pt.FillRoundedRect(6, 5, 95, 103, 4, p::White);
        pt.FillRoundedRect(97, 5, 186, 103, 4, p::White);
    });
}

std::shared_ptr<engine::Sprite> ButtonFace() {
    return Drawn("button", 96, 96, [](Painter& pt) {
        pt.FillRoundedRect(0, 0, 96, 90, 22, p::Shadow);
        OutlinedRoundedRect(pt, 5, 11, 91, 91, 18, p::White, 4);
    });
}

std::shared_ptr<engine::Sprite> HomeIcon() {
    return Drawn("home", 96, 96, [](Painter& pt) {
        pt.FillPolygon({{12, 50}, {48, 84}, {84, 50}}, p::Red);
        // The walls reach 2 pixels above the foot of the roof, 52 against 50, so no gap opens
        // between them.
        pt.FillRect(24, 16, 72, 52, p::Blue);
        pt.FillRect(41, 16, 55, 38, p::White);
        OutlineEdges(pt, 3);
    });
}

std::shared_ptr<engine::Sprite> HelpIcon() {
    // At scale 1.2 the mark reaches from 66 - 51 * 1.2 = 4.8 up to 66 + 21.5 * 1.2 = 91.8, which
    // just fits the 96 pixels.
    return Drawn("help", 96, 96, [](Painter& pt) { QuestionMark(pt, 46, 66, 1.2f); });
}

std::shared_ptr<engine::Sprite> HandPointer() {
    return Drawn("hand", 100, 120, [](Painter& pt) {
        pt.FillRoundedRect(25, 0, 85, 60, 18, kSkin);
        // The finger starts 20 pixels inside the palm, so its rounded lower end vanishes in the
        // same colour. The blue cuff comes last and squares off the palm's foot.
        pt.FillRoundedRect(42, 40, 60, 118, 9, kSkin);
        pt.FillRect(25, 0, 85, 14, p::Blue);
    });
}

// The index goes into the key as it is, without wrapping, and DrawPuzzle draws the tree for
// whatever it has no case for.
std::shared_ptr<engine::Sprite> PuzzlePicture(int which) {
    return Drawn("puzzle" + std::to_string(which), 300, 300, [which](Painter& pt) {
        DrawPuzzle(pt, which);
        // Every part is framed in dark, so that a piece stands out wherever it is laid.
        constexpr float kHalfWidth = 3;
        for (int k = 0; k <= 3; ++k) {
            // The lines lie on the cuts at 0, 100, 200 and 300 and are clipped to the picture: 0
            // to 3, 97 to 103, 197 to 203 and 297 to 300. A cut through the middle of a line
            // leaves 3 pixels to each neighbour, so every part has the same border on all four
            // sides.
            const float from = std::max(0.0f, k * 100 - kHalfWidth), to = std::min(300.0f, k * 100 + kHalfWidth);
            pt.FillRect(from, 0, to, 300, p::Outline);
            pt.FillRect(0, from, 300, to, p::Outline);
        }
    });
}

// Returns the nine parts row by row from the top left, so a part's place in the list is row * 3 +
// column, the number in its key. The parts are windows on the whole picture's texture, and nothing
// is painted again.
std::vector<std::shared_ptr<engine::Sprite>> PuzzleParts(int which) {
    const std::shared_ptr<engine::Sprite> whole = PuzzlePicture(which);
    std::vector<std::shared_ptr<engine::Sprite>> parts;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            // Texture rows count from the bottom; slot rows from the top.
            const engine::Rect rect{column * 100.0f, (2 - row) * 100.0f, 100, 100};
            parts.push_back(
                Cached("schooltest/puzzle" + std::to_string(which) + "-part" + std::to_string(row * 3 + column),
                       [&] { return engine::Sprite::Create(whole->texture(), rect); }));
        }
    return parts;
}

std::shared_ptr<engine::Sprite> PuzzleSlotFrame() {
    // A slot has the size of one puzzle part and the same 3 pixel border.
    return Drawn("slot", 100, 100, [](Painter& pt) {
        pt.FillRect(0, 0, 100, 100, p::Shadow);
        pt.FillRect(3, 3, 97, 97, {1, 1, 1, 0.15f});
    });
}

// The one source of colour for both halves of a pair: Fruit and ColourShape wrap their index in
// the same way, so equal indices match. Apple and circle are red, banana and star yellow, pear and
// square green, grapes and triangle purple.
Color PairColour(int index) {
    static constexpr std::array<Color, kColourPairCount> kColours{p::Red, p::Yellow, p::Green, p::Purple};
    return kColours[((index % kColourPairCount) + kColourPairCount) % kColourPairCount];
}

std::shared_ptr<engine::Sprite> Fruit(int index) {
    const int i = ((index % kColourPairCount) + kColourPairCount) % kColourPairCount;
    return Drawn("fruit" + std::to_string(i), 120, 120, [i](Painter& pt) {
        const Color c = PairColour(i);
        // Each fruit is drawn twice: grown by the outline's width in dark, then in its colour.
        for (const float grow : {kOutlineWidth, 0.0f}) {
            const Color fill = grow > 0 ? p::Outline : c;
            switch (i) {
                case 0:  // apple
                    pt.FillCircle(60, 52, 42 + grow, fill);
                    break;
                case 1:  // banana
                    Banana(pt, grow, fill);
                    break;
                case 2:  // pear
                    pt.FillCircle(60, 42, 36 + grow, fill);
                    pt.FillCircle(60, 80, 22 + grow, fill);
                    break;
                default:  // grapes
                    // Rows of four, three, two and one grapes from the top down. Each row starts 9
                    // pixels further right, half the spacing of 18, so all are centred on x = 60;
                    // the last grape is at (33 + 27, 92 - 60) = (60, 32).
                    for (int row = 0; row < 4; ++row)
                        for (int k = 0; k <= 3 - row; ++k)
                            pt.FillCircle(33 + k * 18 + row * 9, 92 - row * 20, 12 + grow, fill);
                    break;
            }
        }
        // Stems and the leaf are painted once, after both passes, and so have no dark outline.
        switch (i) {
            case 0:
                pt.Line(60, 90, 66, 112, 6, p::Brown);
                pt.FillEllipse(80, 104, 14, 7, p::Green);
                break;
            case 1: break;
            case 2: pt.Line(60, 100, 62, 116, 5, p::Brown); break;
            default: pt.Line(60, 104, 60, 118, 5, p::Brown); break;
        }
    });
}

std::shared_ptr<engine::Sprite> ColourShape(int index) {
    const int i = ((index % kColourPairCount) + kColourPairCount) % kColourPairCount;
    return Drawn("shape" + std::to_string(i), 120, 120, [i](Painter& pt) {
        const Color c = PairColour(i);
        switch (i) {
            case 0: OutlinedCircle(pt, 60, 60, 48, c); break;
            case 1:
                // The star's ten corners go clockwise from the top, tips and notches in turn. They
                // must stay in order round the edge, or the sides would cross.
                OutlinedPolygon(pt,
                                {{60, 112},
                                 {74, 76},
                                 {112, 76},
                                 {82, 52},
                                 {94, 12},
                                 {60, 36},
                                 {26, 12},
                                 {38, 52},
                                 {8, 76},
                                 {46, 76}},
                                c);
                break;
            case 2: OutlinedRoundedRect(pt, 14, 14, 106, 106, 10, c); break;
            default: OutlinedPolygon(pt, {{60, 110}, {110, 14}, {10, 14}}, c); break;
        }
    });
}

std::shared_ptr<engine::Sprite> DifferencePicture(int level, bool right) {
    const int l = ((level % kDifferenceLevelCount) + kDifferenceLevelCount) % kDifferenceLevelCount;
    return Drawn("difference" + std::to_string(l) + (right ? "R" : "L"), kPicW, kPicH, [l, right](Painter& pt) {
        DrawLevelBase(pt, l);
        for (const Change& change : LevelChanges(l))
            if (change.onRight == right) change.draw(pt);
        // A dark frame round the picture to tap.
        constexpr float kFrame = 4;
        pt.FillRect(0, 0, kPicW, kFrame, p::Outline);
        pt.FillRect(0, kPicH - kFrame, kPicW, kPicH, p::Outline);
        pt.FillRect(0, 0, kFrame, kPicH, p::Outline);
        pt.FillRect(kPicW - kFrame, 0, kPicW, kPicH, p::Outline);
    });
}

// Gives each spot relative to the middle of the picture, in the units of kDifferencePictureSize,
// and for both sides alike in the order of LevelChanges. The scale is taken from the width alone,
// so heights agree only while that size keeps the 4 to 3 shape of 360 by 270.
std::vector<DifferenceSpot> DifferenceSpots(int level) {
    const int l = ((level % kDifferenceLevelCount) + kDifferenceLevelCount) % kDifferenceLevelCount;
    const float scale = kDifferencePictureSize.x / kPicW;
    std::vector<DifferenceSpot> spots;
    for (const Change& change : LevelChanges(l)) {
        // The sun of level 0 at (300, 235) becomes (300 - 180, 235 - 135) = (120, 100) times the
        // scale, and its radius of 28 a square with sides of 56 times the scale.
        const engine::Vector2 centre{(change.x - kPicW / 2.0f) * scale, (change.y - kPicH / 2.0f) * scale};
        const float side = 2 * change.radius * scale;
        spots.push_back({change.onRight, centre, {side, side}});
    }
    return spots;
}

std::shared_ptr<engine::Sprite> SelectorCircle() {
    return Drawn("circle", 100, 100, [](Painter& pt) { pt.Ring(50, 50, 44, 9, p::Red); });
}

}  // namespace scenes::art::schooltest
