#include "engine/render/software/Png.h"

#include <climits>
#include <cstring>
#include <fstream>
#include <iterator>

#include <stb_image.h>
#include <zlib.h>

#include "engine/platform/Debug.h"

// The stb implementation comes from the system's libstb, so STB_IMAGE_IMPLEMENTATION is not defined
// here. Pictures are written by zlib.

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

// Screenshots are written while a child plays: the fastest deflate level still packs flat game art
// well once each row is given as its difference from the row below it on screen.
constexpr int kDeflateLevel = 1;
constexpr int kDeflateStrategy = Z_RLE;
constexpr uint8_t kFilterUp = 2;

void AppendUint32(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

// A chunk: length, type, data and the CRC of type and data.
void AppendChunk(std::vector<uint8_t>& out, const char type[4], std::span<const uint8_t> data) {
    AppendUint32(out, static_cast<uint32_t>(data.size()));
    const size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(0, out.data() + typeAt, static_cast<uInt>(out.size() - typeAt));
    AppendUint32(out, static_cast<uint32_t>(crc));
}

// Deflates the picture's rows into a zlib stream, a row at a time: top first, each after its filter
// byte, and every row but the top one as its difference from the row above it.
class RowDeflater {
public:
    RowDeflater() { ok_ = deflateInit2(&stream_, kDeflateLevel, Z_DEFLATED, 15, 8, kDeflateStrategy) == Z_OK; }
    ~RowDeflater() {
        if (ok_) deflateEnd(&stream_);
    }
    RowDeflater(const RowDeflater&) = delete;
    RowDeflater& operator=(const RowDeflater&) = delete;

    // `above` is null for the top row.
    void Add(const uint8_t* row, const uint8_t* above, size_t stride) {
        line_.resize(stride + 1);
        line_[0] = above ? kFilterUp : 0;
        if (above) {
            using u8x16 = uint8_t __attribute__((vector_size(16)));
            size_t i = 0;
            for (; i + 16 <= stride; i += 16) {
                u8x16 a, b;
                std::memcpy(&a, row + i, 16);
                std::memcpy(&b, above + i, 16);
                a -= b;
                std::memcpy(line_.data() + 1 + i, &a, 16);
            }
            for (; i < stride; ++i) line_[1 + i] = static_cast<uint8_t>(row[i] - above[i]);
        } else {
            std::memcpy(line_.data() + 1, row, stride);
        }
        Feed(Z_NO_FLUSH);
    }

    // The whole stream, or false when zlib failed.
    bool Finish(std::vector<uint8_t>& packed) {
        line_.clear();
        Feed(Z_FINISH);
        packed.swap(packed_);
        packed.resize(stream_.total_out);
        return ok_;
    }

private:
    void Feed(int flush) {
        if (!ok_) return;
        stream_.next_in = line_.data();
        stream_.avail_in = static_cast<uInt>(line_.size());
        for (;;) {
            if (packed_.size() - stream_.total_out < kOutputStep) packed_.resize(packed_.size() + kOutputStep);
            stream_.next_out = packed_.data() + stream_.total_out;
            stream_.avail_out = static_cast<uInt>(packed_.size() - stream_.total_out);
            const int result = deflate(&stream_, flush);
            if (result == Z_STREAM_END) return;
            if (result != Z_OK && result != Z_BUF_ERROR) {
                ok_ = false;
                return;
            }
            if (stream_.avail_in == 0 && stream_.avail_out > 0 && flush == Z_NO_FLUSH) return;
        }
    }

    static constexpr size_t kOutputStep = 256 * 1024;
    z_stream stream_{};
    bool ok_ = false;
    std::vector<uint8_t> line_, packed_;
};

// `rows(y)` gives row y counted from the bottom.
template <class RowFn>
std::vector<uint8_t> EncodeRows(int width, int height, RowFn rows) {
    std::vector<uint8_t> out;
    if (width < 1 || height < 1) {
        Debug::LogError("Png: nothing to encode in an empty picture");
        return out;
    }
    const size_t stride = static_cast<size_t>(width) * 4;
    RowDeflater deflater;
    for (int y = height - 1; y >= 0; --y)
        deflater.Add(reinterpret_cast<const uint8_t*>(rows(y)),
                     y + 1 < height ? reinterpret_cast<const uint8_t*>(rows(y + 1)) : nullptr, stride);
    std::vector<uint8_t> packed;
    if (!deflater.Finish(packed)) {
        Debug::LogError("Png: encoding failed");
        return out;
    }

    const uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    out.reserve(packed.size() + 64);
    out.insert(out.end(), std::begin(signature), std::end(signature));
    std::vector<uint8_t> header;
    AppendUint32(header, static_cast<uint32_t>(width));
    AppendUint32(header, static_cast<uint32_t>(height));
    // 8 bits a channel, red-green-blue-alpha, deflate, adaptive filters, not interlaced.
    header.insert(header.end(), {8, 6, 0, 0, 0});
    AppendChunk(out, "IHDR", header);
    AppendChunk(out, "IDAT", packed);
    AppendChunk(out, "IEND", {});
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
