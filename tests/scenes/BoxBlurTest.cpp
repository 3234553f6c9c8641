// The eye examination's box blur, against the blur written out pixel by pixel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "scenes/doctor/BoxBlur.h"
#include "scenes/kit/art/Painter.h"

namespace scenes::testing {
namespace {

using engine::Color;
using scenes::art::Painter;

// A picture of uneven colours, so that sums in another order would round differently.
Painter Speckled(int width, int height) {
    Painter picture(width, height);
    uint32_t seed = 7;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) picture.SetPixel(x, y, {next(), next(), next(), next()});
    return picture;
}

// Each pixel the mean of its window cut off at the edges, summed in order across and then down.
std::vector<Color> Reference(const Painter& sharp, int radius) {
    const int w = sharp.width(), h = sharp.height();
    std::vector<Color> across(static_cast<size_t>(w * h)), out(static_cast<size_t>(w * h));
    auto mean = [](Color sum, int n) {
        const float f = static_cast<float>(n);
        return Color{sum.r / f, sum.g / f, sum.b / f, sum.a / f};
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int first = std::max(0, x - radius), last = std::min(w - 1, x + radius);
            Color sum = Color::clear();
            for (int k = first; k <= last; ++k) sum = sum + sharp.PixelAt(k, y);
            across[static_cast<size_t>(y * w + x)] = mean(sum, last - first + 1);
        }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int first = std::max(0, y - radius), last = std::min(h - 1, y + radius);
            Color sum = Color::clear();
            for (int k = first; k <= last; ++k) sum = sum + across[static_cast<size_t>(k * w + x)];
            Color& c = out[static_cast<size_t>(y * w + x)] = mean(sum, last - first + 1);
            c.a = 1;
        }
    return out;
}

// Radii from none to wider than the picture, on pictures whose rows hold windows side by side with some
// left over, and rows too short for any whole window.
TEST(BoxBlurTest, EachPixelIsTheMeanOfItsWindowSummedInOrder) {
    struct Case {
        int width, height, radius;
    };
    const Case cases[] = {{29, 23, 0}, {29, 23, 2}, {37, 31, 4}, {12, 40, 5}, {9, 7, 6}};
    for (const Case& c : cases) {
        const Painter sharp = Speckled(c.width, c.height);
        const std::vector<Color> expected = Reference(sharp, c.radius);
        const Painter blurred = scenes::art::eyeexam::BoxBlurred(sharp, c.radius);
        int differing = 0;
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                if (!(blurred.PixelAt(x, y) == expected[static_cast<size_t>(y * c.width + x)])) ++differing;
        EXPECT_EQ(differing, 0) << c.width << " x " << c.height << ", radius " << c.radius;
    }
}

}  // namespace
}  // namespace scenes::testing
