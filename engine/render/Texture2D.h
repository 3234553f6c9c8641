#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace engine {

class FrameBuffer;

// Storage layout of a texture's pixels, as `GetRawTextureData` hands them out.
enum class TextureFormat {
    RGBA32,     // 4 bytes: r, g, b, a
    ARGB32,     // 4 bytes: a, r, g, b
    RGBAHalf,   // 4 half floats (8 bytes), native byte order
    RGBAFloat,  // 4 floats (16 bytes), native byte order
};
enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp };

// A readable picture without mipmaps, shared as std::shared_ptr<Texture2D>. Row 0 is the bottom row;
// pixel (x, y) is element y * width + x of GetPixels.
//
// Two copies exist, as with a graphics card: the pixels that Get/Set work on, and the uploaded copy
// that the renderer draws. `Apply` uploads; changes are not seen on screen before it.
class Texture2D {
public:
    static constexpr int kMaxSize = 8192;

    // A size outside 1..kMaxSize is logged and clamped. New pixels are transparent black.
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = false);
    static std::shared_ptr<Texture2D> Create(int width, int height, TextureFormat format = TextureFormat::RGBA32) {
        return std::make_shared<Texture2D>(width, height, format);
    }

    // An RGBA32 texture of `pixels` (width * height of them, row 0 at the bottom), uploaded as they are and
    // kept as the uploaded copy alone, as after UploadRawTextureData: a picture drawn once and then only
    // shown. A list of the wrong length is logged and gives a transparent texture.
    static std::shared_ptr<Texture2D> CreateUploaded(int width, int height, std::vector<Color32> pixels);

    static int BytesPerPixel(TextureFormat format);

    int width() const { return width_; }
    int height() const { return height_; }
    TextureFormat format() const { return format_; }
    bool isReadable() const { return true; }
    int mipmapCount() const { return 1; }

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    FilterMode filterMode() const { return filterMode_; }
    void SetFilterMode(FilterMode mode) { filterMode_ = mode; }
    TextureWrapMode wrapMode() const { return wrapMode_; }
    void SetWrapMode(TextureWrapMode mode) { wrapMode_ = mode; }

    // Coordinates outside the texture repeat or clamp by the wrap mode.
    Color GetPixel(int x, int y) const;
    // u, v in 0..1 across the texture; texel centres lie at (x + 0.5) / width.
    Color GetPixelBilinear(float u, float v) const;
    std::vector<Color> GetPixels() const;
    // A block that does not lie inside the texture is logged and gives an empty list.
    std::vector<Color> GetPixels(int x, int y, int blockWidth, int blockHeight) const;
    // The same into `out`, which holds blockWidth * blockHeight colours, for a caller that has the memory
    // already; a block outside the texture or an `out` of another size is logged and gives false.
    bool GetPixels(int x, int y, int blockWidth, int blockHeight, std::span<Color> out) const;
    std::vector<Color32> GetPixels32() const;

    // Writes outside the texture are dropped (brushes are clipped this way).
    void SetPixel(int x, int y, Color color);
    // A list of the wrong length, or a block outside the texture, is logged and changes nothing.
    void SetPixels(std::span<const Color> colors);
    void SetPixels(int x, int y, int blockWidth, int blockHeight, std::span<const Color> colors);
    void SetPixels32(std::span<const Color32> colors);

    // The bytes must be exactly width * height * BytesPerPixel(format); otherwise the call is logged and
    // the texture stays as it was. Returns whether the data was taken.
    bool LoadRawTextureData(const uint8_t* data, size_t size);
    bool LoadRawTextureData(std::span<const uint8_t> data) { return LoadRawTextureData(data.data(), data.size()); }
    const std::vector<uint8_t>& GetRawTextureData() const;
    // The pixels of an RGBA32 texture where they are kept (the uploaded copy's once they were let go), for
    // reading without taking them back: what GetRawTextureData holds, without its copy. nullptr for the
    // other formats.
    const Color32* PixelsInPlace() const;

    // Uploads the pixels for drawing.
    void Apply();
    // LoadRawTextureData and Apply in one, for a texture that is drawn far more often than it is read (a
    // painted canvas): an RGBA32 texture keeps no pixels of its own beside the uploaded copy, whose bytes
    // they are, and takes them back from it when they are next read or written. Other formats load and
    // apply. Same size rule and result as LoadRawTextureData.
    bool UploadRawTextureData(std::span<const uint8_t> data);
    // The same for the block (x, y, blockWidth, blockHeight) alone: `data` is a whole picture of the
    // texture's size in its bytes, of which only the block's are copied into the texture; its other pixels
    // stay as they are. Once the pixels are the uploaded copy's, this copies the block's rows and no more.
    // Data of the wrong size, or a block outside the texture, is logged and changes nothing.
    bool UploadRawTextureBlock(std::span<const uint8_t> data, int x, int y, int blockWidth, int blockHeight);
    int uploadCount() const { return uploadCount_; }
    // What the renderer samples: the pixels as of the last Apply (all transparent before the first).
    const std::vector<Color32>& uploaded() const { return uploaded_; }
    // Names the uploaded copy's contents: a number that no texture had before, taken each time they
    // change, so that what the renderer keeps of a texture can tell when it is out of date.
    uint64_t contentId() const { return contentId_; }
    // Whether every uploaded texel has alpha 255 (worked out once for each content).
    bool IsOpaque() const;
    // The memory that the pixels and the uploaded copy hold.
    size_t MemoryBytes() const { return raw_.capacity() + uploaded_.capacity() * sizeof(Color32); }

    // New size (and format); the pixels become transparent black. Same size limits as construction.
    void Reinitialize(int width, int height);
    void Reinitialize(int width, int height, TextureFormat format);

    // Copies the frame's pixels in `source` (frame pixels, row 0 at the bottom, truncated to whole
    // pixels) to (destX, destY) of this texture. Parts outside the frame are logged and skipped; parts
    // outside the texture are dropped. Call Apply to show the result.
    void ReadPixels(const FrameBuffer& frame, Rect source, int destX, int destY);
    // The same from FrameBuffer::LastRendered(); without a rendered frame it logs and changes nothing.
    void ReadPixels(Rect source, int destX, int destY);

private:
    size_t PixelCount() const { return static_cast<size_t>(width_) * static_cast<size_t>(height_); }
    Color ReadAt(size_t index) const;
    // Copies a block that lies inside the texture to `to`, row after row.
    void CopyBlock(int x, int y, int blockWidth, int blockHeight, Color* to) const;
    void WriteAt(size_t index, Color color);
    Color32 ReadAt32(size_t index) const;
    void WriteAt32(size_t index, Color32 color);
    bool BlockInside(int x, int y, int blockWidth, int blockHeight, const char* operation) const;
    size_t RawSize() const { return PixelCount() * static_cast<size_t>(BytesPerPixel(format_)); }
    // Makes the pixels again from the uploaded copy after UploadRawTextureData let them go.
    void TakeBackPixels() const;
    // Called after every change of the uploaded copy.
    void Uploaded();

    std::string name_;
    int width_ = 1;
    int height_ = 1;
    TextureFormat format_ = TextureFormat::RGBA32;
    FilterMode filterMode_ = FilterMode::Bilinear;
    TextureWrapMode wrapMode_ = TextureWrapMode::Repeat;
    // Empty while the pixels are the uploaded copy's bytes (see UploadRawTextureData).
    mutable std::vector<uint8_t> raw_;
    mutable bool pixelsReleased_ = false;
    // Every change of uploaded_ takes a new content id (see Uploaded).
    std::vector<Color32> uploaded_;
    int uploadCount_ = 0;
    uint64_t contentId_ = 0;
    mutable uint64_t opaqueChecked_ = 0;  // the content id that opaque_ was worked out for
    mutable bool opaque_ = false;
};

}  // namespace engine
