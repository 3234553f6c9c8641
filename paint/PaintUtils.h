#pragma once

#include <cstdint>

#include "engine/Color.h"

namespace paint {

// Colour and texture conversions of the painting engine.
class PaintUtils {
public:
    // A texture channel becomes a byte by c × 255 truncated toward zero (0.5 gives 127, 1.0 gives 255);
    // channels outside 0..1 (float textures) are clamped first.
    static uint8_t ChannelToByte(float c);
    // A caller's colour becomes four bytes by clamping each channel to 0..1 and truncating.
    static engine::Color32 ColorToBytes(engine::Color c);
    // Each byte divided by 255; ColorToBytes gives back the same bytes.
    static engine::Color BytesToColor(engine::Color32 c);
};

}  // namespace paint
