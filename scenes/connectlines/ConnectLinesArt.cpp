/*
 * Paints the connect-lines scene's pictures in code and hands them out as sprites sized in world
 * units. The tiles, the disc, the floor and the panel are painted inside a lambda given to Cached,
 * and SpriteOf turns the canvas into a sprite; the teacher and her bubble go through the shared
 * character and speech bubble helpers instead. A key made of a name and the measures stands for
 * each picture, so a new parameter that changes a drawing has to enter its key too. Painter
 * coordinates are pixels, with y running upward.
 */
#include "scenes/connectlines/ConnectLinesArt.h"

#include <algorithm>

#include "engine/math/Color.h"
#include "engine/platform/Format.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "scenes/kit/art/Character.h"
#include "scenes/kit/art/Painter.h"
#include "scenes/kit/art/Palette.h"
#include "scenes/kit/art/SpeechBubble.h"
#include "scenes/kit/art/SpriteCache.h"

namespace scenes::art::connectlines {

namespace {

using engine::Color;

// A sprite of the whole picture that is `worldWidth` units wide, pivot as given.
std::shared_ptr<engine::Sprite> SpriteOf(const Painter& painter, const std::string& name, float worldWidth,
                                         engine::Vector2 pivot = {0.5f, 0.5f}) {
    auto texture = painter.ToTexture(name);
    const float w = static_cast<float>(painter.width());
    const float h = static_cast<float>(painter.height());
    // The last argument is pixels per unit: a canvas 48 pixels wide for a world width of 1.2 gives
    // 40. The world height then follows from the canvas's own proportions.
    auto sprite = engine::Sprite::Create(std::move(texture), {0, 0, w, h}, pivot, w / worldWidth);
    if (sprite) sprite->SetName(name);
    return sprite;
}

std::string Key(const char* name, float a, float b = 0) { return engine::Concat(name, "_", a, "_", b); }

}  // namespace

std::shared_ptr<engine::Sprite> CellTile(float size) {
    return Cached(Key("ConnectLinesCell", size), [size] {
        Painter p(48, 48);
        p.FillRoundedRect(1, 1, 47, 47, 7, {0.30f, 0.36f, 0.50f, 1});
        p.FillRoundedRect(3.5f, 3.5f, 44.5f, 44.5f, 5, {0.16f, 0.20f, 0.30f, 1});
        return SpriteOf(p, "ConnectLinesCell", size);
    });
}

std::shared_ptr<engine::Sprite> CellInset(float size) {
    return Cached(Key("ConnectLinesCellInset", size), [size] {
        Painter p(16, 16);
        // The square takes 6 of the 16 pixels, so a cell 1.2 units wide gets a mark of 0.45 units
        // in its middle.
        p.FillRoundedRect(5, 5, 11, 11, 1.5f, {1, 1, 1, 0.06f});
        return SpriteOf(p, "ConnectLinesCellInset", size);
    });
}

std::shared_ptr<engine::Sprite> NodeDisc(float diameter) {
    return Cached(Key("ConnectLinesNode", diameter), [diameter] {
        Painter p(48, 48);
        // Dark grey instead of black, so that a tint still colours the rim, as a deep shade of the
        // node's colour. The light disc drawn over it leaves 4 of the 24 pixels of radius as rim.
        p.FillCircle(24, 24, 24, {0.25f, 0.25f, 0.25f, 1});
        p.FillCircle(24, 24, 20, {0.88f, 0.88f, 0.88f, 1});
        // A small highlight makes the disc read as something to press.
        p.FillCircle(18, 30, 5.5f, Color::white());
        return SpriteOf(p, "ConnectLinesNode", diameter);
    });
}

std::shared_ptr<engine::Sprite> TeacherFigure(float height) {
    using Look = CharacterLook;
    constexpr int kPixels = 256;
    const Look look{skin::Tan,
                    {0.35f, 0.20f, 0.10f, 1},
                    Look::Hair::Curly,
                    {0.20f, 0.45f, 0.80f, 1},
                    {0.25f, 0.25f, 0.30f, 1},
                    Look::Legs::Skirt,
                    {0.25f, 0.25f, 0.30f, 1},
                    Look::Hat::None,
                    Color::white(),
                    Look::Pose::Pointing};
    return StandingCharacterSprite(Key("ConnectLinesTeacher", height), look, kPixels, kPixels / height, {0.5f, 0.0f});
}

std::shared_ptr<engine::Sprite> Floor(float width, float height) {
    return Cached(Key("ConnectLinesFloor", width, height), [width, height] {
        // A flat band: few pixels a unit show it as well as many.
        constexpr float kPixelsPerUnit = 80;
        constexpr Color kPlanks{0.55f, 0.42f, 0.32f, 1}, kSkirting{0.40f, 0.44f, 0.56f, 1};
        // Sizes are cut to whole pixels: 12 by 0.6 units become 960 by 48, and the line then lies
        // at 48 * 5 / 6 = 40.
        const int w = static_cast<int>(width * kPixelsPerUnit), h = static_cast<int>(height * kPixelsPerUnit);
        const float line = h * kFloorLineShare;
        Painter p(w, h);
        p.FillRect(0, 0, static_cast<float>(w), line, kPlanks);
        p.FillRect(0, line, static_cast<float>(w), static_cast<float>(h), kSkirting);
        // Drawn last, 3 pixels thick and centred on the joint, so that it covers the edges of both
        // bands.
        p.FillRect(0, line - 1.5f, static_cast<float>(w), line + 1.5f, palette::Outline);
        return SpriteOf(p, "ConnectLinesFloor", width, {0.5f, 0.0f});
    });
}

std::shared_ptr<engine::Sprite> TeacherBubble(float width) {
    // A little grid whose two pairs of dots are joined by lines of their colour.
    constexpr int kPixels = 320;
    // The height is multiplied before it is divided: 320 * 5 / 8 is 200 in whole numbers, while 5
    // / 8 alone would be 0.
    return SpeechBubble(
        Key("ConnectLinesBubble", width), kPixels, kPixels * 5 / 8,
        [](Painter& p, float x0, float y0, float x1, float y1) {
            constexpr Color kRed{0.92f, 0.25f, 0.25f, 1}, kBlue{0.25f, 0.5f, 0.95f, 1};
            const PictureBox b(x0, y0, x1, y1);
            p.FillRoundedRect(b.X(0), b.Y(0), b.X(100), b.Y(100), b.S(8), {0.16f, 0.20f, 0.30f, 1});
            // Cells 0, 1 and 2 lie at 18, 50 and 82 of the box's 100, which centres the three by
            // three grid.
            const auto at = [&](int cell) { return b.S(18 + 32 * static_cast<float>(cell)); };
            const auto dot = [&](int cx, int cy, Color c) { p.FillCircle(b.ox + at(cx), b.oy + at(cy), b.S(11), c); };
            p.Line(b.ox + at(0), b.oy + at(2), b.ox + at(0), b.oy + at(0), b.S(9), kRed);
            p.Line(b.ox + at(0), b.oy + at(0), b.ox + at(2), b.oy + at(0), b.S(9), kRed);
            p.Line(b.ox + at(1), b.oy + at(2), b.ox + at(2), b.oy + at(2), b.S(9), kBlue);
            // The dots come after the lines, so that they cover the lines' ends.
            dot(0, 2, kRed);
            dot(2, 0, kRed);
            dot(1, 2, kBlue);
            dot(2, 2, kBlue);
        },
        kPixels / width);
}

std::shared_ptr<engine::Sprite> RoundedPanel(engine::Vector2 size, float cornerRadius) {
    // Key has room for two numbers, so height and radius share the second: 820 high with a radius
    // of 60 gives 820060. Whole heights stay apart from each other as long as the radius is below
    // 1000.
    return Cached(Key("ConnectLinesPanel", size.x, size.y * 1000 + cornerRadius), [size, cornerRadius] {
        // Half the canvas resolution is plenty for a flat panel.
        const int width = std::max(4, static_cast<int>(size.x / 2));
        const int height = std::max(4, static_cast<int>(size.y / 2));
        Painter p(width, height);
        p.FillRoundedRect(0, 0, static_cast<float>(width), static_cast<float>(height), cornerRadius / 2,
                          Color::white());
        // A world width of 1 is enough here, as the user-interface rectangle that shows the panel
        // sets its size.
        return SpriteOf(p, "ConnectLinesPanel", 1);
    });
}

}  // namespace scenes::art::connectlines
