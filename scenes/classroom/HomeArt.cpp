/*
 * Paints the room and child cards of the carousels in code, at a fraction of their size on screen.
 * Each public function first makes a cache key from its arguments and hands it over with a drawing
 * routine; the routine lays flat shapes over one another, back to front, on a painter whose origin
 * is at the bottom left. The finished texture becomes a sprite together with its scale, so that
 * layout code can go on counting in reference pixels. Whatever changes a picture therefore has to
 * be in its key.
 */
#include "scenes/classroom/HomeArt.h"

#include <string>

#include "engine/platform/Format.h"
#include "engine/render/Sprite.h"
#include "engine/render/software/BitmapFont.h"
#include "scenes/kit/art/Painter.h"
#include "scenes/kit/art/Palette.h"
#include "scenes/kit/art/SpriteCache.h"

namespace scenes::art::classroom_home {

namespace {

using engine::Color;
namespace p = ::scenes::art::palette;

// Half the reference size: 260 by 200 pixels stand for 520 by 400. The coordinates below are all
// in these smaller pixels.
constexpr int kWidth = 260;
constexpr int kHeight = 200;
constexpr float kRim = 3;

// The built-in font's glyphs, one square of `dot` pixels per glyph pixel, from (x, y) at the bottom left.
void Write(Painter& d, const std::string& text, float x, float y, float dot, Color color) {
    const engine::BitmapFont& font = engine::BitmapFont::Default();
    for (char c : text) {
        // Glyph rows count from the top while the painter's y grows upwards, so row 0 takes the
        // highest squares.
        for (int row = 0; row < engine::BitmapFont::kGlyphHeight; ++row)
            for (int column = 0; column < engine::BitmapFont::kGlyphWidth; ++column)
                if (font.GlyphPixel(c, column, row)) {
                    const float left = x + column * dot;
                    const float top = y + (engine::BitmapFont::kGlyphHeight - row) * dot;
                    d.FillRect(left, top - dot, left + dot, top, color);
                }
        // x is the function's own copy, so moving it on to the next cell leaves the caller's value
        // alone.
        x += engine::BitmapFont::kCellWidth * dot;
    }
}

// What a room offers in its decorating phase, drawn on its board: a brush (1), a grid (2), books (3),
// wires (4), a colouring page (5) and a washing machine (6).
void Emblem(Painter& d, int room) {
    // The shapes have to stay within the board's surface, x 90 to 162 and y 106 to 170. The
    // brush's tip, for one, reaches 159 and 169.
    switch (room) {
        case 1:
            d.Line(96, 120, 150, 160, 8, p::Wood);
            d.FillCircle(150, 160, 9, p::Red);
            break;
        case 2:
            // Four bars each way at a pitch of 16 enclose three by three cells; the last upright
            // covers x 146 to 148.
            for (int i = 0; i < 4; ++i) {
                d.FillRect(98 + i * 16, 114, 100 + i * 16, 162, p::White);
                d.FillRect(98, 114 + i * 16, 148, 116 + i * 16, p::White);
            }
            d.FillCircle(122, 138, 6, p::Yellow);
            break;
        case 3:
            d.FillRect(100, 116, 116, 160, p::Red);
            d.FillRect(120, 116, 134, 154, p::Blue);
            d.FillRect(138, 116, 152, 158, p::Yellow);
            break;
        case 4:
            d.Line(96, 150, 156, 126, 5, p::Red);
            d.Line(96, 126, 156, 150, 5, p::Yellow);
            d.Line(96, 138, 156, 138, 5, p::Blue);
            break;
        case 5:
            d.FillRect(104, 114, 148, 162, p::White);
            d.Ring(126, 138, 14, 3, p::Ink);
            d.FillCircle(126, 138, 8, p::Pink);
            break;
        default:
            d.FillRoundedRect(104, 112, 148, 164, 6, p::White);
            d.Ring(126, 134, 14, 4, p::Grey);
            d.FillCircle(126, 134, 9, p::Sky);
            break;
    }
}

}  // namespace

std::shared_ptr<engine::Sprite> RoomPicture(int room) {
    const std::string key = engine::Concat("ClassroomRoomPicture", room);
    return ::scenes::art::Cached(key, [&] {
        const Color walls[] = {p::Cream, p::Yellow, p::Grass, p::Orange, p::Pink, p::Grey};
        // Room 1 takes index 0 and room 6 index 5. The added 6 keeps the index from going negative
        // for room 0, which gives 5.
        const Color wall = walls[(room - 1 + 6) % 6];
        Painter d(kWidth, kHeight);
        // The dark rim, and the room within it.
        d.FillRoundedRect(0, 0, kWidth, kHeight, 18, p::Outline);
        // The corner radius shrinks with the inset, 18 to 15, so the rim stays equally wide round
        // the corners.
        d.FillRoundedRect(kRim, kRim, kWidth - kRim, kHeight - kRim, 18 - kRim, wall);
        d.FillRoundedRect(kRim, kRim, kWidth - kRim, 70, 18 - kRim, p::Wood);
        // Squares off the floor's rounded upper corners, so that it meets the wall in a straight
        // line while its lower corners still follow the card.
        d.FillRect(kRim, 40, kWidth - kRim, 70, p::Wood);
        d.FillRect(kRim, 66, kWidth - kRim, 72, p::Brown);
        d.FillRoundedRect(84, 100, 168, 176, 6, p::Brown);
        d.FillRect(90, 106, 162, 170, p::Board);
        Emblem(d, room);
        d.FillRoundedRect(190, 116, 240, 170, 4, p::White);
        d.FillRect(194, 120, 236, 166, p::Sky);
        d.FillRect(20, 80, 70, 86, p::Wood);
        d.FillRect(20, 104, 70, 110, p::Wood);
        // The name on a band across the floor.
        d.FillRoundedRect(40, 10, 220, 60, 12, p::Ink);
        Write(d, engine::Concat("ROOM ", room), 58, 17, 4, p::White);
        // 260 / 520 gives 0.5 picture pixels to a reference pixel.
        return engine::Sprite::Create(d.ToTexture(key), {0, 0, kWidth, kHeight}, {0.5f, 0.5f}, kWidth / 520.0f);
    });
}

std::shared_ptr<engine::Sprite> ChildPanel(engine::Vector2 size, Color colour) {
    return ::scenes::art::Cached(
        engine::Concat("ClassroomChildPanel", size.x, "x", size.y, colour.r, colour.g, colour.b), [size, colour] {
            // A quarter of the reference resolution is plenty for a flat card.
            constexpr float kDetail = 0.25f;
            Painter d(static_cast<int>(size.x * kDetail), static_cast<int>(size.y * kDetail));
            const float w = static_cast<float>(d.width()), h = static_cast<float>(d.height());
            // Rim and corner shrink with the card: 900 by 620 is painted as 225 by 155, with a rim
            // of 2 and a corner of 20.
            const float rim = kChildPanelRim * kDetail, corner = 80 * kDetail;
            d.FillRoundedRect(0, 0, w, h, corner, p::Outline);
            d.FillRoundedRect(rim, rim, w - rim, h - rim, corner - rim, colour);
            return d.ToSprite("ClassroomChildPanel", kDetail);
        });
}

}  // namespace scenes::art::classroom_home
