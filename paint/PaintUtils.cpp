#include "paint/PaintUtils.h"

#include <cmath>

namespace paint {

uint8_t PaintUtils::ChannelToByte(float c) {
    if (std::isnan(c) || c <= 0.0f) return 0;
    if (c >= 1.0f) return 255;
    return static_cast<uint8_t>(c * 255.0f);
}

engine::Color32 PaintUtils::ColorToBytes(engine::Color c) {
    return {ChannelToByte(c.r), ChannelToByte(c.g), ChannelToByte(c.b), ChannelToByte(c.a)};
}

engine::Color PaintUtils::BytesToColor(engine::Color32 c) {
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

}  // namespace paint
