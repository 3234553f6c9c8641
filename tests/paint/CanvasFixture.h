/*
 * Turns small character pictures into RGBA bytes and back, so that paint tests can state inputs
 * and results as rows. One palette serves both directions: writing finds a colour by its
 * character, reading finds a character by an exact colour match. The canvas builders set the size
 * along with the bytes and leave every other setting at its default.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "paint/PaintCanvas.h"

namespace paint::testing {

using engine::Color32;

inline const Color32 kWhite{255, 255, 255, 255};
inline const Color32 kBlack{0, 0, 0, 255};
inline const Color32 kRed{255, 0, 0, 255};
inline const Color32 kBlue{0, 0, 255, 255};
// Differs from kBlack only in alpha, which is what keeps '_' and '#' apart when a buffer is read
// back.
inline const Color32 kClear{0, 0, 0, 0};

// Tiny pictures are written as rows of characters, row 0 first in the buffer.
inline const std::map<char, Color32>& Palette() {
    // Each colour may appear once only. With a duplicate, reading back would give whichever
    // character comes last in key order.
    static const std::map<char, Color32> palette{
        {'.', kWhite},
        {'#', kBlack},
        {'R', kRed},
        {'B', kBlue},
        {'_', kClear},
        {'g', {100, 100, 100, 255}},  // dark: below the default threshold in r, g and b
        {'p', {200, 50, 50, 255}},    // light in red only
        {'h', {127, 255, 255, 255}},  // white minus 128 in red
        {'i', {126, 255, 255, 255}},  // white minus 129 in red
        {'y', {255, 255, 0, 255}},
    };
    return palette;
}

inline std::vector<uint8_t> BufferFromRows(const std::vector<std::string>& rows) {
    std::vector<uint8_t> bytes;
    for (const auto& row : rows)
        for (char ch : row) {
            // A character outside the palette throws std::out_of_range, so a typing slip in a
            // picture ends the test.
            const Color32 c = Palette().at(ch);
            bytes.insert(bytes.end(), {c.r, c.g, c.b, c.a});
        }
    return bytes;
}

inline std::vector<std::string> RowsFromBuffer(const std::vector<uint8_t>& bytes, int width, int height) {
    // A '?' that survives marks a colour outside the palette, such as a blended grey, and so fails
    // a comparison with palette rows. The buffer must hold width × height × 4 bytes.
    std::vector<std::string> rows(height, std::string(width, '?'));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const size_t i = (size_t(y) * width + x) * 4;
            const Color32 c{bytes[i], bytes[i + 1], bytes[i + 2], bytes[i + 3]};
            for (const auto& [ch, colour] : Palette())
                if (colour == c) rows[y][x] = ch;
        }
    return rows;
}

// The lock marks as rows: 'x' where the mark is 1, '.' where it is 0.
inline std::vector<std::string> LockRows(const PaintCanvas& canvas) {
    std::vector<std::string> rows(canvas.texHeight, std::string(canvas.texWidth, '?'));
    for (int y = 0; y < canvas.texHeight; ++y)
        for (int x = 0; x < canvas.texWidth; ++x) {
            // One mark per pixel, hence the pixel index and not the byte index. Marks other than 0
            // and 1 show as '?'.
            const uint8_t mark = canvas.lockMaskPixels[canvas.PixelIndex(x, y)];
            rows[y][x] = mark == 1 ? 'x' : (mark == 0 ? '.' : '?');
        }
    return rows;
}

inline PaintCanvas CanvasFromRows(const std::vector<std::string>& rows) {
    PaintCanvas canvas;
    canvas.texHeight = int(rows.size());
    // The first row sets the width, so all rows must be equally long or the bytes will not fit the
    // size. No rows give a 0 × 0 canvas.
    canvas.texWidth = rows.empty() ? 0 : int(rows[0].size());
    canvas.pixels = BufferFromRows(rows);
    return canvas;
}

inline PaintCanvas BlankCanvas(int width, int height, Color32 colour = kWhite) {
    PaintCanvas canvas;
    canvas.texWidth = width;
    canvas.texHeight = height;
    for (int i = 0; i < width * height; ++i)
        canvas.pixels.insert(canvas.pixels.end(), {colour.r, colour.g, colour.b, colour.a});
    return canvas;
}

inline std::vector<std::string> PictureRows(const PaintCanvas& canvas) {
    return RowsFromBuffer(canvas.pixels, canvas.texWidth, canvas.texHeight);
}

inline Color32 PixelAt(const PaintCanvas& canvas, int x, int y) {
    const size_t i = canvas.ByteIndex(x, y);
    return {canvas.pixels[i], canvas.pixels[i + 1], canvas.pixels[i + 2], canvas.pixels[i + 3]};
}

// Writes the bytes directly, past blending, masks and locks. The point must lie inside the canvas.
inline void SetPixelAt(PaintCanvas& canvas, int x, int y, Color32 c) {
    const size_t i = canvas.ByteIndex(x, y);
    canvas.pixels[i] = c.r;
    canvas.pixels[i + 1] = c.g;
    canvas.pixels[i + 2] = c.b;
    canvas.pixels[i + 3] = c.a;
}

// A brush or pattern image of one colour.
inline std::vector<uint8_t> SolidTexels(int width, int height, Color32 c) {
    std::vector<uint8_t> bytes;
    for (int i = 0; i < width * height; ++i) bytes.insert(bytes.end(), {c.r, c.g, c.b, c.a});
    return bytes;
}

}  // namespace paint::testing
