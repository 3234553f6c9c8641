/*
 * Holds a fixed 5-pixel-wide font for printable ASCII as strings, and lays out text with it. The
 * constructor unpacks the strings into bit rows in rows_ and then paints those into a texture
 * atlas, with GlyphUV deciding each glyph's place both there and for later lookups. Layout cleans
 * and splits text into lines; Measure and Arrange both build on it and use the same width and
 * height formulas, so measured and placed text agree.
 */
#include "engine/render/software/BitmapFont.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// 16 columns by 6 rows make 96 cells for 95 glyphs. '~' is glyph 94, in column 14 of the last row,
// and the cell after it stays empty.
constexpr int kColumns = 16;
constexpr int kCellRows = 6;

// Glyphs for ' ' to '~', rows from the top separated by '/'; rows 8 and 9 (below the baseline) may be
// left out.
constexpr const char* kGlyphs[95] = {
    ".....",                                                  // ' '
    "..#../..#../..#../..#../..#../...../..#..",              // !
    ".#.#./.#.#.",                                            // "
    ".#.#./.#.#./#####/.#.#./#####/.#.#./.#.#.",              // #
    "..#../.####/#.#../.###./..#.#/####./..#..",              // $
    "##..#/##..#/...#./..#../.#.../#..##/#..##",              // %
    ".##../#..#./#.#../.#.../#.#.#/#..#./.##.#",              // &
    "..#../..#..",                                            // '
    "...#./..#../.#.../.#.../.#.../..#../...#.",              // (
    ".#.../..#../...#./...#./...#./..#../.#...",              // )
    "...../..#../#.#.#/.###./#.#.#/..#..",                    // *
    "...../..#../..#../#####/..#../..#..",                    // +
    "...../...../...../...../...../..#../..#../.#...",        // ,
    "...../...../...../#####",                                // -
    "...../...../...../...../...../...../..#..",              // .
    "....#/....#/...#./..#../.#.../#..../#....",              // /
    ".###./#...#/#..##/#.#.#/##..#/#...#/.###.",              // 0
    "..#../.##../..#../..#../..#../..#../.###.",              // 1
    ".###./#...#/....#/...#./..#../.#.../#####",              // 2
    ".###./#...#/....#/..##./....#/#...#/.###.",              // 3
    "...#./..##./.#.#./#..#./#####/...#./...#.",              // 4
    "#####/#..../####./....#/....#/#...#/.###.",              // 5
    "..##./.#.../#..../####./#...#/#...#/.###.",              // 6
    "#####/....#/...#./..#../.#.../.#.../.#...",              // 7
    ".###./#...#/#...#/.###./#...#/#...#/.###.",              // 8
    ".###./#...#/#...#/.####/....#/...#./.##..",              // 9
    "...../...../..#../...../...../..#..",                    // :
    "...../...../..#../...../...../..#../..#../.#...",        // ;
    "...#./..#../.#.../#..../.#.../..#../...#.",              // <
    "...../...../#####/...../#####",                          // =
    ".#.../..#../...#./....#/...#./..#../.#...",              // >
    ".###./#...#/....#/...#./..#../...../..#..",              // ?
    ".###./#...#/#.###/#.#.#/#.###/#..../.####",              // @
    ".###./#...#/#...#/#####/#...#/#...#/#...#",              // A
    "####./#...#/#...#/####./#...#/#...#/####.",              // B
    ".###./#...#/#..../#..../#..../#...#/.###.",              // C
    "###../#..#./#...#/#...#/#...#/#..#./###..",              // D
    "#####/#..../#..../####./#..../#..../#####",              // E
    "#####/#..../#..../####./#..../#..../#....",              // F
    ".###./#...#/#..../#.###/#...#/#...#/.####",              // G
    "#...#/#...#/#...#/#####/#...#/#...#/#...#",              // H
    ".###./..#../..#../..#../..#../..#../.###.",              // I
    "..###/...#./...#./...#./...#./#..#./.##..",              // J
    "#...#/#..#./#.#../##.../#.#../#..#./#...#",              // K
    "#..../#..../#..../#..../#..../#..../#####",              // L
    "#...#/##.##/#.#.#/#.#.#/#...#/#...#/#...#",              // M
    "#...#/#...#/##..#/#.#.#/#..##/#...#/#...#",              // N
    ".###./#...#/#...#/#...#/#...#/#...#/.###.",              // O
    "####./#...#/#...#/####./#..../#..../#....",              // P
    ".###./#...#/#...#/#...#/#.#.#/#..#./.##.#",              // Q
    "####./#...#/#...#/####./#.#../#..#./#...#",              // R
    ".####/#..../#..../.###./....#/....#/####.",              // S
    "#####/..#../..#../..#../..#../..#../..#..",              // T
    "#...#/#...#/#...#/#...#/#...#/#...#/.###.",              // U
    "#...#/#...#/#...#/#...#/#...#/.#.#./..#..",              // V
    "#...#/#...#/#...#/#.#.#/#.#.#/#.#.#/.#.#.",              // W
    "#...#/#...#/.#.#./..#../.#.#./#...#/#...#",              // X
    "#...#/#...#/.#.#./..#../..#../..#../..#..",              // Y
    "#####/....#/...#./..#../.#.../#..../#####",              // Z
    ".###./.#.../.#.../.#.../.#.../.#.../.###.",              // [
    "#..../#..../.#.../..#../...#./....#/....#",              // backslash
    ".###./...#./...#./...#./...#./...#./.###.",              // ]
    "..#../.#.#./#...#",                                      // ^
    "...../...../...../...../...../...../...../#####",        // _
    ".#.../..#..",                                            // `
    "...../...../.###./....#/.####/#...#/.####",              // a
    "#..../#..../####./#...#/#...#/#...#/####.",              // b
    "...../...../.###./#..../#..../#...#/.###.",              // c
    "....#/....#/.####/#...#/#...#/#...#/.####",              // d
    "...../...../.###./#...#/#####/#..../.###.",              // e
    "..##./.#..#/.#.../###../.#.../.#.../.#...",              // f
    "...../...../.####/#...#/#...#/.####/....#/....#/.###.",  // g
    "#..../#..../#.##./##..#/#...#/#...#/#...#",              // h
    "..#../...../.##../..#../..#../..#../.###.",              // i
    "...#./...../..##./...#./...#./...#./...#./#..#./.##..",  // j
    "#..../#..../#..#./#.#../##.../#.#../#..#.",              // k
    ".##../..#../..#../..#../..#../..#../.###.",              // l
    "...../...../##.#./#.#.#/#.#.#/#.#.#/#.#.#",              // m
    "...../...../#.##./##..#/#...#/#...#/#...#",              // n
    "...../...../.###./#...#/#...#/#...#/.###.",              // o
    "...../...../####./#...#/#...#/####./#..../#..../#....",  // p
    "...../...../.####/#...#/#...#/.####/....#/....#/....#",  // q
    "...../...../#.##./##..#/#..../#..../#....",              // r
    "...../...../.####/#..../.###./....#/####.",              // s
    ".#.../.#.../###../.#.../.#.../.#..#/..##.",              // t
    "...../...../#...#/#...#/#...#/#..##/.##.#",              // u
    "...../...../#...#/#...#/#...#/.#.#./..#..",              // v
    "...../...../#...#/#...#/#.#.#/#.#.#/.#.#.",              // w
    "...../...../#...#/.#.#./..#../.#.#./#...#",              // x
    "...../...../#...#/#...#/#...#/.####/....#/....#/.###.",  // y
    "...../...../#####/...#./..#../.#.../#####",              // z
    "...#./..#../..#../.#.../..#../..#../...#.",              // {
    "..#../..#../..#../..#../..#../..#../..#..",              // |
    ".#.../..#../..#../...#./..#../..#../.#...",              // }
    "...../...../.#.../#.#.#/...#.",                          // ~
};

// Runs at compile time, so a mistyped glyph stops the build instead of drawing wrongly. A string
// missing from the end of the table would leave a null pointer, and reading that is no constant
// expression, so it stops the build as well.
constexpr bool GlyphsWellFormed() {
    for (const char* glyph : kGlyphs) {
        int rows = 1, columns = 0;
        for (const char* p = glyph; *p; ++p) {
            if (*p == '/') {
                if (columns != BitmapFont::kGlyphWidth) return false;
                ++rows, columns = 0;
            } else if (*p == '#' || *p == '.') {
                ++columns;
            } else {
                return false;
            }
        }
        // The last row has no '/' after it, so its width is checked here. Rows are counted from 1
        // for the same reason: a glyph with two separators has three rows.
        if (columns != BitmapFont::kGlyphWidth || rows > BitmapFont::kGlyphHeight) return false;
    }
    return true;
}
static_assert(GlyphsWellFormed(), "every glyph row must be 5 pixels and a glyph at most 9 rows");

// Turns text into printable ASCII: each UTF-8 sequence that is not printable ASCII becomes '?',
// tabs become spaces, other control characters are dropped.
std::string Printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // As a plain char, bytes from 0x80 up could be negative and miss the tests below. A
        // two-byte letter such as C3 A9 gives one '?' for C3, and A9 matches no case and is
        // dropped. Newlines stay in, because Layout splits on them.
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\n' || (c >= 32 && c < 127))
            out += static_cast<char>(c);
        else if (c == '\t')
            out += ' ';
        else if (c >= 0xC0)
            out += '?';  // lead byte of a multi-byte sequence; its continuation bytes are skipped
    }
    // From here on one char is one glyph, which is what lets the layout code use a line's size()
    // as its glyph count.
    return out;
}

// Fills lines greedily. With maxGlyphs 7, "one two three" first gives "one two" (3 + 1 + 3 = 7)
// and then "three", as 7 + 1 + 5 is too long. A word longer than maxGlyphs is not split; it stands
// on its own line and sticks out.
void WrapParagraph(const std::string& paragraph, size_t maxGlyphs, std::vector<std::string>& lines) {
    std::string line;
    size_t start = 0;
    // `<=` lets an empty paragraph run once and end as one empty line, so blank lines in the text
    // keep their height.
    while (start <= paragraph.size()) {
        size_t end = paragraph.find(' ', start);
        if (end == std::string::npos) end = paragraph.size();
        std::string word = paragraph.substr(start, end - start);
        // Two spaces in a row produce an empty word. Within a line it is appended like others,
        // which keeps the extra space; on an empty line it leaves the line empty, so leading
        // spaces vanish.
        if (line.empty())
            line = word;
        else if (line.size() + 1 + word.size() <= maxGlyphs)
            line += ' ' + word;
        else {
            lines.push_back(line);
            line = word;
        }
        start = end + 1;
    }
    lines.push_back(line);
}

}  // namespace

BitmapFont::BitmapFont() {
    for (int g = 0; g < 95; ++g) {
        int row = 0, col = 0;
        for (const char* p = kGlyphs[g]; *p; ++p) {
            if (*p == '/') {
                ++row, col = 0;
                continue;
            }
            // Column 0 goes to the highest of the five bits, so ".###." becomes 01110, or 0x0E.
            // GlyphPixel and the atlas loop below shift the same way, and all three must change
            // together. Bits are only ever added, so rows_ has to start zeroed.
            if (*p == '#' && row < kGlyphHeight && col < kGlyphWidth)
                rows_[g][row] |= static_cast<unsigned char>(1u << (kGlyphWidth - 1 - col));
            ++col;
        }
    }
    atlas_ = Texture2D::Create(kColumns * kCellWidth, kCellRows * kCellHeight);
    atlas_->SetName("BuiltinFont");
    atlas_->SetFilterMode(FilterMode::Point);
    atlas_->SetWrapMode(TextureWrapMode::Clamp);
    // Every texel is white and only the alpha tells glyph from background, so a tint colours the
    // text evenly and the background brings in no dark colour where texels are mixed.
    std::vector<Color32> pixels(static_cast<size_t>(atlas_->width()) * atlas_->height(), Color32(255, 255, 255, 0));
    for (int g = 0; g < 95; ++g) {
        // Taking the position from GlyphUV rather than working it out again keeps the painted
        // cells and the looked-up ones the same.
        Rect uv = GlyphUV(static_cast<char>(32 + g));
        int x0 = static_cast<int>(std::lround(uv.x * atlas_->width()));
        // The division in GlyphUV may leave the edge slightly off a whole number, so it is
        // rounded, not truncated. yMax is the edge above the glyph, hence - 1 for its top row;
        // glyph rows count down while texture rows count up, hence yTop - y below.
        int yTop = static_cast<int>(std::lround(uv.yMax() * atlas_->height())) - 1;
        for (int y = 0; y < kGlyphHeight; ++y)
            for (int x = 0; x < kGlyphWidth; ++x)
                if (rows_[g][y] & (1u << (kGlyphWidth - 1 - x)))
                    pixels[static_cast<size_t>(yTop - y) * atlas_->width() + x0 + x].a = 255;
    }
    atlas_->SetPixels32(pixels);
    // Without this the renderer would draw from the uploaded copy, which is still fully
    // transparent.
    atlas_->Apply();
}

const BitmapFont& BitmapFont::Default() {
    // Built on the first call, once even if several threads arrive together, and then shared by
    // all callers along with its atlas.
    static const BitmapFont font;
    return font;
}

// 'A' is 65 and gives 33. Anything outside 32..126, a newline included, gives 31, the index of
// '?', so the result can always index the 95 glyphs.
int BitmapFont::GlyphIndex(char c) {
    int code = static_cast<unsigned char>(c);
    return code >= 32 && code < 127 ? code - 32 : '?' - 32;
}

// y counts from the glyph's top row down, as in rows_, not upwards as in the texture. Positions
// outside the glyph read as unset.
bool BitmapFont::GlyphPixel(char c, int x, int y) const {
    if (x < 0 || y < 0 || x >= kGlyphWidth || y >= kGlyphHeight) return false;
    return (rows_[GlyphIndex(c)][y] >> (kGlyphWidth - 1 - x)) & 1u;
}

Rect BitmapFont::GlyphUV(char c) const {
    int g = GlyphIndex(c);
    float w = static_cast<float>(kColumns * kCellWidth), h = static_cast<float>(kCellRows * kCellHeight);
    // Cells run left to right and top to bottom; the glyph sits in the top 9 rows of its cell.
    float x = static_cast<float>((g % kColumns) * kCellWidth);
    // Texture rows start at the bottom, so the cell row is flipped: 'A' is glyph 33, in column 1
    // of row 2 from the top, which is row 3 from the bottom. Adding the cell's spare height moves
    // the glyph to the cell's top.
    float y = static_cast<float>((kCellRows - 1 - g / kColumns) * kCellHeight + (kCellHeight - kGlyphHeight));
    return {x / w, y / h, kGlyphWidth / w, kGlyphHeight / h};
}

std::vector<std::string> BitmapFont::Layout(std::string_view text, float fontSize, float wrapWidth) {
    std::string printable = Printable(text);
    std::vector<std::string> lines;
    size_t maxGlyphs = 0;
    // maxGlyphs stays 0 when there is no wrapping. N glyphs need N advances less one Scale, as the
    // last has no gap after it, so Scale is added before dividing: with an advance of 6 and a
    // scale of 1, a width of 23 holds 24 / 6 = 4 glyphs. The minimum of 1 still puts one word on
    // each line in a very narrow box.
    if (wrapWidth > 0 && fontSize > 0)
        maxGlyphs = static_cast<size_t>(std::max(1.0f, std::floor((wrapWidth + Scale(fontSize)) / Advance(fontSize))));
    size_t start = 0;
    while (true) {
        size_t end = printable.find('\n', start);
        std::string paragraph = printable.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (maxGlyphs > 0)
            WrapParagraph(paragraph, maxGlyphs, lines);
        else
            lines.push_back(std::move(paragraph));
        // Checked after the paragraph is added, so text always yields at least one line, and a
        // newline at the end yields an empty last line: "a\n" gives "a" and "".
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

Vector2 BitmapFont::Measure(std::string_view text, float fontSize, float wrapWidth) {
    if (text.empty() || fontSize <= 0) return {};
    std::vector<std::string> lines = Layout(text, fontSize, wrapWidth);
    size_t widest = 0;
    for (const std::string& line : lines) widest = std::max(widest, line.size());
    float s = Scale(fontSize);
    // Text made only of empty lines has width 0; the formula alone would give minus one gap.
    float width = widest == 0 ? 0.0f : widest * Advance(fontSize) - s;
    return {width, lines.size() * LineHeight(fontSize) - s};
}

std::vector<BitmapFont::Line> BitmapFont::Arrange(std::string_view text, Rect box, float fontSize, TextAnchor anchor,
                                                  bool wrap) {
    std::vector<Line> placed;
    // Written as !(fontSize > 0) so that NaN is refused too, which fontSize <= 0 would let
    // through.
    if (text.empty() || !(fontSize > 0) || !std::isfinite(fontSize)) return placed;
    // Layout takes 0 as no wrapping, so a box without a positive width also leaves the lines
    // whole.
    std::vector<std::string> lines = Layout(text, fontSize, wrap ? box.width : 0);
    float s = Scale(fontSize);
    float blockHeight = lines.size() * LineHeight(fontSize) - s;
    // Relies on the anchors being numbered three to a row, top row first and left to right. Value
    // 5 gives column 2 and row 1: aligned right and centred vertically.
    int column = static_cast<int>(anchor) % 3, row = static_cast<int>(anchor) / 3;
    // y grows upwards and top is the upper edge of the first line, so the bottom anchor starts one
    // block height above box.y. Nothing is clipped; a block taller than the box runs past it.
    float top = row == 0 ? box.yMax() : row == 1 ? box.center().y + blockHeight / 2 : box.y + blockHeight;
    top = std::round(top);
    for (size_t i = 0; i < lines.size(); ++i) {
        // Each line is measured and aligned by itself, so centred lines of different lengths share
        // a middle. This has to come before the push below, which moves the string out of
        // lines[i].
        float width = lines[i].empty() ? 0.0f : lines[i].size() * Advance(fontSize) - s;
        float x = column == 0 ? box.x : column == 1 ? box.center().x - width / 2 : box.xMax() - width;
        // Counted from the shared top instead of from the line before, so the rounding of single
        // lines does not add up. The stored position is the line's lower left corner, a full glyph
        // height below lineTop.
        float lineTop = top - i * LineHeight(fontSize);
        placed.push_back({std::move(lines[i]), {std::round(x), std::round(lineTop - kGlyphHeight * s)}});
    }
    return placed;
}

}  // namespace engine
