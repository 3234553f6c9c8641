#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Texture2D.h"
#include "engine/render/software/FrameBuffer.h"

namespace engine {

// PNG in and out. Files store the top row first; frames and textures keep row 0 at the bottom, so
// both directions flip.
class Png {
public:
    // An RGBA32 texture with the picture (PNG, or another format that stb reads, such as JPEG), already
    // uploaded; bytes that do not decode (or a picture larger than Texture2D::kMaxSize) give nullptr and a
    // log line. The texture is named `name`.
    static std::shared_ptr<Texture2D> Decode(std::span<const uint8_t> bytes, std::string_view name = "");
    // Gives the texture the picture's size, RGBA32 format and pixels, and uploads it. Bytes that do not
    // decode are logged and leave the texture as it was.
    static bool LoadInto(Texture2D& texture, std::span<const uint8_t> bytes);

    // Empty (and logged) for an empty frame.
    static std::vector<uint8_t> Encode(const FrameBuffer& frame);
    static std::vector<uint8_t> Encode(const Texture2D& texture);
    // Writes the file; failures are logged and give false.
    static bool Write(const std::string& path, const FrameBuffer& frame);
    static bool Write(const std::string& path, const Texture2D& texture);
};

}  // namespace engine
