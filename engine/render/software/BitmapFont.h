#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

// The built-in font: hand-drawn 5 x 9 glyphs (7 rows above the baseline, 2 below) for printable ASCII
// in 6 x 10 cells. A font size of 10 draws it at one texel per pixel; other sizes scale it, so a line
// is `fontSize` pixels high and a glyph advances 0.6 × `fontSize`. Other characters draw as '?'.
class BitmapFont {
public:
    static constexpr int kGlyphWidth = 5;
    static constexpr int kGlyphHeight = 9;
    static constexpr int kCellWidth = 6;
    static constexpr int kCellHeight = 10;
    static constexpr float kNativeSize = 10.0f;

    struct Line {
        std::string glyphs;  // printable ASCII only
        Vector2 origin;      // bottom-left corner of the first glyph's 5 x 9 box, in pixels
    };

    static const BitmapFont& Default();

    // Whether the glyph's pixel (x from the left, y from the top) is set.
    bool GlyphPixel(char c, int x, int y) const;
    // White glyphs on transparent, point-filtered, uploaded.
    const std::shared_ptr<Texture2D>& atlas() const { return atlas_; }
    // The texture coordinates of the glyph's 5 x 9 box in the atlas.
    Rect GlyphUV(char c) const;

    static float Scale(float fontSize) { return fontSize / kNativeSize; }
    static float Advance(float fontSize) { return kCellWidth * Scale(fontSize); }
    static float LineHeight(float fontSize) { return kCellHeight * Scale(fontSize); }

    // Lines at '\n'; with wrapWidth > 0 also at spaces, so that lines fit where words allow.
    static std::vector<std::string> Layout(std::string_view text, float fontSize, float wrapWidth = 0);
    // Size of the ink box: glyph boxes of every line without the trailing spacing.
    static Vector2 Measure(std::string_view text, float fontSize, float wrapWidth = 0);
    // Lines placed in the box by the anchor, snapped to whole pixels (y grows upwards).
    static std::vector<Line> Arrange(std::string_view text, Rect box, float fontSize, TextAnchor anchor,
                                     bool wrap = false);

private:
    BitmapFont();

    static int GlyphIndex(char c);

    // One byte per glyph row, bit 4 is the leftmost pixel.
    unsigned char rows_[95][kGlyphHeight] = {};
    std::shared_ptr<Texture2D> atlas_;
};

}  // namespace engine
