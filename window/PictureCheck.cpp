/*
 * Compares the pixels a window shows with the engine's frame. CompareShown works out the colour
 * each window pixel should have, through Sample inside the letterbox and black in the bands, and
 * sums the errors up as a mean and a share of far-off pixels. ShownWrongly holds both numbers
 * against fixed limits and words the failure.
 */
#include "window/PictureCheck.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "engine/platform/Debug.h"

namespace window {

namespace {
// Limits that every renderer's linear scaling keeps to, and that a misplaced or wrong picture breaks.
constexpr double kLargestMeanError = 4.0;
constexpr double kLargestFarShare = 0.01;

// The frame's colour at a point of its own pixels (x right, y down from the top row), bilinear.
std::array<float, 3> Sample(const engine::FrameBuffer& frame, double x, double y) {
    // Points beyond the outer pixel centres take the border colour. The clamp needs a frame of at
    // least one pixel, which CompareShown checks first.
    const double fx = std::clamp(x, 0.0, frame.width() - 1.0), fy = std::clamp(y, 0.0, frame.height() - 1.0);
    const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
    const int x1 = std::min(x0 + 1, frame.width() - 1), y1 = std::min(y0 + 1, frame.height() - 1);
    const float ax = static_cast<float>(fx - x0), ay = static_cast<float>(fy - y0);
    // Frame rows count from the bottom.
    auto at = [&frame](int px, int py) { return frame.GetPixel(px, frame.height() - 1 - py); };
    const engine::Color32 c00 = at(x0, y0), c10 = at(x1, y0), c01 = at(x0, y1), c11 = at(x1, y1);
    auto mix = [&](uint8_t a, uint8_t b, uint8_t c, uint8_t d) {
        return (a * (1 - ax) + b * ax) * (1 - ay) + (c * (1 - ax) + d * ax) * ay;
    };
    return {mix(c00.r, c10.r, c01.r, c11.r), mix(c00.g, c10.g, c01.g, c11.g), mix(c00.b, c10.b, c01.b, c11.b)};
}
}  // namespace

PictureDifference CompareShown(const engine::FrameBuffer& frame, const Letterbox& box,
                               const std::vector<uint8_t>& shown, int width, int height) {
    PictureDifference difference;
    // Input that cannot be compared counts as the largest possible difference, so ShownWrongly
    // reports it instead of passing it.
    if (frame.empty() || width <= 0 || height <= 0 || shown.size() < size_t(width) * size_t(height) * 4) {
        difference.meanError = 255;
        difference.farShare = 1;
        return difference;
    }
    const double sx = static_cast<double>(frame.width()) / box.width;
    const double sy = static_cast<double>(frame.height()) / box.height;
    double total = 0;
    size_t far = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool inside = x >= box.x && y >= box.y && x < box.x + box.width && y < box.y + box.height;
            std::array<float, 3> want{0, 0, 0};
            // The halves map pixel centre to pixel centre: with a 384 wide frame in a 192 wide
            // box, the box's first column samples at 0.5 * 2 - 0.5 = 0.5, midway between frame
            // columns 0 and 1.
            if (inside) want = Sample(frame, (x - box.x + 0.5) * sx - 0.5, (y - box.y + 0.5) * sy - 0.5);
            const uint8_t* got = &shown[(size_t(y) * size_t(width) + size_t(x)) * 4];
            float error = 0;
            // The worst channel decides, so a fault in one colour is not averaged away; alpha is
            // not compared.
            for (int c = 0; c < 3; ++c) error = std::max(error, std::abs(want[c] - static_cast<float>(got[c])));
            total += error;
            if (error > PictureDifference::kFar) ++far;
        }
    const double pixels = static_cast<double>(width) * height;
    difference.meanError = total / pixels;
    difference.farShare = static_cast<double>(far) / pixels;
    return difference;
}

std::optional<std::string> ShownWrongly(const PictureDifference& difference) {
    // Both limits must hold, as each catches what the other lets through: a patch of 2% of the
    // pixels that is off by 100 adds only 2 to the mean but exceeds the far share.
    if (difference.meanError <= kLargestMeanError && difference.farShare <= kLargestFarShare) return std::nullopt;
    return engine::Concat("the window showed another picture than the screenshot: mean difference ",
                          difference.meanError, ", ", difference.farShare * 100, "% of the pixels far off");
}

}  // namespace window
