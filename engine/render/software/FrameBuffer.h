#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

// An RGBA8 picture that the renderer draws into. Row 0 is the BOTTOM row, like textures and screen
// coordinates: pixel (x, y) is the screen point (x + 0.5, y + 0.5). PNG output flips it so that the
// file shows the picture upright.
class FrameBuffer {
public:
    FrameBuffer() = default;
    FrameBuffer(int width, int height, Color32 fill = {0, 0, 0, 255}) { Resize(width, height, fill); }

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }

    // Sizes below 0 count as 0; the contents become `fill`.
    void Resize(int width, int height, Color32 fill = {0, 0, 0, 255}) {
        width_ = width > 0 ? width : 0;
        height_ = height > 0 ? height : 0;
        pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), fill);
    }
    void Clear(Color32 fill) { std::fill(pixels_.begin(), pixels_.end(), fill); }

    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    // Outside the frame reads as transparent black and writes are dropped.
    Color32 GetPixel(int x, int y) const { return Contains(x, y) ? pixels_[Index(x, y)] : Color32(0, 0, 0, 0); }
    void SetPixel(int x, int y, Color32 c) {
        if (Contains(x, y)) pixels_[Index(x, y)] = c;
    }

    Color32* row(int y) { return pixels_.data() + Index(0, y); }
    const Color32* row(int y) const { return pixels_.data() + Index(0, y); }
    const std::vector<Color32>& pixels() const { return pixels_; }

    // The frame that the renderer drew last, read by screen reads (`Texture2D::ReadPixels` without a
    // frame argument). The renderer owns the frame; once it is gone the handle reads empty.
    static void SetLastRendered(std::weak_ptr<const FrameBuffer> frame) { lastRendered_ = std::move(frame); }
    static std::shared_ptr<const FrameBuffer> LastRendered() { return lastRendered_.lock(); }

private:
    size_t Index(int x, int y) const { return static_cast<size_t>(y) * static_cast<size_t>(width_) + x; }

    int width_ = 0;
    int height_ = 0;
    std::vector<Color32> pixels_;
    static inline std::weak_ptr<const FrameBuffer> lastRendered_;
};

}  // namespace engine
