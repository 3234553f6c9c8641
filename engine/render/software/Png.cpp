#include "engine/render/software/Png.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <fstream>
#include <iterator>

#include <stb_image.h>
#include <zlib.h>

#include "engine/platform/Debug.h"
#include "engine/render/software/DrawWorkers.h"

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
// well once each row is given as its difference from the row above it.
constexpr int kDeflateLevel = 1;
constexpr int kDeflateStrategy = Z_RLE;
constexpr uint8_t kFilterUp = 2;
// The rows are deflated in stripes of about this many bytes, several stripes at a time. The stripes
// follow from the picture's size alone, so a picture gives the same bytes on any number of threads.
constexpr size_t kStripeBytes = 256 * 1024;
// A stripe but the last ends in a sync flush, which may take a few bytes more than deflateBound counts.
constexpr size_t kFlushMargin = 16;
// The zlib stream's header: deflate with a 32 KiB window, packed at the fastest level.
constexpr uint8_t kZlibHeader[] = {0x78, 0x01};

void AppendUint32(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

// A chunk: length, type, data and the CRC of type and data. BeginChunk gives where the type starts,
// for EndChunk, which appends the CRC once the data is in.
size_t BeginChunk(std::vector<uint8_t>& out, const char type[4], size_t size) {
    AppendUint32(out, static_cast<uint32_t>(size));
    const size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    return typeAt;
}

void EndChunk(std::vector<uint8_t>& out, size_t typeAt) {
    const uLong crc = crc32(0, out.data() + typeAt, static_cast<uInt>(out.size() - typeAt));
    AppendUint32(out, static_cast<uint32_t>(crc));
}

void AppendChunk(std::vector<uint8_t>& out, const char type[4], std::span<const uint8_t> data) {
    const size_t typeAt = BeginChunk(out, type, data.size());
    out.insert(out.end(), data.begin(), data.end());
    EndChunk(out, typeAt);
}

// Writes a row after its filter byte: as it is when `above` is null (the top row), else as its
// difference from the row above it.
void FilterRow(uint8_t* line, const uint8_t* row, const uint8_t* above, size_t stride) {
    line[0] = above ? kFilterUp : 0;
    if (!above) {
        std::memcpy(line + 1, row, stride);
        return;
    }
    using u8x16 = uint8_t __attribute__((vector_size(16)));
    size_t i = 0;
    for (; i + 16 <= stride; i += 16) {
        u8x16 a, b;
        std::memcpy(&a, row + i, 16);
        std::memcpy(&b, above + i, 16);
        a -= b;
        std::memcpy(line + 1 + i, &a, 16);
    }
    for (; i < stride; ++i) line[1 + i] = static_cast<uint8_t>(row[i] - above[i]);
}

// A run of rows deflated on its own, as raw deflate into its own part of a shared buffer.
struct Stripe {
    int top = 0, rows = 0;  // counted in the file's order, top row first
    size_t at = 0;          // where its part of the buffer starts
    size_t capacity = 0;    // and how long it is
    size_t packed = 0;      // bytes written
    uLong adler = 1;        // adler32 of the filtered rows
    bool ok = false;
};

// Deflates the stripe's filtered rows into out[at, at + capacity). `fileRow(r)` gives the file's row r.
// Every stripe but the last ends in a sync flush, which leaves it on a byte boundary with no final block,
// so the stripes concatenate into one stream.
template <class FileRowFn>
void DeflateStripe(Stripe& stripe, bool last, size_t stride, FileRowFn fileRow, uint8_t* out) {
    z_stream stream{};
    if (deflateInit2(&stream, kDeflateLevel, Z_DEFLATED, -15, 8, kDeflateStrategy) != Z_OK) return;
    std::vector<uint8_t> line(stride + 1);
    stream.next_out = out + stripe.at;
    stream.avail_out = static_cast<uInt>(stripe.capacity);
    bool ok = true;
    for (int r = stripe.top; ok && r < stripe.top + stripe.rows; ++r) {
        FilterRow(line.data(), fileRow(r), r > 0 ? fileRow(r - 1) : nullptr, line.size() - 1);
        stripe.adler = adler32(stripe.adler, line.data(), static_cast<uInt>(line.size()));
        stream.next_in = line.data();
        stream.avail_in = static_cast<uInt>(line.size());
        const bool end = r + 1 == stripe.top + stripe.rows;
        const int flush = !end ? Z_NO_FLUSH : last ? Z_FINISH : Z_SYNC_FLUSH;
        const int result = deflate(&stream, flush);
        // A sync flush is complete when room is left over; a finish says so.
        ok = stream.avail_in == 0 && (flush == Z_FINISH ? result == Z_STREAM_END : result == Z_OK) &&
             (flush != Z_SYNC_FLUSH || stream.avail_out > 0);
    }
    stripe.packed = stream.total_out;
    stripe.ok = ok;
    deflateEnd(&stream);
}

// `rows(y)` gives row y counted from the bottom; it is called from several threads at once.
template <class RowFn>
std::vector<uint8_t> EncodeRows(int width, int height, RowFn rows) {
    std::vector<uint8_t> out;
    if (width < 1 || height < 1) {
        Debug::LogError("Png: nothing to encode in an empty picture");
        return out;
    }
    const size_t stride = static_cast<size_t>(width) * 4;
    const auto fileRow = [&](int r) { return reinterpret_cast<const uint8_t*>(rows(height - 1 - r)); };

    const int stripeRows = static_cast<int>(std::max<size_t>(1, kStripeBytes / (stride + 1)));
    std::vector<Stripe> stripes;
    size_t capacity = 0;
    for (int top = 0; top < height; top += stripeRows) {
        Stripe stripe;
        stripe.top = top;
        stripe.rows = std::min(stripeRows, height - top);
        stripe.at = capacity;
        stripe.capacity = deflateBound(nullptr, static_cast<uLong>(stripe.rows * (stride + 1))) + kFlushMargin;
        capacity += stripe.capacity;
        stripes.push_back(stripe);
    }
    // Left uninitialised: a stripe touches only the bytes it writes.
    const std::unique_ptr<uint8_t[]> packed(new uint8_t[capacity]);
    const int count = static_cast<int>(stripes.size());
    DrawWorkers::Shared().Run(DrawWorkers::UsableCores(), count, [&](int i) {
        DeflateStripe(stripes[static_cast<size_t>(i)], i + 1 == count, stride, fileRow, packed.get());
    });

    size_t packedSize = 0;
    uLong adler = 1;
    for (const Stripe& stripe : stripes) {
        if (!stripe.ok) {
            Debug::LogError("Png: encoding failed");
            return out;
        }
        packedSize += stripe.packed;
        adler = adler32_combine(adler, stripe.adler, static_cast<z_off_t>(stripe.rows * (stride + 1)));
    }
    const size_t idatSize = sizeof kZlibHeader + packedSize + 4;

    const uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The header chunk takes 25 bytes; each chunk adds 12 to its data.
    out.reserve(sizeof signature + 25 + 12 + idatSize + 12);
    out.insert(out.end(), std::begin(signature), std::end(signature));
    std::vector<uint8_t> header;
    AppendUint32(header, static_cast<uint32_t>(width));
    AppendUint32(header, static_cast<uint32_t>(height));
    // 8 bits a channel, red-green-blue-alpha, deflate, adaptive filters, not interlaced.
    header.insert(header.end(), {8, 6, 0, 0, 0});
    AppendChunk(out, "IHDR", header);
    const size_t idatAt = BeginChunk(out, "IDAT", idatSize);
    out.insert(out.end(), std::begin(kZlibHeader), std::end(kZlibHeader));
    for (const Stripe& stripe : stripes)
        out.insert(out.end(), packed.get() + stripe.at, packed.get() + stripe.at + stripe.packed);
    AppendUint32(out, static_cast<uint32_t>(adler));
    EndChunk(out, idatAt);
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
