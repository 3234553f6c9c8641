#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace paint {

// A read-only view of an RGBA byte image (a brush or a pattern) with its size in texels.
struct TexelSource {
    const std::vector<uint8_t>* bytes = nullptr;
    int width = 0;
    int height = 0;

    // True when the sizes are positive and the bytes hold exactly width × height texels.
    bool Valid() const {
        return bytes && width > 0 && height > 0 &&
               bytes->size() == static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
    }
    const uint8_t* At(int x, int y) const {
        return bytes->data() + (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    }
    // A pattern repeats over the whole canvas, wherever the brush is: canvas pixel (x, y) takes texel
    // (x mod width, y mod height). Canvas coordinates are never negative.
    const uint8_t* Sample(int canvasX, int canvasY) const { return At(canvasX % width, canvasY % height); }
};

}  // namespace paint
