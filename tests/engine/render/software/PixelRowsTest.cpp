#include <gtest/gtest.h>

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
