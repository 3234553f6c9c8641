/*
 * Paints in code the flat sprites and the one texture that the shape-grid and cable scenes use.
 * Each sprite goes through one helper, which gives its drawing function a fresh 128 by 128 painter
 * and files the result with the shared sprite cache under a prefixed key. Shapes, colours and the
 * cable texture sit in function-local statics built on first use, and the order of the first two
 * is the numbering that buttons and patterns rely on. Vertical coordinates grow upwards.
 */
#include "scenes/classroom/MiniGameArt.h"

#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "engine/math/Mathf.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "scenes/kit/art/Painter.h"
#include "scenes/kit/art/Palette.h"
#include "scenes/kit/art/SpriteCache.h"

namespace scenes::art::classroom_minigames {

namespace {

using engine::Color;
using engine::Vector2;
namespace p = ::scenes::art::palette;

constexpr int kSize = 128;

// The lambda given to Cached holds key and draw by reference, so it must not outlive this call.
// The key alone tells pictures apart: a drawing that varies needs a key per variant, as the two
// rings have. At 100 pixels per unit a picture is 1.28 units wide, at 160 it is 0.8.
std::shared_ptr<engine::Sprite> Drawn(const std::string& key, float pixelsPerUnit,
                                      const std::function<void(Painter&)>& draw) {
    return Cached("MiniGame/" + key, [&] {
        Painter painter(kSize, kSize);
        draw(painter);
        return painter.ToSprite(key, pixelsPerUnit);
    });
}

// Walks round the centre by half a point at a time, outer corner then inner, starting straight up.
// Five points give 10 corners, 36 degrees apart; the first corner of the grid's star is (64, 60 +
// 54) = (64, 114).
std::vector<Vector2> Star(float cx, float cy, float outer, float inner, int points) {
    std::vector<Vector2> corners;
    for (int i = 0; i < points * 2; ++i) {
        // Multiplying i by PI before dividing keeps the sum in floating point; i / points alone
        // would give just 0 or 1.
        const float angle = engine::Mathf::PI / 2 + i * engine::Mathf::PI / points;
        const float r = i % 2 == 0 ? outer : inner;
        corners.push_back({cx + r * std::cos(angle), cy + r * std::sin(angle)});
    }
    return corners;
}

// The shapes fill the picture's middle 100 pixels.
const std::function<void(Painter&)> kShapeDrawings[] = {
    [](Painter& d) { d.FillCircle(64, 64, 50, p::White); },
    [](Painter& d) { d.FillRoundedRect(16, 16, 112, 112, 10, p::White); },
    [](Painter& d) {
        d.FillPolygon({{14, 18}, {114, 18}, {64, 112}}, p::White);
    },
    [](Painter& d) { d.FillPolygon(Star(64, 60, 54, 22, 5), p::White); },
    [](Painter& d) {
        // Two lobes and a triangle pointing down. At y = 68 the lobes' outer edges lie at about x
        // = 15.9 and 112.1, so the triangle's upper corners meet them without a step.
        d.FillCircle(42, 78, 28, p::White);
        d.FillCircle(86, 78, 28, p::White);
        d.FillPolygon({{16, 68}, {112, 68}, {64, 12}}, p::White);
    },
    [](Painter& d) {
        d.FillPolygon({{64, 12}, {112, 64}, {64, 116}, {16, 64}}, p::White);
    },
};

}  // namespace

const std::vector<std::shared_ptr<engine::Sprite>>& Shapes() {
    static const std::vector<std::shared_ptr<engine::Sprite>> shapes = [] {
        std::vector<std::shared_ptr<engine::Sprite>> made;
        int index = 0;
        // The index grows before use, so the keys run from Shape1 and agree with the 1-based shape
        // numbers.
        for (const auto& draw : kShapeDrawings) made.push_back(Drawn("Shape" + std::to_string(++index), 100, draw));
        return made;
    }();
    return shapes;
}

const std::vector<Color>& ShapeColors() {
    static const std::vector<Color> colors = {p::Red, p::Orange, p::Yellow, p::Green, p::Blue, p::Purple};
    return colors;
}

std::shared_ptr<engine::Sprite> EmptyCell() {
    return Drawn("EmptyCell", 100, [](Painter& d) {
        d.FillRoundedRect(4, 4, 124, 124, 12, p::Outline);
        d.FillRoundedRect(12, 12, 116, 116, 8, p::FromBytes(248, 248, 252));
    });
}

std::shared_ptr<engine::Sprite> ChosenRing(bool round) {
    // A dark band over the margin round the button and the button's own outline, a white one along its middle.
    constexpr float kBand = kSize * (kChosenRingScale - 1) / 2 / kChosenRingScale + 3;
    // With a scale of 1.2 the margin is 128 * 0.2 / 2 / 1.2 = 10.67 pixels, so kBand is 13.67 and
    // kMiddle 7.33.
    constexpr float kMiddle = (1 + kBand) / 2;
    return Drawn(round ? "ChosenRingRound" : "ChosenRingSquare", 100, [round](Painter& d) {
        // Dark goes first, 12.67 wide, then white, 6.67 wide, on the same centre line, which
        // leaves 3 pixels of dark on either side.
        for (const auto& [width, colour] : {std::pair{kBand - 1, p::Outline}, std::pair{kBand - 7, p::White}}) {
            if (round) {
                d.Ring(kSize / 2.0f, kSize / 2.0f, kSize / 2.0f - kMiddle, width, colour);
                continue;
            }
            // Four strokes whose round ends meet at the corners and round them.
            constexpr float lo = kMiddle, hi = kSize - kMiddle;
            d.Line(lo, kMiddle, hi, kMiddle, width, colour);
            d.Line(lo, kSize - kMiddle, hi, kSize - kMiddle, width, colour);
            d.Line(kMiddle, lo, kMiddle, hi, width, colour);
            d.Line(kSize - kMiddle, lo, kSize - kMiddle, hi, width, colour);
        }
    });
}

std::shared_ptr<engine::Sprite> Plug() {
    return Drawn("Plug", 160, [](Painter& d) {
        d.FillRoundedRect(8, 34, 84, 94, 12, p::Ink);
        // The prongs have the same heights and scale as the socket's slots (48 to 56 and 72 to
        // 80), so they line up when both pictures are level.
        d.FillRect(84, 48, 120, 56, p::Grey);
        d.FillRect(84, 72, 120, 80, p::Grey);
    });
}

std::shared_ptr<engine::Sprite> Socket() {
    return Drawn("Socket", 160, [](Painter& d) {
        d.FillRoundedRect(8, 20, 120, 108, 16, p::FromBytes(240, 240, 245));
        d.FillRoundedRect(16, 28, 112, 100, 12, p::Grey);
        d.FillRect(30, 48, 60, 56, p::Ink);
        d.FillRect(30, 72, 60, 80, p::Ink);
    });
}

std::shared_ptr<engine::Sprite> Cap() {
    return Drawn("Cap", 200, [](Painter& d) {
        d.FillRoundedRect(46, 14, 82, 114, 10, p::Ink);
        d.FillRect(52, 30, 76, 36, p::FromBytes(90, 90, 110));
        d.FillRect(52, 92, 76, 98, p::FromBytes(90, 90, 110));
    });
}

std::shared_ptr<engine::Sprite> Hand() {
    return Drawn("Hand", 160, [](Painter& d) {
        d.FillRoundedRect(40, 8, 100, 70, 20, p::Pink);
        d.FillRoundedRect(52, 60, 72, 122, 10, p::Pink);
        d.Ring(62, 40, 40, 4, p::Ink);
    });
}

std::shared_ptr<engine::Texture2D> CableBands() {
    static const std::shared_ptr<engine::Texture2D> texture = [] {
        Painter painter(4, 4);
        const Color bands[] = {p::Green, p::Blue, p::Yellow, p::Red};
        for (int row = 0; row < 4; ++row) painter.FillRect(0, static_cast<float>(row), 4, row + 1.0f, bands[row]);
        auto made = painter.ToTexture("CableBands");
        // Point filtering keeps neighbouring bands from blending, as each is a single pixel high.
        made->SetFilterMode(engine::FilterMode::Point);
        return made;
    }();
    return texture;
}

}  // namespace scenes::art::classroom_minigames
