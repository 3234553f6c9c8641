/*
 * Converts pixels between four storage formats and keeps each texture in two buffers: raw_, laid
 * out in the texture's format, and uploaded_, which is Color32. Set calls and LoadRawTextureData
 * write raw_, and Apply converts it into uploaded_. For RGBA32 both buffers would hold the same
 * bytes, so raw_ may be emptied with pixelsReleased_ set; code that then reads or writes raw_ must
 * call TakeBackPixels first, unless it replaces every byte. Changes to uploaded_ end in
 * Uploaded(), whose new content id makes cached results such as IsOpaque stale.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

#include "engine/platform/Debug.h"
#include "engine/render/software/FrameBuffer.h"

namespace engine {

// The memcpy calls between raw_ and uploaded_, and the casts in PixelsInPlace and
// UploadRawTextureBlock, treat a Color32 as exactly four bytes; padding would shift every pixel
// after the first.
static_assert(sizeof(Color32) == 4, "Color32 must be four packed bytes");

namespace {

// RGBA bytes of the colours, four channels at a time, rounded and clamped as Color32 does.
void ToBytes(std::span<const Color> colors, uint8_t* out) {
    using f32x4 = float __attribute__((vector_size(16)));
    using i32x4 = int32_t __attribute__((vector_size(16)));
    const f32x4 zero = {0, 0, 0, 0}, one = {1, 1, 1, 1};
    for (const Color& c : colors) {
        f32x4 v = {c.r, c.g, c.b, c.a};
        v = v < zero ? zero : (v > one ? one : v);
        // The conversion truncates, so adding 0.5 rounds to the nearest byte: 0.5 gives 127.5 +
        // 0.5 = 128. After the clamp the largest value is 255.5, which still truncates to 255 and
        // fits a byte.
        const i32x4 bytes = __builtin_convertvector(v * 255.0f + 0.5f, i32x4);
        for (int k = 0; k < 4; ++k) out[k] = static_cast<uint8_t>(bytes[k]);
        out += 4;
    }
}

// Builds the half from the float's bits: sign, 5 exponent bits with a bias of 15, and 10 mantissa
// bits. For 1.0f the stored exponent is 127, so e is 15 and the result is 15 << 10 = 0x3c00.
uint16_t FloatToHalf(float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    uint16_t sign = static_cast<uint16_t>((bits >> 16) & 0x8000u);
    uint32_t mantissa = bits & 0x7fffffu;
    int exponent = static_cast<int>((bits >> 23) & 0xffu);
    // Infinity has a zero mantissa and stays infinity. A NaN loses its payload, but the 0x200 bit
    // keeps its mantissa nonzero, without which it would turn into infinity.
    if (exponent == 255) return static_cast<uint16_t>(sign | 0x7c00u | (mantissa ? 0x200u : 0u));
    int e = exponent - 127 + 15;
    if (e >= 31) return static_cast<uint16_t>(sign | 0x7c00u);
    uint32_t half, rest, halfway;
    // Too small for a normal half: the implicit leading one is written out and shifted down into a
    // subnormal. At e = -10 the shift is 24, so half starts at 0 and only rounding can lift it to
    // 1, the smallest subnormal. Anything smaller becomes a signed zero.
    if (e <= 0) {
        if (e < -10) return sign;
        mantissa |= 0x800000u;
        int shift = 14 - e;
        half = mantissa >> shift;
        rest = mantissa & ((1u << shift) - 1u);
        halfway = 1u << (shift - 1);
    } else {
        // Exponent and mantissa sit next to each other, which lets the rounding below carry from
        // one into the other: 65520 gives 0x7bff with rest exactly halfway, and since 0x7bff is
        // odd it becomes 0x7c00, infinity.
        half = (static_cast<uint32_t>(e) << 10) | (mantissa >> 13);
        rest = mantissa & 0x1fffu;
        halfway = 0x1000u;
    }
    // Round to nearest even; a carry out of the mantissa correctly bumps the exponent.
    if (rest > halfway || (rest == halfway && (half & 1u))) ++half;
    return static_cast<uint16_t>(sign | half);
}

float HalfToFloat(uint16_t half) {
    bool negative = (half & 0x8000u) != 0;
    int exponent = (half >> 10) & 0x1f;
    uint32_t mantissa = half & 0x3ffu;
    if (exponent == 0) {
        // Zero and subnormal halves have no implicit leading one; their value is mantissa * 2^-24,
        // which a float holds exactly. Negating afterwards keeps minus zero.
        float f = std::ldexp(static_cast<float>(mantissa), -24);
        return negative ? -f : f;
    }
    uint32_t bits = (negative ? 0x80000000u : 0u) | (mantissa << 13);
    // Moves the exponent from bias 15 to bias 127, so 0x3c00 has 15 become 127 and gives 1.0.
    // Exponent 31 maps to the float's all-ones exponent with the mantissa kept, so infinity and
    // NaN survive.
    bits |= exponent == 31 ? 0x7f800000u : static_cast<uint32_t>(exponent - 15 + 127) << 23;
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

// Both places that set a size from a caller's numbers go through here, so width_ and height_ stay
// in 1..kMaxSize. Wrap relies on this when it divides by the size, and it limits raw_ to 8192 *
// 8192 * 16 bytes, 1 GiB.
int ClampSize(int size, const char* what) {
    if (size >= 1 && size <= Texture2D::kMaxSize) return size;
    int clamped = size < 1 ? 1 : Texture2D::kMaxSize;
    Debug::LogError(
        Concat("Texture2D: ", what, " ", size, " is outside 1..", Texture2D::kMaxSize, "; using ", clamped));
    return clamped;
}

int Wrap(int i, int size, TextureWrapMode mode) {
    if (mode == TextureWrapMode::Clamp) return i < 0 ? 0 : (i >= size ? size - 1 : i);
    // The remainder takes the sign of i, so negative indices need one more period: with size 4, -1
    // % 4 is -1 and becomes 3, while -4 gives 0 and stays.
    int r = i % size;
    return r < 0 ? r + size : r;
}

const char* FormatName(TextureFormat format) {
    switch (format) {
        case TextureFormat::RGBA32: return "RGBA32";
        case TextureFormat::ARGB32: return "ARGB32";
        case TextureFormat::RGBAHalf: return "RGBAHalf";
        case TextureFormat::RGBAFloat: return "RGBAFloat";
    }
    return "?";
}

}  // namespace

Texture2D::Texture2D(int width, int height, TextureFormat format, bool /*mipChain: no mipmaps are kept*/) {
    Reinitialize(width, height, format);
}

std::shared_ptr<Texture2D> Texture2D::CreateUploaded(int width, int height, std::vector<Color32> pixels) {
    // Made at its smallest and then given its size, so that no pixels are cleared that are replaced next.
    auto texture = Create(1, 1);
    texture->width_ = ClampSize(width, "width");
    texture->height_ = ClampSize(height, "height");
    // Compared with the clamped size, so a width or height outside the limits usually fails here
    // too, even when the list matched the size that was asked for. This path does not raise
    // uploadCount_.
    if (pixels.size() != texture->PixelCount()) {
        Debug::LogError(Concat("Texture2D.CreateUploaded: got ", pixels.size(), " pixels for a ", texture->width_, "x",
                               texture->height_, " texture; it is left transparent"));
        texture->Reinitialize(texture->width_, texture->height_);
        return texture;
    }
    texture->uploaded_ = std::move(pixels);
    ++texture->uploadCount_;
    texture->Uploaded();
    texture->pixelsReleased_ = true;
    // Swapping with an empty vector gives the memory back; clear() would keep the capacity, which
    // MemoryBytes counts.
    std::vector<uint8_t>().swap(texture->raw_);
    return texture;
}

int Texture2D::BytesPerPixel(TextureFormat format) {
    switch (format) {
        case TextureFormat::RGBA32:
        case TextureFormat::ARGB32: return 4;
        case TextureFormat::RGBAHalf: return 8;
        case TextureFormat::RGBAFloat: return 16;
    }
    return 4;
}

void Texture2D::Reinitialize(int width, int height) { Reinitialize(width, height, format_); }

void Texture2D::Reinitialize(int width, int height, TextureFormat format) {
    width_ = ClampSize(width, "width");
    height_ = ClampSize(height, "height");
    format_ = format;
    // uploaded_ is sized here and nowhere else except by CreateUploaded, so later copies into it
    // can rely on it holding PixelCount() elements. In raw_, zero bytes mean transparent black in
    // all four formats.
    uploaded_.assign(PixelCount(), Color32(0, 0, 0, 0));
    // An RGBA32 texture's new pixels are the uploaded copy's bytes until they are read or written (as after
    // UploadRawTextureData), so that a texture loaded next clears no copy of its own first.
    pixelsReleased_ = format_ == TextureFormat::RGBA32;
    if (pixelsReleased_)
        std::vector<uint8_t>().swap(raw_);
    else
        raw_.assign(RawSize(), 0);
    Uploaded();
}

// The counter is shared by all textures and atomic, so two textures never get the same id, even
// from different threads. Ids start at 1, which leaves the initial 0 in opaqueChecked_ matching no
// contents.
void Texture2D::Uploaded() {
    static std::atomic<uint64_t> contents{0};
    contentId_ = ++contents;
}

bool Texture2D::IsOpaque() const {
    // The constructor has already taken an id, so the first call always scans. Later calls reuse
    // opaque_ until uploaded_ changes; pixels that were set but not applied do not count.
    if (opaqueChecked_ != contentId_) {
        opaque_ = std::all_of(uploaded_.begin(), uploaded_.end(), [](Color32 c) { return c.a == 255; });
        opaqueChecked_ = contentId_;
    }
    return opaque_;
}

// Reads raw_ directly, so the caller must have called TakeBackPixels and checked the index. The
// 32-bit formats are decoded in ReadAt32 and the float formats here; each function hands the
// other's formats over, and the split must stay complete or the two would call each other forever.
Color Texture2D::ReadAt(size_t index) const {
    const uint8_t* p = raw_.data() + index * static_cast<size_t>(BytesPerPixel(format_));
    switch (format_) {
        case TextureFormat::RGBA32:
        case TextureFormat::ARGB32: return ReadAt32(index);
        case TextureFormat::RGBAHalf: {
            uint16_t h[4];
            std::memcpy(h, p, sizeof h);
            return {HalfToFloat(h[0]), HalfToFloat(h[1]), HalfToFloat(h[2]), HalfToFloat(h[3])};
        }
        case TextureFormat::RGBAFloat: {
            float f[4];
            std::memcpy(f, p, sizeof f);
            return {f[0], f[1], f[2], f[3]};
        }
    }
    return {};
}

// The half and float formats store the colour without clamping, so a channel of 2.0 survives a
// write and a read. The 32-bit formats go through Color32 and keep 0..1 in steps of 1/255.
void Texture2D::WriteAt(size_t index, Color c) {
    uint8_t* p = raw_.data() + index * static_cast<size_t>(BytesPerPixel(format_));
    switch (format_) {
        case TextureFormat::RGBA32:
        case TextureFormat::ARGB32: WriteAt32(index, Color32(c)); return;
        case TextureFormat::RGBAHalf: {
            uint16_t h[4] = {FloatToHalf(c.r), FloatToHalf(c.g), FloatToHalf(c.b), FloatToHalf(c.a)};
            std::memcpy(p, h, sizeof h);
            return;
        }
        case TextureFormat::RGBAFloat: {
            float f[4] = {c.r, c.g, c.b, c.a};
            std::memcpy(p, f, sizeof f);
            return;
        }
    }
}

Color32 Texture2D::ReadAt32(size_t index) const {
    const uint8_t* p = raw_.data() + index * static_cast<size_t>(BytesPerPixel(format_));
    switch (format_) {
        case TextureFormat::RGBA32: return {p[0], p[1], p[2], p[3]};
        case TextureFormat::ARGB32: return {p[1], p[2], p[3], p[0]};
        default: return Color32(ReadAt(index));
    }
}

void Texture2D::WriteAt32(size_t index, Color32 c) {
    uint8_t* p = raw_.data() + index * static_cast<size_t>(BytesPerPixel(format_));
    switch (format_) {
        case TextureFormat::RGBA32: p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a; return;
        case TextureFormat::ARGB32: p[0] = c.a, p[1] = c.r, p[2] = c.g, p[3] = c.b; return;
        default: WriteAt(index, Color(c)); return;
    }
}

bool Texture2D::BlockInside(int x, int y, int blockWidth, int blockHeight, const char* operation) const {
    // The sizes are tested for sign first and then subtracted from the texture's size, so a huge x
    // cannot overflow as x + blockWidth could. In a width of 8, x = 6 with 3 columns fails because
    // 6 > 5. An empty block passes, even at x == width_.
    if (x >= 0 && y >= 0 && blockWidth >= 0 && blockHeight >= 0 && x <= width_ - blockWidth &&
        y <= height_ - blockHeight)
        return true;
    Debug::LogError(Concat("Texture2D.", operation, ": block (", x, ", ", y, ", ", blockWidth, ", ", blockHeight,
                           ") is not inside the ", width_, "x", height_, " texture '", name_, "'"));
    return false;
}

// Only RGBA32 textures are ever released, so RawSize() is exactly the byte size of uploaded_ and
// the bytes need no conversion. The drawn contents do not change, hence no new content id. It is
// const because getters call it; raw_ and the flag are mutable.
void Texture2D::TakeBackPixels() const {
    if (!pixelsReleased_) return;
    pixelsReleased_ = false;
    raw_.resize(RawSize());
    std::memcpy(raw_.data(), uploaded_.data(), raw_.size());
}

// The pointer follows the buffer that holds the pixels now, so fetch it again after other calls:
// once a read or write takes the pixels back, an old pointer still shows uploaded_ while new
// writes go to raw_.
const Color32* Texture2D::PixelsInPlace() const {
    if (format_ != TextureFormat::RGBA32) return nullptr;
    return pixelsReleased_ ? uploaded_.data() : reinterpret_cast<const Color32*>(raw_.data());
}

// The reference is to raw_ itself, so a later UploadRawTextureData or UploadRawTextureBlock on an
// RGBA32 texture leaves it empty.
const std::vector<uint8_t>& Texture2D::GetRawTextureData() const {
    TakeBackPixels();
    return raw_;
}

Color Texture2D::GetPixel(int x, int y) const {
    // A single read makes a released texture hold its full second copy again. For RGBA32,
    // GetPixels and GetPixels32 avoid this by reading through PixelsInPlace.
    TakeBackPixels();
    size_t i = static_cast<size_t>(Wrap(y, height_, wrapMode_)) * width_ + Wrap(x, width_, wrapMode_);
    return ReadAt(i);
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
    if (!std::isfinite(u) || !std::isfinite(v)) return GetPixel(0, 0);
    // Subtracting 0.5 makes texel centres whole numbers. With width 4, u = 0.5 gives fx = 1.5, so
    // texels 1 and 2 are mixed half and half.
    float fx = u * width_ - 0.5f, fy = v * height_ - 0.5f;
    float x0f = std::floor(fx), y0f = std::floor(fy);
    float tx = fx - x0f, ty = fy - y0f;
    int x0, y0;
    if (wrapMode_ == TextureWrapMode::Clamp) {
        // The limits keep the cast within int without changing the result: at -1 both neighbours
        // clamp to texel 0, and at width_ both clamp to the last one, so the weight tx no longer
        // matters.
        x0 = static_cast<int>(std::clamp(x0f, -1.0f, static_cast<float>(width_)));
        y0 = static_cast<int>(std::clamp(y0f, -1.0f, static_cast<float>(height_)));
    } else {
        // One period is enough; GetPixel wraps negative indices.
        x0 = static_cast<int>(std::fmod(x0f, static_cast<float>(width_)));
        y0 = static_cast<int>(std::fmod(y0f, static_cast<float>(height_)));
    }
    Color a = GetPixel(x0, y0), b = GetPixel(x0 + 1, y0), c = GetPixel(x0, y0 + 1), d = GetPixel(x0 + 1, y0 + 1);
    Color bottom = a * (1 - tx) + b * tx, top = c * (1 - tx) + d * tx;
    return bottom * (1 - ty) + top * ty;
}

std::vector<Color> Texture2D::GetPixels() const { return GetPixels(0, 0, width_, height_); }

std::vector<Color> Texture2D::GetPixels(int x, int y, int blockWidth, int blockHeight) const {
    // Must come before the allocation, since a negative size cast to size_t would ask for an
    // enormous vector.
    if (!BlockInside(x, y, blockWidth, blockHeight, "GetPixels")) return {};
    std::vector<Color> out(static_cast<size_t>(blockWidth) * static_cast<size_t>(blockHeight));
    CopyBlock(x, y, blockWidth, blockHeight, out.data());
    return out;
}

bool Texture2D::GetPixels(int x, int y, int blockWidth, int blockHeight, std::span<Color> out) const {
    if (!BlockInside(x, y, blockWidth, blockHeight, "GetPixels")) return false;
    if (out.size() != static_cast<size_t>(blockWidth) * static_cast<size_t>(blockHeight)) {
        Debug::LogError(Concat("Texture2D.GetPixels: room for ", out.size(), " colours, the block has ",
                               static_cast<size_t>(blockWidth) * static_cast<size_t>(blockHeight)));
        return false;
    }
    CopyBlock(x, y, blockWidth, blockHeight, out.data());
    return true;
}

void Texture2D::CopyBlock(int x, int y, int blockWidth, int blockHeight, Color* to) const {
    // RGBA32 is copied row by row from whichever buffer holds it, so a released texture stays
    // released. std::copy converts each Color32 to Color on the way.
    if (const Color32* pixels = PixelsInPlace()) {
        for (int row = y; row < y + blockHeight; ++row) {
            const Color32* from = pixels + static_cast<size_t>(row) * static_cast<size_t>(width_) + x;
            to = std::copy(from, from + blockWidth, to);
        }
        return;
    }
    TakeBackPixels();
    for (int row = y; row < y + blockHeight; ++row)
        for (int col = x; col < x + blockWidth; ++col) *to++ = ReadAt(static_cast<size_t>(row) * width_ + col);
}

std::vector<Color32> Texture2D::GetPixels32() const {
    if (const Color32* pixels = PixelsInPlace()) return {pixels, pixels + PixelCount()};
    TakeBackPixels();
    std::vector<Color32> out(PixelCount());
    for (size_t i = 0; i < out.size(); ++i) out[i] = ReadAt32(i);
    return out;
}

void Texture2D::SetPixel(int x, int y, Color color) {
    // Writes do not follow the wrap mode as GetPixel does. The test comes before TakeBackPixels,
    // so a dropped write never costs a copy of the texture.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    TakeBackPixels();
    WriteAt(static_cast<size_t>(y) * width_ + x, color);
}

void Texture2D::SetPixels(std::span<const Color> colors) {
    if (colors.size() != PixelCount()) {
        Debug::LogError(Concat("Texture2D.SetPixels: got ", colors.size(), " colours, the ", width_, "x", height_,
                               " texture '", name_, "' needs ", PixelCount()));
        return;
    }
    // Needed even though every pixel is replaced: it gives raw_ its size back and clears
    // pixelsReleased_, without which Apply would return early and never upload the new colours.
    TakeBackPixels();
    if (format_ == TextureFormat::RGBA32) {
        ToBytes(colors, raw_.data());
        return;
    }
    for (size_t i = 0; i < colors.size(); ++i) WriteAt(i, colors[i]);
}

void Texture2D::SetPixels(int x, int y, int blockWidth, int blockHeight, std::span<const Color> colors) {
    if (!BlockInside(x, y, blockWidth, blockHeight, "SetPixels")) return;
    size_t needed = static_cast<size_t>(blockWidth) * blockHeight;
    if (colors.size() != needed) {
        Debug::LogError(Concat("Texture2D.SetPixels: got ", colors.size(), " colours for a block of ", needed));
        return;
    }
    TakeBackPixels();
    size_t k = 0;
    for (int row = y; row < y + blockHeight; ++row)
        for (int col = x; col < x + blockWidth; ++col) WriteAt(static_cast<size_t>(row) * width_ + col, colors[k++]);
}

void Texture2D::SetPixels32(std::span<const Color32> colors) {
    if (colors.size() != PixelCount()) {
        Debug::LogError(Concat("Texture2D.SetPixels32: got ", colors.size(), " colours, the ", width_, "x", height_,
                               " texture '", name_, "' needs ", PixelCount()));
        return;
    }
    TakeBackPixels();
    if (format_ == TextureFormat::RGBA32) {
        std::memcpy(raw_.data(), colors.data(), raw_.size());
        return;
    }
    for (size_t i = 0; i < colors.size(); ++i) WriteAt32(i, colors[i]);
}

bool Texture2D::LoadRawTextureData(const uint8_t* data, size_t size) {
    if (data == nullptr || size != RawSize()) {
        Debug::LogError(Concat("Texture2D.LoadRawTextureData: got ", data ? size : 0, " bytes, the ", width_, "x",
                               height_, " ", FormatName(format_), " texture '", name_, "' needs ", RawSize(),
                               "; the texture is left as it was"));
        return false;
    }
    // Every byte is replaced: the released pixels need not be taken back first.
    pixelsReleased_ = false;
    raw_.assign(data, data + size);
    return true;
}

void Texture2D::Apply() {
    ++uploadCount_;
    // While the pixels are released, uploaded_ already is the current picture. The call is
    // counted, but the content id stays, so whatever was cached for this content remains valid.
    if (pixelsReleased_) return;
    if (format_ == TextureFormat::RGBA32)
        std::memcpy(uploaded_.data(), raw_.data(), raw_.size());
    else
        for (size_t i = 0; i < uploaded_.size(); ++i) uploaded_[i] = ReadAt32(i);
    Uploaded();
}

bool Texture2D::UploadRawTextureData(std::span<const uint8_t> data) {
    if (format_ != TextureFormat::RGBA32) {
        if (!LoadRawTextureData(data)) return false;
        Apply();
        return true;
    }
    // LoadRawTextureData repeats the same test, so it is called here only to log the mismatch and
    // return false.
    if (data.data() == nullptr || data.size() != RawSize()) return LoadRawTextureData(data);
    ++uploadCount_;
    std::memcpy(uploaded_.data(), data.data(), data.size());
    Uploaded();
    pixelsReleased_ = true;
    // Emptied after the copy, so `data` may be a view of this texture's own raw_.
    std::vector<uint8_t>().swap(raw_);
    return true;
}

bool Texture2D::UploadRawTextureBlock(std::span<const uint8_t> data, int x, int y, int blockWidth, int blockHeight) {
    if (data.data() == nullptr || data.size() != RawSize()) return LoadRawTextureData(data);
    if (!BlockInside(x, y, blockWidth, blockHeight, "UploadRawTextureBlock")) return false;
    const size_t rowBytes = static_cast<size_t>(width_) * static_cast<size_t>(BytesPerPixel(format_));
    // `data` has the texture's own layout, so one offset serves for source and target. With 4
    // bytes per pixel, width 10 and a block at (2, 1), the first byte is 1 * 40 + 2 * 4 = 48.
    const size_t offset = static_cast<size_t>(x) * static_cast<size_t>(BytesPerPixel(format_));
    const size_t blockBytes = static_cast<size_t>(blockWidth) * static_cast<size_t>(BytesPerPixel(format_));
    auto copyRows = [&](uint8_t* to) {
        for (int row = y; row < y + blockHeight; ++row)
            std::memcpy(to + static_cast<size_t>(row) * rowBytes + offset,
                        data.data() + static_cast<size_t>(row) * rowBytes + offset, blockBytes);
    };
    if (format_ != TextureFormat::RGBA32) {
        TakeBackPixels();
        copyRows(raw_.data());
        Apply();
        return true;
    }
    if (!pixelsReleased_) {
        // The pixels are still the texture's own: the block goes into them, they are uploaded whole, and
        // from then on the uploaded copy holds them.
        copyRows(raw_.data());
        // Copies the whole of raw_, so earlier Set calls that were never applied become visible
        // along with the block.
        std::memcpy(uploaded_.data(), raw_.data(), raw_.size());
        pixelsReleased_ = true;
        std::vector<uint8_t>().swap(raw_);
    } else {
        copyRows(reinterpret_cast<uint8_t*>(uploaded_.data()));
    }
    ++uploadCount_;
    Uploaded();
    return true;
}

void Texture2D::ReadPixels(const FrameBuffer& frame, Rect source, int destX, int destY) {
    if (!std::isfinite(source.x) || !std::isfinite(source.y) || !std::isfinite(source.width) ||
        !std::isfinite(source.height)) {
        Debug::LogError("Texture2D.ReadPixels: the source rectangle is not a number");
        return;
    }
    // Casting a float outside int's range is undefined, so values are limited first. The limit of
    // 1e9 also keeps sx + sw at 2e9 at most, below the largest int.
    auto toInt = [](float f) { return static_cast<int>(std::clamp(f, -1e9f, 1e9f)); };
    int sx = toInt(source.x), sy = toInt(source.y), sw = toInt(source.width), sh = toInt(source.height);
    // Intersects the rectangle with the frame but keeps sx and sy for placing pixels. With sx = -5
    // and sw = 20, columns 0 to 14 are read and column 0 lands at destX + 5, so clipping does not
    // shift the picture. A negative width or height reads nothing and also warns.
    int x0 = std::max(sx, 0), y0 = std::max(sy, 0);
    int x1 = std::min(sx + std::max(sw, 0), frame.width()), y1 = std::min(sy + std::max(sh, 0), frame.height());
    if (x0 != sx || y0 != sy || x1 != sx + sw || y1 != sy + sh)
        Debug::LogWarning(Concat("Texture2D.ReadPixels: the rectangle (", sx, ", ", sy, ", ", sw, ", ", sh,
                                 ") reaches outside the ", frame.width(), "x", frame.height(),
                                 " frame; only the part inside is read"));
    TakeBackPixels();
    for (int y = y0; y < y1; ++y) {
        int ty = destY + (y - sy);
        if (ty < 0 || ty >= height_) continue;
        const Color32* row = frame.row(y);
        for (int x = x0; x < x1; ++x) {
            int tx = destX + (x - sx);
            if (tx >= 0 && tx < width_) WriteAt32(static_cast<size_t>(ty) * width_ + tx, row[x]);
        }
    }
}

void Texture2D::ReadPixels(Rect source, int destX, int destY) {
    // The local shared_ptr keeps the frame alive until the copy is done.
    std::shared_ptr<const FrameBuffer> frame = FrameBuffer::LastRendered();
    if (!frame) {
        Debug::LogError("Texture2D.ReadPixels: no frame has been rendered to read from");
        return;
    }
    ReadPixels(*frame, source, destX, destY);
}

}  // namespace engine
