#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {
class Texture2D;
class Sprite;
}  // namespace engine

namespace scenes::art {

// Memory for a painter's pixels, not cleared when it is allocated: a painter writes each pixel before it
// reads it. Copies copy it whole.
class PixelBuffer {
public:
    PixelBuffer() = default;
    explicit PixelBuffer(size_t capacity);
    PixelBuffer(const PixelBuffer& other);
    PixelBuffer& operator=(const PixelBuffer& other);
    PixelBuffer(PixelBuffer&& other) noexcept;
    PixelBuffer& operator=(PixelBuffer&& other) noexcept;
    ~PixelBuffer();

    engine::Color* data() const { return data_; }
    size_t capacity() const { return capacity_; }

private:
    engine::Color* data_ = nullptr;
    size_t capacity_ = 0;
};

// Draws flat shapes with smooth edges into a picture of its own, for the placeholder art of scene data.
// Coordinates are pixels with (0, 0) at the bottom left, as in textures; later shapes cover earlier ones.
class Painter {
public:
    Painter(int width, int height, engine::Color background = engine::Color::clear());
    Painter(const Painter&) = default;
    Painter(Painter&&) = default;
    Painter& operator=(const Painter&) = default;
    Painter& operator=(Painter&&) = default;
    // Hands the pixel buffer on to the next painter of this thread.
    ~Painter();

    int width() const { return width_; }
    int height() const { return height_; }

    void FillRect(float x0, float y0, float x1, float y1, engine::Color color);
    void FillRoundedRect(float x0, float y0, float x1, float y1, float radius, engine::Color color);
    void FillCircle(float cx, float cy, float radius, engine::Color color);
    void FillEllipse(float cx, float cy, float rx, float ry, engine::Color color);
    void Ring(float cx, float cy, float radius, float thickness, engine::Color color);
    // A convex or concave polygon, by the even-odd rule.
    void FillPolygon(const std::vector<engine::Vector2>& points, engine::Color color);
    // A straight stroke with round ends.
    void Line(float x0, float y0, float x1, float y1, float thickness, engine::Color color);
    // Any shape given by an inside test, within the box it lies in.
    void FillShape(float x0, float y0, float x1, float y1, const std::function<bool(float, float)>& inside,
                   engine::Color color);

    engine::Color PixelAt(int x, int y) const;
    // The pixels of row y (0 <= y < height), left to right, for filters that work on the whole picture.
    std::span<const engine::Color> Row(int y) const;
    std::span<engine::Color> Row(int y);
    // Replaces one pixel as it stands (no blending); outside the picture it does nothing.
    void SetPixel(int x, int y, engine::Color color);
    // The picture as a texture that clamps at its edges (a picture meant to tile sets Repeat itself).
    std::shared_ptr<engine::Texture2D> ToTexture(const std::string& name) const;
    // A sprite of the whole picture, pivot in the middle.
    std::shared_ptr<engine::Sprite> ToSprite(const std::string& name, float pixelsPerUnit = 100.0f) const;

private:
    // Blends each pixel of the box by the share of its samples that `rowRuns` finds inside; it is called
    // for each sample row, bottom first, and hands the row's runs of inside samples to a callback.
    template <class RowRuns>
    void FillRuns(float x0, float y0, float x1, float y1, RowRuns rowRuns, engine::Color color);
    // The same for a shape that crosses every sample row in at most one run, by its inside test;
    // `missesRow(y)` tells of sample rows that hold no inside sample at all, which are then not searched.
    template <class Inside, class MissesRow>
    void FillConvex(float x0, float y0, float x1, float y1, Inside inside, engine::Color color, MissesRow missesRow);
    template <class Inside>
    void FillConvex(float x0, float y0, float x1, float y1, Inside inside, engine::Color color) {
        FillConvex(x0, y0, x1, y1, inside, color, [](float) { return false; });
    }

    // Makes pixels x0..x1 of row y hold their colour and returns the row: a row holds the background
    // outside the columns drawn on so far, which are written only when they are first drawn on or read.
    engine::Color* RowFrom(int y, int x0, int x1) const;

    // Columns first..last of a row (none when first > last) are written in the buffer.
    struct Written {
        int first = 1, last = 0;
    };

    int width_;
    int height_;
    engine::Color background_;
    PixelBuffer pixels_;
    mutable std::vector<Written> written_;
};

}  // namespace scenes::art
