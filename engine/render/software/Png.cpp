#include "engine/render/software/Png.h"

#include <climits>
#include <cstring>
#include <fstream>

#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/platform/Debug.h"

// The stb implementations come from the system's libstb, so neither STB_IMAGE_IMPLEMENTATION nor
// STB_IMAGE_WRITE_IMPLEMENTATION is defined here.

namespace engine {

namespace {

struct DecodedImage {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // row 0 at the bottom
};

bool DecodeRgba(std::span<const uint8_t> bytes, DecodedImage& out) {
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT_MAX)) {
        Debug::LogError(Concat("Png: cannot decode ", bytes.size(), " bytes"));
        return false;
    }
    int length = static_cast<int>(bytes.size());
    int w = 0, h = 0, channels = 0;
    if (!stbi_info_from_memory(bytes.data(), length, &w, &h, &channels)) {
        Debug::LogError(Concat("Png: the data is not a picture (", stbi_failure_reason(), ")"));
        return false;
    }
    if (w < 1 || h < 1 || w > Texture2D::kMaxSize || h > Texture2D::kMaxSize) {
        Debug::LogError(
            Concat("Png: a ", w, "x", h, " picture is larger than ", Texture2D::kMaxSize, " pixels a side"));
        return false;
    }
    stbi_uc* pixels = stbi_load_from_memory(bytes.data(), length, &w, &h, &channels, 4);
    if (!pixels) {
        Debug::LogError(Concat("Png: the picture does not decode (", stbi_failure_reason(), ")"));
        return false;
    }
    size_t stride = static_cast<size_t>(w) * 4;
    out.width = w;
    out.height = h;
    out.rgba.resize(stride * h);
    for (int y = 0; y < h; ++y) std::memcpy(out.rgba.data() + stride * (h - 1 - y), pixels + stride * y, stride);
    stbi_image_free(pixels);
    return true;
}

void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    const auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

// `rows(y)` gives row y counted from the bottom.
template <class RowFn>
std::vector<uint8_t> EncodeRows(int width, int height, RowFn rows) {
    std::vector<uint8_t> out;
    if (width < 1 || height < 1) {
        Debug::LogError("Png: nothing to encode in an empty picture");
        return out;
    }
    size_t stride = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> topFirst(stride * height);
    for (int y = 0; y < height; ++y) std::memcpy(topFirst.data() + stride * (height - 1 - y), rows(y), stride);
    if (!stbi_write_png_to_func(&AppendBytes, &out, width, height, 4, topFirst.data(), static_cast<int>(stride))) {
        Debug::LogError("Png: encoding failed");
        out.clear();
    }
    return out;
}

bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    if (bytes.empty()) return false;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file) {
        Debug::LogError(Concat("Png: cannot write '", path, "'"));
        return false;
    }
    return true;
}

}  // namespace

std::shared_ptr<Texture2D> Png::Decode(std::span<const uint8_t> bytes, std::string_view name) {
    DecodedImage image;
    if (!DecodeRgba(bytes, image)) return nullptr;
    auto texture = Texture2D::Create(image.width, image.height);
    texture->SetName(std::string(name));
    texture->LoadRawTextureData(image.rgba);
    texture->Apply();
    return texture;
}

bool Png::LoadInto(Texture2D& texture, std::span<const uint8_t> bytes) {
    DecodedImage image;
    if (!DecodeRgba(bytes, image)) return false;
    texture.Reinitialize(image.width, image.height, TextureFormat::RGBA32);
    texture.LoadRawTextureData(image.rgba);
    texture.Apply();
    return true;
}

std::vector<uint8_t> Png::Encode(const FrameBuffer& frame) {
    return EncodeRows(frame.width(), frame.height(), [&](int y) { return frame.row(y); });
}

std::vector<uint8_t> Png::Encode(const Texture2D& texture) {
    std::vector<Color32> pixels = texture.GetPixels32();
    return EncodeRows(texture.width(), texture.height(),
                      [&](int y) { return pixels.data() + static_cast<size_t>(y) * texture.width(); });
}

bool Png::Write(const std::string& path, const FrameBuffer& frame) { return WriteFile(path, Encode(frame)); }

bool Png::Write(const std::string& path, const Texture2D& texture) { return WriteFile(path, Encode(texture)); }

}  // namespace engine
