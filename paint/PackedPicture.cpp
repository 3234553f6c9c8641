#include "paint/PackedPicture.h"

#include <algorithm>
#include <cstring>

#include "paint/LoopHints.h"

namespace paint {

namespace {

constexpr size_t kShortestRepeat = 3;

uint32_t PixelAt(const uint8_t* bytes, size_t pixel) {
    uint32_t word;
    std::memcpy(&word, bytes + pixel * 4, 4);
    return word;
}

// The first pixel from `from` on, before `end`, that is not `pixel` (`end` when there is none): blocks of
// fixed length, which the compiler turns into vector code, then pixel by pixel.
size_t RunEnd(const uint8_t* bytes, size_t from, size_t end, uint32_t pixel) {
    constexpr size_t kBlock = 16;
    size_t p = from;
    for (; p + kBlock <= end; p += kBlock) {
        uint32_t differ = 0;
        PAINT_INDEPENDENT_ITERATIONS
        for (size_t k = 0; k < kBlock; ++k) differ |= PixelAt(bytes, p + k) ^ pixel;
        if (differ != 0) break;
    }
    while (p < end && PixelAt(bytes, p) == pixel) ++p;
    return p;
}

}  // namespace

PackedPicture::PackedPicture(const std::vector<uint8_t>& bytes) : size_(bytes.size()) {
    const size_t pixels = bytes.size() / 4;
    const uint8_t* data = bytes.data();
    size_t literalHeader = SIZE_MAX;  // the header of the literal run being added to, if any
    for (size_t p = 0; p < pixels;) {
        const uint32_t pixel = PixelAt(data, p);
        const size_t end = RunEnd(data, p + 1, std::min(pixels, p + (kLiteral - 1)), pixel);
        const size_t count = end - p;
        if (count >= kShortestRepeat) {
            words_.push_back(uint32_t(count));
            words_.push_back(pixel);
            literalHeader = SIZE_MAX;
        } else {
            if (literalHeader == SIZE_MAX || (words_[literalHeader] & ~kLiteral) + count >= kLiteral) {
                literalHeader = words_.size();
                words_.push_back(kLiteral);
            }
            words_[literalHeader] += uint32_t(count);
            words_.insert(words_.end(), count, pixel);
        }
        p = end;
    }
    tail_.assign(bytes.begin() + std::ptrdiff_t(pixels * 4), bytes.end());
    words_.shrink_to_fit();
}

std::vector<uint8_t> PackedPicture::Unpacked() const {
    std::vector<uint8_t> bytes(size_);
    UnpackInto(bytes.data());
    return bytes;
}

void PackedPicture::UnpackInto(uint8_t* bytes) const {
    uint8_t* out = bytes;
    for (size_t w = 0; w < words_.size();) {
        const uint32_t header = words_[w++];
        const size_t count = header & ~kLiteral;
        if (header & kLiteral) {
            std::memcpy(out, words_.data() + w, count * 4);
            w += count;
        } else {
            // Doubling copies: a few memcpy calls for the longest run.
            std::memcpy(out, &words_[w++], 4);
            for (size_t done = 1; done < count;) {
                const size_t step = std::min(done, count - done);
                std::memcpy(out + done * 4, out, step * 4);
                done += step;
            }
        }
        out += count * 4;
    }
    if (!tail_.empty()) std::memcpy(out, tail_.data(), tail_.size());
}

}  // namespace paint
