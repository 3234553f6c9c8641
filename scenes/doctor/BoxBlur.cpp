#include "scenes/doctor/BoxBlur.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <vector>

namespace scenes::art::eyeexam {

namespace {

using engine::Color;

// Windows summed side by side: their running sums stay in registers while the windows' pixels stream past.
constexpr int kBlock = 8;

// The sums of `count` pixels `step` apart from `first`, for the windows of kBlock neighbouring pixels, each
// summed in the order of its pixels. Where the processor has AVX, its adds take two pixels at a time.
[[gnu::target_clones("avx", "default")]] std::array<Color, kBlock> BlockSums(const Color* first, ptrdiff_t step,
                                                                             int count) {
    std::array<Color, kBlock> sums;
    sums.fill(Color::clear());
    for (int k = 0; k < count; ++k, first += step) {
#pragma GCC unroll 8
        for (int j = 0; j < kBlock; ++j) sums[j] = sums[j] + first[j];
    }
    return sums;
}

Color Sum(const Color* first, ptrdiff_t step, int count) {
    Color sum = Color::clear();
    for (int k = 0; k < count; ++k, first += step) sum = sum + *first;
    return sum;
}

Color Mean(Color sum, int count) {
    const float n = static_cast<float>(count);
    return {sum.r / n, sum.g / n, sum.b / n, sum.a / n};
}

// Pixels `from` to `to` (not included) of `out`: pixel x takes the mean of `count` pixels `step` apart from
// `window(x)`.
template <class Window>
void Means(Color* out, int from, int to, ptrdiff_t step, int count, Window window) {
    int x = from;
    for (; x + kBlock <= to; x += kBlock) {
        const std::array<Color, kBlock> sums = BlockSums(window(x), step, count);
        for (int j = 0; j < kBlock; ++j) out[x + j] = Mean(sums[j], count);
    }
    for (; x < to; ++x) out[x] = Mean(Sum(window(x), step, count), count);
}

}  // namespace

Painter BoxBlurred(const Painter& sharp, int radius) {
    const int w = sharp.width();
    const int h = sharp.height();
    // The pass across, which the pass down reads.
    std::vector<Color> across(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int y = 0; y < h; ++y) {
        const Color* row = sharp.Row(y).data();
        Color* out = across.data() + static_cast<size_t>(y) * static_cast<size_t>(w);
        // The pixels near the ends of the row, whose windows the row's ends cut off, one by one; the others
        // side by side.
        const int inFirst = std::min(radius, w), inEnd = std::max(inFirst, w - radius);
        auto cutOff = [&](int x) {
            const int first = std::max(0, x - radius), count = std::min(w - 1, x + radius) - first + 1;
            out[x] = Mean(Sum(row + first, 1, count), count);
        };
        for (int x = 0; x < inFirst; ++x) cutOff(x);
        for (int x = inEnd; x < w; ++x) cutOff(x);
        Means(out, inFirst, inEnd, 1, 2 * radius + 1, [row, radius](int x) { return row + x - radius; });
    }
    Painter blurred(w, h);
    for (int y = 0; y < h; ++y) {
        const int first = std::max(0, y - radius), last = std::min(h - 1, y + radius);
        const Color* bottom = across.data() + static_cast<size_t>(first) * static_cast<size_t>(w);
        const std::span<Color> row = blurred.Row(y);
        Means(row.data(), 0, w, w, last - first + 1, [bottom](int x) { return bottom + x; });
        for (Color& c : row) c.a = 1;
    }
    return blurred;
}

}  // namespace scenes::art::eyeexam
