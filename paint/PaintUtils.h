#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Color.h"

namespace engine {
class Sprite;
class Texture2D;
}  // namespace engine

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

    // to[i] := 255 where from[i] > limit, else 0, for `count` bytes.
    static void Binarise(const uint8_t* from, size_t count, uint8_t limit, uint8_t* to);

    // The texture's pixels as r, g, b, a bytes, rows in the texture's order.
    static std::vector<uint8_t> TextureToBytes(const engine::Texture2D& texture);
    // The same into `bytes`, which keeps its memory when it is large enough.
    static void ReadTextureBytes(const engine::Texture2D& texture, std::vector<uint8_t>& bytes);

    // A new texture of the sprite's rectangle (width and height truncated), 8-bit ARGB without mipmaps,
    // holding the pixels of the sprite's texture inside that rectangle; applied. None for no sprite.
    static std::shared_ptr<engine::Texture2D> ConvertSpriteToTexture2DForBmp(
        const std::shared_ptr<engine::Sprite>& sprite);
};

}  // namespace paint
