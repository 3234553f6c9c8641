/*
 * Checks the built-in bitmap font from the bottom up: first the ink of single glyphs, then how
 * text splits into lines, how large those lines measure, and where they land in a box. The last
 * three share one set of figures, six pixels per glyph and ten per line at size 10, so a change to
 * the metrics shows up in all of them.
 */
#include <gtest/gtest.h>

#include "engine/render/software/BitmapFont.h"

using namespace engine;

TEST(BitmapFontTest, EveryPrintableGlyphButSpaceHasInk) {
    const BitmapFont& font = BitmapFont::Default();
    for (char c = 33; c < 127; ++c) {
        int ink = 0;
        for (int y = 0; y < BitmapFont::kGlyphHeight; ++y)
            for (int x = 0; x < BitmapFont::kGlyphWidth; ++x) ink += font.GlyphPixel(c, x, y);
        EXPECT_GT(ink, 0) << c;
    }
    for (int y = 0; y < BitmapFont::kGlyphHeight; ++y) EXPECT_FALSE(font.GlyphPixel(' ', 2, y));
    // Descenders reach below the baseline; capitals do not.
    EXPECT_TRUE(font.GlyphPixel('g', 1, 8) || font.GlyphPixel('g', 2, 8));
    for (int x = 0; x < 5; ++x) EXPECT_FALSE(font.GlyphPixel('E', x, 8));
}

TEST(BitmapFontTest, LayoutBreaksAtNewlinesAndWrapsAtSpaces) {
    // A newline at the very end still opens a line, hence the empty third entry.
    EXPECT_EQ(BitmapFont::Layout("one\ntwo\n", 10), (std::vector<std::string>{"one", "two", ""}));
    // At size 10 a glyph advances 6 px: 47 px hold 8 glyphs (the last one needs only 5).
    EXPECT_EQ(BitmapFont::Layout("the cat sat on it", 10, 47), (std::vector<std::string>{"the cat", "sat on", "it"}));
    // A word wider than the limit stays whole: eleven glyphs need 65 px against 20.
    EXPECT_EQ(BitmapFont::Layout("unbreakable word", 10, 20), (std::vector<std::string>{"unbreakable", "word"}));
    // Other characters become '?', one per character.
    EXPECT_EQ(BitmapFont::Layout("\xC5\xA1kola\tok", 10), std::vector<std::string>{"?kola ok"});
}

TEST(BitmapFontTest, MeasureScalesWithTheFontSize) {
    EXPECT_EQ(BitmapFont::Measure("ab", 10), Vector2(11, 9));
    // Size 20 doubles everything: three glyphs take 3 * 12 - 2 = 34 px.
    EXPECT_EQ(BitmapFont::Measure("ab\nabc", 20), Vector2(34, 38));
    EXPECT_EQ(BitmapFont::Measure("", 20), Vector2(0, 0));
}

TEST(BitmapFontTest, ArrangeAnchorsTheBlockInTheBox) {
    Rect box(0, 0, 100, 50);
    auto upperLeft = BitmapFont::Arrange("ab", box, 10, TextAnchor::UpperLeft);
    ASSERT_EQ(upperLeft.size(), 1u);
    // Y grows upwards, so the top line's origin is 50 - 9 = 41.
    EXPECT_EQ(upperLeft[0].origin, Vector2(0, 41));
    auto lowerRight = BitmapFont::Arrange("ab", box, 10, TextAnchor::LowerRight);
    EXPECT_EQ(lowerRight[0].origin, Vector2(89, 0));
    auto centred = BitmapFont::Arrange("ab\nabcd", box, 10, TextAnchor::MiddleCenter);
    ASSERT_EQ(centred.size(), 2u);
    EXPECT_EQ(centred[0].origin.y - centred[1].origin.y, 10);
    EXPECT_EQ(centred[1].origin.x, 39);  // 23 px wide line centred on 50 (rounded from 38.5)
}
