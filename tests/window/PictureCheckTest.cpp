#include "window/PictureCheck.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Color32;
using engine::FrameBuffer;

// A picture with soft shading and hard-edged blocks of colour, as the game's pictures have.
FrameBuffer Picture(int width, int height) {
    FrameBuffer frame(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool block = (x / 24 + y / 16) % 3 == 0;
            frame.SetPixel(x, y,
                           block ? Color32(230, 40, 20, 255)
                                 : Color32(uint8_t(x * 255 / width), uint8_t(y * 255 / height), 120, 255));
        }
    return frame;
}

// The frame shrunk by averaging the pixels each window pixel covers (another filter than bilinear), in
// the letterbox of a window; `dx` shifts it, `flip` shows it upside down, `swap` swaps red and blue.
std::vector<uint8_t> Shown(const FrameBuffer& frame, const window::Letterbox& box, int width, int height, int dx = 0,
                           bool flip = false, bool swap = false) {
    std::vector<uint8_t> shown(size_t(width) * size_t(height) * 4, 0);
    const double sx = double(frame.width()) / box.width, sy = double(frame.height()) / box.height;
    for (int y = box.y; y < box.y + box.height; ++y)
        for (int x = box.x; x < box.x + box.width; ++x) {
            double sum[3] = {0, 0, 0};
            int n = 0;
            for (int fy = int((y - box.y) * sy); fy < int(std::ceil((y - box.y + 1) * sy)); ++fy)
                for (int fx = int((x - box.x - dx) * sx); fx < int(std::ceil((x - box.x - dx + 1) * sx)); ++fx, ++n) {
                    const Color32 c = frame.GetPixel(fx, flip ? fy : frame.height() - 1 - fy);
                    sum[0] += c.r, sum[1] += c.g, sum[2] += c.b;
                }
            uint8_t* p = &shown[(size_t(y) * size_t(width) + size_t(x)) * 4];
            p[0] = uint8_t(sum[swap ? 2 : 0] / n), p[1] = uint8_t(sum[1] / n), p[2] = uint8_t(sum[swap ? 0 : 2] / n);
            p[3] = 255;
        }
    return shown;
}

// A picture scaled by another filter passes; a shifted, upside-down or colour-swapped one, or one without
// its bands, does not.
TEST(PictureCheckTest, ScalingPassesAndAWrongPictureDoesNot) {
    const FrameBuffer frame = Picture(384, 288);  // 4:3 in a 16:9 window: bands left and right
    const window::Letterbox box = window::Letterbox::Fit(384, 288, 256, 144);
    EXPECT_EQ(box.x, 32);
    EXPECT_FALSE(window::ShownWrongly(window::CompareShown(frame, box, Shown(frame, box, 256, 144), 256, 144)));
    EXPECT_TRUE(window::ShownWrongly(window::CompareShown(frame, box, Shown(frame, box, 256, 144, 8), 256, 144)));
    EXPECT_TRUE(window::ShownWrongly(window::CompareShown(frame, box, Shown(frame, box, 256, 144, 0, true), 256, 144)));
    EXPECT_TRUE(
        window::ShownWrongly(window::CompareShown(frame, box, Shown(frame, box, 256, 144, 0, false, true), 256, 144)));
    const window::Letterbox stretched = window::Letterbox::Fit(384, 216, 256, 144);
    EXPECT_TRUE(window::ShownWrongly(window::CompareShown(frame, box, Shown(frame, stretched, 256, 144), 256, 144)));
}

}  // namespace
