#include "paint/PaintUtils.h"

#include <cmath>

#include "engine/platform/Debug.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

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

std::vector<uint8_t> PaintUtils::TextureToBytes(const engine::Texture2D& texture) {
    // An RGBA32 texture holds the bytes already: each byte read as a colour channel and truncated back
    // gives itself.
    if (texture.format() == engine::TextureFormat::RGBA32) return texture.GetRawTextureData();
    std::vector<uint8_t> bytes;
    const std::vector<engine::Color> colours = texture.GetPixels();
    bytes.reserve(colours.size() * 4);
    for (const engine::Color& c : colours)
        bytes.insert(bytes.end(), {ChannelToByte(c.r), ChannelToByte(c.g), ChannelToByte(c.b), ChannelToByte(c.a)});
    return bytes;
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
    texture->SetPixels(sprite->texture()->GetPixels(static_cast<int>(rect.x), static_cast<int>(rect.y), width, height));
    texture->Apply();
    return texture;
}

}  // namespace paint
