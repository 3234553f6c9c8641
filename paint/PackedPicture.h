#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace paint {

// A picture of four-byte pixels kept in runs, for a copy that is seldom read back (the picture as the
// drawing was set, which undoing returns to). Runs of three or more equal pixels take two words, other
// pixels one word each, so a page of paper or outlines takes little and no picture much more than its
// own size. Bytes after the last whole pixel are kept as they are.
class PackedPicture {
public:
    PackedPicture() = default;
    explicit PackedPicture(const std::vector<uint8_t>& bytes);

    // The bytes of the picture as it was packed.
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    std::vector<uint8_t> Unpacked() const;
    // Writes the picture into `bytes`, which must hold size() bytes.
    void UnpackInto(uint8_t* bytes) const;
    size_t MemoryBytes() const { return words_.capacity() * sizeof(uint32_t) + tail_.capacity(); }

private:
    // A run is a header word and its pixels: a header with kLiteral set is followed by that many pixels
    // (the low bits), one without it by the one pixel repeated that many times.
    static constexpr uint32_t kLiteral = 0x80000000u;

    std::vector<uint32_t> words_;
    std::vector<uint8_t> tail_;
    size_t size_ = 0;
};

}  // namespace paint
