#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

#include "engine/render/software/PixelMath.h"
#include "engine/render/software/PixelRows.h"

using namespace engine;

namespace {

// Pixels with alphas of 0, 255 and between, in runs as sprites have them.
std::vector<uint32_t> Pixels(size_t count, uint32_t seed) {
    std::mt19937 random(seed);
    std::vector<uint32_t> pixels(count);
    for (size_t i = 0; i < count; ++i) {
        const uint32_t v = random(), run = (i / 8 + seed) % 4;
        const uint32_t alpha = run == 0 ? 0 : run == 1 ? 255 : v >> 24;
        pixels[i] = (v & 0x00FFFFFFu) | alpha << 24;
    }
    return pixels;
}

}  // namespace

// The eight-pixel forms give the bytes of the four-pixel ones for every length, start and colour.
TEST(PixelRowsTest, WideFormsGiveTheSameBytesAsThePortableOnes) {
    if (!rows::HasWide()) GTEST_SKIP() << "the processor has no AVX2";
    const std::vector<uint32_t> under = Pixels(80, 1), over = Pixels(80, 2);
    const uint32_t colours[] = {0xFFFFFFFFu, 0xFF3080F0u, 0x80FFFFFFu, 0x7F102030u, 0x00FFFFFFu, 0x01FFFFFFu};
    for (int start : {0, 3})
        for (int count = 0; count <= 40; ++count)
            for (uint32_t colour : colours) {
                SCOPED_TRACE(testing::Message()
                             << "start " << start << ", " << count << " pixels, colour " << std::hex << colour);
                std::vector<Color32> portable(80), wide(80);
                std::memcpy(static_cast<void*>(portable.data()), under.data(), 80 * sizeof(uint32_t));
                wide = portable;
                pixel::BlendRow(portable.data() + start, over.data() + start, count, colour);
                rows::BlendRowWide(wide.data() + start, over.data() + start, count, colour);
                EXPECT_EQ(wide, portable);
                pixel::BlendFlat(portable.data() + start, count, colour);
                rows::BlendFlatWide(wide.data() + start, count, colour);
                EXPECT_EQ(wide, portable);
            }
}

// Filtering a row eight columns at a time gives the bytes of four at a time, both ways round, for taps
// that step across the texture (magnified), go texel by texel, skip texels (shrunk) and stop at its edge
// (clamped), and tells the same rows transparent.
TEST(PixelRowsTest, WideFilterGivesTheSameBytesAsThePortableOne) {
    if (!rows::HasWide()) GTEST_SKIP() << "the processor has no AVX2";
    constexpr int kTexels = 64;
    std::vector<uint32_t> clearRow = Pixels(kTexels, 6);
    for (uint32_t& texel : clearRow) texel &= 0x00FFFFFFu;
    const std::vector<uint32_t> lowerRow = Pixels(kTexels, 3), upperRow = Pixels(kTexels, 4);
    std::mt19937 random(5);
    for (bool clear : {false, true})
        for (int step : {1, 4, 16, 100, 256, 300, 512, 700})  // texels per frame column, in 1/256
            for (int count : {0, 1, 7, 8, 9, 31, 40})
                for (bool rowsFirst : {false, true})
                    for (uint32_t ty : {0u, 1u, 128u, 255u}) {
                        SCOPED_TRACE(testing::Message() << "step " << step << ", " << count << " columns, rows first "
                                                        << rowsFirst << ", ty " << ty << ", clear " << clear);
                        const auto* lower = reinterpret_cast<const Color32*>((clear ? clearRow : lowerRow).data());
                        const auto* upper = reinterpret_cast<const Color32*>((clear ? clearRow : upperRow).data());
                        const int first = 2;
                        std::vector<int> lefts(static_cast<size_t>(count)), rights(lefts.size());
                        std::vector<uint32_t> weights(lefts.size());
                        int last = first;
                        for (int i = 0; i < count; ++i) {
                            const int at = 300 + i * step;  // in 1/256 texel
                            const int left = std::min(first + at / 256, kTexels - 1);
                            lefts[i] = left - first;
                            rights[i] = std::min(left + 1, kTexels - 1) - first;
                            weights[i] = static_cast<uint32_t>(random() & 255u);
                            last = std::max(last, first + rights[i]);
                        }
                        std::vector<uint32_t> portable(lefts.size()), wide(lefts.size());
                        std::vector<uint32_t> blended(kTexels + 8);
                        const bool shown =
                            pixel::FilterRow(portable.data(), lower, upper, ty, lefts.data(), rights.data(),
                                             weights.data(), count, first, last, rowsFirst, blended.data());
                        EXPECT_EQ(rows::FilterRowWide(wide.data(), {lower, upper, ty}, lefts.data(), rights.data(),
                                                      weights.data(), count, first, last, rowsFirst, blended.data()),
                                  shown);
                        EXPECT_EQ(wide, portable);
                        // Transparent texels are told apart when the rows are blended first.
                        EXPECT_EQ(shown, !(clear && rowsFirst));
                    }
}
