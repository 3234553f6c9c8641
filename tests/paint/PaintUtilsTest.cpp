/*
 * Checks the conversions between float colour channels and bytes, at the limits and for every byte
 * value.
 */
#include "paint/PaintUtils.h"

#include <gtest/gtest.h>

#include <limits>

namespace paint {
namespace {

TEST(PaintUtils, ChannelToByteTruncates) {
    struct Case {
        float channel;
        uint8_t byte;
    };
    // Scaling is by 255 with the fraction dropped: 0.5 gives 127.5 and so 127, 0.999 gives 254.7
    // and so 254.
    const Case cases[] = {{0.0f, 0},
                          {0.5f, 127},
                          {1.0f, 255},
                          {0.999f, 254},
                          {-0.2f, 0},
                          {1.7f, 255},
                          {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const Case& c : cases) EXPECT_EQ(PaintUtils::ChannelToByte(c.channel), c.byte) << c.channel;
}

TEST(PaintUtils, CallerColoursAreClampedAndEveryByteRoundTrips) {
    EXPECT_EQ(PaintUtils::ColorToBytes({1.5f, -1.0f, 0.5f, 1.0f}), (engine::Color32{255, 0, 127, 255}));
    // A channel that came back slightly too small would truncate to the byte below, so all 256
    // values are tried.
    for (int b = 0; b < 256; ++b) {
        const engine::Color32 bytes{uint8_t(b), uint8_t(255 - b), uint8_t(b / 2), uint8_t(b)};
        EXPECT_EQ(PaintUtils::ColorToBytes(PaintUtils::BytesToColor(bytes)), bytes) << b;
    }
}

}  // namespace
}  // namespace paint
