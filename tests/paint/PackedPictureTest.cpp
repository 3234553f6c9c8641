/*
 * Packs pictures and unpacks them again, checking that the bytes return unchanged and that the
 * packed form stays small. Pictures are generated from a function of the pixel's index, which
 * decides where runs of equal pixels begin and end. One test covers exactness and the upper bound
 * on memory, the other how far flat and nearly flat pictures must shrink.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "paint/PackedPicture.h"

using namespace paint;

namespace {

// A picture of `pixels` pixels whose pixel i is colours[pattern(i)], and `tail` stray bytes after them.
std::vector<uint8_t> Picture(size_t pixels, size_t (*pattern)(size_t), size_t tail = 0) {
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i < pixels; ++i) {
        // Wraps at 256, so pixel 256 of "all different" repeats the colour of pixel 0, but
        // neighbouring pixels still differ.
        const uint8_t v = uint8_t(pattern(i));
        bytes.insert(bytes.end(), {v, uint8_t(v * 3), 7, 255});
    }
    // One to three stray bytes make the size no multiple of four, and they must survive packing
    // too.
    for (size_t t = 0; t < tail; ++t) bytes.push_back(uint8_t(200 + t));
    return bytes;
}

}  // namespace

// Every kind of run, at the start, the middle and the end of a picture, comes back byte for byte.
TEST(PackedPictureTest, UnpacksToThePictureItWasMadeFrom) {
    struct Case {
        const char* name;
        size_t pixels;
        size_t (*pattern)(size_t);
        size_t tail;
    };
    const Case cases[] = {
        {"empty", 0, [](size_t) -> size_t { return 0; }, 0},
        {"stray bytes only", 0, [](size_t) -> size_t { return 0; }, 3},
        {"one pixel", 1, [](size_t) -> size_t { return 4; }, 0},
        {"flat", 1000, [](size_t) -> size_t { return 9; }, 0},
        {"all different", 300, [](size_t i) -> size_t { return i; }, 2},
        {"pairs", 301, [](size_t i) -> size_t { return i / 2; }, 0},
        {"triples", 301, [](size_t i) -> size_t { return i / 3; }, 1},
        {"runs of every length", 600, [](size_t i) -> size_t { return size_t(std::sqrt(double(i))); }, 0},
        {"lines on paper", 4096, [](size_t i) -> size_t { return i % 64 == 5 || i % 64 == 6 ? 0 : 1; }, 0},
    };
    for (const Case& c : cases) {
        const std::vector<uint8_t> picture = Picture(c.pixels, c.pattern, c.tail);
        // The bound below allows one byte more per 64, plus 8. For "all different", 300 pixels and
        // 2 stray bytes, that is 1202 + 18 + 8 = 1228 bytes; the empty picture may take 8.
        const PackedPicture packed(picture);
        EXPECT_EQ(packed.size(), picture.size()) << c.name;
        EXPECT_EQ(packed.Unpacked(), picture) << c.name;
        // No picture takes much more than itself.
        EXPECT_LE(packed.MemoryBytes(), picture.size() + picture.size() / 64 + 8) << c.name;
    }
    std::mt19937 rng(5);
    std::vector<uint8_t> noisy(4 * 5000);
    // Each byte is 0 or 1, which makes 16 possible pixels, so short runs turn up at irregular
    // places. The fixed seed keeps a failure repeatable.
    for (uint8_t& b : noisy) b = uint8_t(rng() % 2);
    EXPECT_EQ(PackedPicture(noisy).Unpacked(), noisy);
}

TEST(PackedPictureTest, PaperAndOutlinesTakeLittle) {
    const std::vector<uint8_t> paper = Picture(1024 * 1024, [](size_t) -> size_t { return 1; });
    EXPECT_LT(PackedPicture(paper).MemoryBytes(), 64u);
    // Read as rows of 1024 pixels, this is paper with one vertical line in column 500. The limit
    // of a fiftieth, 83886 bytes, leaves about 81 bytes for each of the 1024 rows.
    const std::vector<uint8_t> page = Picture(1024 * 1024, [](size_t i) -> size_t { return i % 1024 == 500 ? 0 : 1; });
    EXPECT_LT(PackedPicture(page).MemoryBytes(), page.size() / 50);
}
