/*
 * Converts between the engine's float colours and the bytes that painting works on, thresholds
 * byte arrays, and copies pixels out of textures and sprites. The float-to-byte conversions share
 * ChannelToByte, so a caller's colour and an equal colour read from a texture come out as the same
 * bytes. Nothing is kept between calls.
 */
#include "paint/PaintUtils.h"

#include <cmath>

#include "engine/platform/Debug.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "paint/LoopHints.h"

namespace paint {

uint8_t PaintUtils::ChannelToByte(float c) {
    // NaN fails both comparisons, so without its own test it would reach the cast, where
    // converting it is undefined.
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

void PaintUtils::Binarise(const uint8_t* from, size_t count, uint8_t limit, uint8_t* to) {
    // Blocks of fixed length, which the compiler turns into vector code; the rest byte by byte.
    constexpr size_t kBlock = 64;
    size_t i = 0;
    for (; i + kBlock <= count; i += kBlock) {
        // The comparison gives 0 or 1; negated and cut to a byte, that is 0 or 255 without a
        // branch. With limit 127, 128 becomes 255 and 127 becomes 0.
        PAINT_INDEPENDENT_ITERATIONS
        for (size_t k = 0; k < kBlock; ++k) to[i + k] = uint8_t(-uint8_t(from[i + k] > limit));
    }
    // For 100 bytes the blocks cover 0 to 63 and this loop 64 to 99.
    for (; i < count; ++i) to[i] = uint8_t(-uint8_t(from[i] > limit));
}

std::vector<uint8_t> PaintUtils::TextureToBytes(const engine::Texture2D& texture) {
    std::vector<uint8_t> bytes;
    ReadTextureBytes(texture, bytes);
    return bytes;
}

void PaintUtils::ReadTextureBytes(const engine::Texture2D& texture, std::vector<uint8_t>& bytes) {
    // An RGBA32 texture holds the bytes already: each byte read as a colour channel and truncated back
    // gives itself. They are read where the texture keeps them, which makes it no copy of its own.
    if (const engine::Color32* texels = texture.PixelsInPlace()) {
        const auto* from = reinterpret_cast<const uint8_t*>(texels);
        bytes.assign(from, from + size_t(texture.width()) * size_t(texture.height()) * 4);
        return;
    }
    const std::vector<engine::Color> colours = texture.GetPixels();
    bytes.resize(colours.size() * 4);
    for (size_t i = 0; i < colours.size(); ++i) {
        const engine::Color& c = colours[i];
        bytes[i * 4] = ChannelToByte(c.r);
        bytes[i * 4 + 1] = ChannelToByte(c.g);
        bytes[i * 4 + 2] = ChannelToByte(c.b);
        bytes[i * 4 + 3] = ChannelToByte(c.a);
    }
}

std::shared_ptr<engine::Texture2D> PaintUtils::ConvertSpriteToTexture2DForBmp(
    const std::shared_ptr<engine::Sprite>& sprite) {
    if (!sprite || !sprite->texture()) {
        engine::Debug::LogError("TRQ: ConvertSpriteToTexture2DForBmp: no sprite or sprite texture");
        return nullptr;
    }
    const engine::Rect rect = sprite->rect();
    const int width = static_cast<int>(rect.width), height = static_cast<int>(rect.height);
    auto texture = std::make_shared<engine::Texture2D>(width, height, engine::TextureFormat::ARGB32, false);
    // The corner is truncated like the size: a rectangle at (10.6, 4.2) of 32.9 × 16 reads 32 × 16
    // pixels from (10, 4), exactly as many as the new texture holds.
    texture->SetPixels(sprite->texture()->GetPixels(static_cast<int>(rect.x), static_cast<int>(rect.y), width, height));
    texture->Apply();
    return texture;
}

}  // namespace paint
