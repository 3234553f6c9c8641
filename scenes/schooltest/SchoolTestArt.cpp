#include "scenes/schooltest/SchoolTestArt.h"

#include <array>
#include <functional>
#include <string>

#include "engine/math/Rect.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "scenes/kit/art/Painter.h"
#include "scenes/kit/art/Palette.h"
#include "scenes/kit/art/SpriteCache.h"

namespace scenes::art::schooltest {

namespace {

namespace p = palette;
using engine::Color;

std::shared_ptr<engine::Sprite> Drawn(const std::string& key, int width, int height,
                                      const std::function<void(Painter&)>& draw) {
    return Cached("schooltest/" + key, [&] {
        Painter painter(width, height);
        draw(painter);
        return painter.ToSprite(key);
    });
}

void Face(Painter& pt, float cx, float cy, float r, Color skin, Color hair) {
    pt.FillCircle(cx, cy + r * 0.15f, r * 1.05f, hair);
    pt.FillCircle(cx, cy, r, skin);
    pt.FillCircle(cx - r * 0.35f, cy + r * 0.1f, r * 0.12f, p::Ink);
    pt.FillCircle(cx + r * 0.35f, cy + r * 0.1f, r * 0.12f, p::Ink);
    pt.Line(cx - r * 0.3f, cy - r * 0.35f, cx + r * 0.3f, cy - r * 0.35f, r * 0.1f, p::DarkRed);
}

constexpr Color kSkin = p::FromBytes(250, 210, 170);

// The puzzle pictures, 300 x 300 pixels each.
void DrawPuzzle(Painter& pt, int which) {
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
            for (int i = 0; i < 5; ++i)
                pt.FillCircle(230 + 22 * std::cos(i * 1.2566f), 150 + 22 * std::sin(i * 1.2566f), 14, p::Pink);
            pt.FillCircle(230, 150, 12, p::Yellow);
            break;
    }
}

// A spot where the two pictures of a level differ: what one side has that the other lacks.
struct Change {
    bool onRight;
    float x, y, radius;  // picture pixels
    std::function<void(Painter&)> draw;
};

constexpr int kPicW = 360, kPicH = 270;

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
        pt.FillRect(0, 0, 480, 270, p::Cream);
        pt.FillRect(0, 0, 480, 70, p::Wood);
        pt.FillRoundedRect(150, 150, 330, 250, 6, p::Brown);
        pt.FillRect(158, 158, 322, 242, p::Board);
        pt.FillRect(20, 140, 110, 240, p::Sky);
        pt.Line(65, 140, 65, 240, 4, p::White);
        pt.FillRect(370, 140, 460, 240, p::Sky);
        pt.Line(415, 140, 415, 240, 4, p::White);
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
        pt.FillRoundedRect(0, 0, 150, 80, 14, p::Yellow);
        pt.FillRoundedRect(0, 52, 150, 80, 12, p::Green);
        for (auto [x, y] : std::array<std::pair<float, float>, 5>{{{25, 18}, {60, 32}, {95, 16}, {125, 34}, {45, 10}}})
            pt.FillCircle(x, y, 6, p::Orange);
    });
}

std::shared_ptr<engine::Sprite> Teacher() {
    return Drawn("teacher", 160, 320, [](Painter& pt) {
        pt.FillRoundedRect(35, 0, 125, 200, 30, p::Purple);
        pt.FillRect(60, 0, 100, 40, p::Ink);
        Face(pt, 80, 245, 42, kSkin, p::Brown);
        pt.Line(120, 170, 155, 230, 14, kSkin);
    });
}

std::shared_ptr<engine::Sprite> Child(int which) {
    static constexpr std::array<Color, 4> kShirts{p::Red, p::Green, p::Blue, p::Orange};
    static constexpr std::array<Color, 4> kHair{p::Brown, p::Yellow, p::Ink, p::DarkRed};
    const int i = ((which % 4) + 4) % 4;
    return Drawn("child" + std::to_string(i), 200, 240, [i](Painter& pt) {
        pt.FillRoundedRect(55, 60, 145, 150, 20, kShirts[i]);
        Face(pt, 100, 180, 36, kSkin, kHair[i]);
        pt.FillRect(0, 40, 200, 75, p::Wood);
        pt.FillRect(15, 0, 35, 40, p::Brown);
        pt.FillRect(165, 0, 185, 40, p::Brown);
        pt.FillRect(70, 75, 130, 85, p::White);
    });
}

std::shared_ptr<engine::Sprite> SpeechCloud() {
    return Drawn("cloud", 160, 120, [](Painter& pt) {
        pt.FillCircle(20, 10, 10, p::White);
        pt.FillEllipse(85, 65, 70, 45, p::White);
        pt.FillCircle(60, 95, 25, p::White);
        pt.FillCircle(110, 90, 22, p::White);
        pt.Ring(85, 75, 18, 7, p::Blue);
        pt.FillRect(92, 40, 103, 62, p::Blue);
        pt.FillCircle(98, 30, 6, p::Blue);
    });
}

std::shared_ptr<engine::Sprite> BookPage() {
    return Drawn("book", 192, 108, [](Painter& pt) {
        pt.FillRoundedRect(0, 0, 192, 108, 8, p::Brown);
        pt.FillRoundedRect(6, 5, 95, 103, 4, p::White);
        pt.FillRoundedRect(97, 5, 186, 103, 4, p::White);
    });
}

std::shared_ptr<engine::Sprite> ButtonFace() {
    return Drawn("button", 96, 96, [](Painter& pt) {
        pt.FillRoundedRect(0, 0, 96, 96, 22, p::Shadow);
        pt.FillRoundedRect(3, 6, 93, 96, 20, p::White);
    });
}

std::shared_ptr<engine::Sprite> HandPointer() {
    return Drawn("hand", 100, 120, [](Painter& pt) {
        pt.FillRoundedRect(25, 0, 85, 60, 18, kSkin);
        pt.FillRoundedRect(42, 40, 60, 118, 9, kSkin);
        pt.FillRect(25, 0, 85, 14, p::Blue);
    });
}

std::shared_ptr<engine::Sprite> PuzzlePicture(int which) {
    return Drawn("puzzle" + std::to_string(which), 300, 300, [which](Painter& pt) { DrawPuzzle(pt, which); });
}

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
    return Drawn("slot", 100, 100, [](Painter& pt) {
        pt.FillRect(0, 0, 100, 100, p::Shadow);
        pt.FillRect(3, 3, 97, 97, {1, 1, 1, 0.15f});
    });
}

Color PairColour(int index) {
    static constexpr std::array<Color, kColourPairCount> kColours{p::Red, p::Yellow, p::Green, p::Purple};
    return kColours[((index % kColourPairCount) + kColourPairCount) % kColourPairCount];
}

std::shared_ptr<engine::Sprite> Fruit(int index) {
    const int i = ((index % kColourPairCount) + kColourPairCount) % kColourPairCount;
    return Drawn("fruit" + std::to_string(i), 120, 120, [i](Painter& pt) {
        const Color c = PairColour(i);
        switch (i) {
            case 0:  // apple
                pt.FillCircle(60, 52, 42, c);
                pt.Line(60, 90, 66, 112, 6, p::Brown);
                pt.FillEllipse(80, 104, 14, 7, p::Green);
                break;
            case 1:  // banana
                pt.FillShape(
                    10, 10, 110, 100,
                    [](float x, float y) {
                        const float dx = x - 60, dy = y - 110;
                        const float d = std::sqrt(dx * dx + dy * dy);
                        return d > 62 && d < 92 && y < 95;
                    },
                    c);
                break;
            case 2:  // pear
                pt.FillCircle(60, 42, 36, c);
                pt.FillCircle(60, 80, 22, c);
                pt.Line(60, 100, 62, 116, 5, p::Brown);
                break;
            default:  // grapes
                for (int row = 0; row < 4; ++row)
                    for (int k = 0; k <= 3 - row; ++k) pt.FillCircle(33 + k * 18 + row * 9, 92 - row * 20, 12, c);
                pt.Line(60, 104, 60, 118, 5, p::Brown);
                break;
        }
    });
}

std::shared_ptr<engine::Sprite> ColourShape(int index) {
    const int i = ((index % kColourPairCount) + kColourPairCount) % kColourPairCount;
    return Drawn("shape" + std::to_string(i), 120, 120, [i](Painter& pt) {
        const Color c = PairColour(i);
        switch (i) {
            case 0: pt.FillCircle(60, 60, 48, c); break;
            case 1:
                pt.FillPolygon({{60, 112},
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
            case 2: pt.FillRoundedRect(14, 14, 106, 106, 10, c); break;
            default: pt.FillPolygon({{60, 110}, {110, 14}, {10, 14}}, c); break;
        }
    });
}

std::shared_ptr<engine::Sprite> DifferencePicture(int level, bool right) {
    const int l = ((level % kDifferenceLevelCount) + kDifferenceLevelCount) % kDifferenceLevelCount;
    return Drawn("difference" + std::to_string(l) + (right ? "R" : "L"), kPicW, kPicH, [l, right](Painter& pt) {
        DrawLevelBase(pt, l);
        for (const Change& change : LevelChanges(l))
            if (change.onRight == right) change.draw(pt);
    });
}

std::vector<DifferenceSpot> DifferenceSpots(int level) {
    const int l = ((level % kDifferenceLevelCount) + kDifferenceLevelCount) % kDifferenceLevelCount;
    const float scale = kDifferencePictureSize.x / kPicW;
    std::vector<DifferenceSpot> spots;
    for (const Change& change : LevelChanges(l)) {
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
