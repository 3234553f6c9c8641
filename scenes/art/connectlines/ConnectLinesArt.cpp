/*
 * Draws the scene's pictures from formulas instead of loading image files. Each public function
 * describes its shape as a shader that returns a colour for a point, Paint samples that into a
 * texture, and SpriteOf wraps the texture at the wanted size. Nothing is cached, so a caller that
 * needs a picture many times should keep the returned sprite.
 */
#include "scenes/art/connectlines/ConnectLinesArt.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/Texture2D.h"

namespace scenes::art::connectlines {

namespace {

using engine::Color;

// Paints a texture pixel by pixel from a coverage function over (x, y) in 0..1 from the bottom left, with
// 4x4 samples per pixel so that edges come out smooth.
using Shader = std::function<Color(float x, float y)>;

// The shader is called only while Paint runs, so a lambda may capture its caller's locals by
// reference.
std::shared_ptr<engine::Texture2D> Paint(int width, int height, const Shader& shader) {
    auto texture = engine::Texture2D::Create(width, height);
    std::vector<Color> pixels(static_cast<size_t>(width) * height);
    constexpr int kSamples = 4;
    for (int py = 0; py < height; ++py)
        for (int px = 0; px < width; ++px) {
            Color sum{0, 0, 0, 0};
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    const Color c = shader((px + (sx + 0.5f) / kSamples) / width, (py + (sy + 0.5f) / kSamples) / height);
                    // Colour is summed weighted by alpha, so clear samples add no colour of their
                    // own. With 8 of 16 samples opaque white and 8 clear, sum.a is 8: the pixel
                    // gets alpha 0.5 and colour 8 / 8 = 1, pure white instead of a grey fringe. A
                    // fully clear pixel skips the division by zero.
                    sum = sum + Color{c.r * c.a, c.g * c.a, c.b * c.a, c.a};
                }
            const float n = kSamples * kSamples;
            const float alpha = sum.a / n;
            pixels[static_cast<size_t>(py) * width + px] =
                alpha > 0 ? Color{sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, alpha} : Color::clear();
        }
    texture->SetPixels(pixels);
    texture->Apply();
    return texture;
}

std::shared_ptr<engine::Sprite> SpriteOf(std::shared_ptr<engine::Texture2D> texture, float worldWidth,
                                         engine::Vector2 pivot = {0.5f, 0.5f}) {
    // Both sizes are read before the texture is moved away. The last argument is pixels per unit:
    // 48 pixels shown 1.2 wide give 40, and the height follows from the same ratio, so worldWidth
    // must not be zero.
    const float w = static_cast<float>(texture->width());
    const float h = static_cast<float>(texture->height());
    return engine::Sprite::Create(std::move(texture), {0, 0, w, h}, pivot, w / worldWidth);
}

// Signed distance from a point to a rounded square centred at (0.5, 0.5) with half side `half` and corner
// radius `radius` (negative inside).
float RoundedSquareDistance(float x, float y, float half, float radius) {
    // Measures from the centre of the nearest corner arc. With half 0.48 and radius 0.12, the edge
    // point (0.98, 0.5) has qx 0.12 and qy −0.36, giving 0.12 + 0 − 0.12 = 0; the centre gives
    // −0.36 − 0.12 = −0.48.
    const float qx = std::abs(x - 0.5f) - (half - radius);
    const float qy = std::abs(y - 0.5f) - (half - radius);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

bool InDisc(float x, float y, float cx, float cy, float r) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; }

constexpr Color kTileFill{0.16f, 0.20f, 0.30f, 1};
constexpr Color kTileRim{0.30f, 0.36f, 0.50f, 1};

}  // namespace

std::shared_ptr<engine::Sprite> CellTile(float size) {
    return SpriteOf(Paint(48, 48,
                          [](float x, float y) {
                              const float d = RoundedSquareDistance(x, y, 0.48f, 0.12f);
                              if (d > 0) return Color::clear();
                              // The rim is the outermost 0.05 of the tile, about 2.4 of its 48
                              // pixels.
                              return d > -0.05f ? kTileRim : kTileFill;
                          }),
                    size);
}

std::shared_ptr<engine::Sprite> CellInset(float size) {
    return SpriteOf(Paint(16, 16,
                          [](float x, float y) {
                              return RoundedSquareDistance(x, y, 0.2f, 0.08f) <= 0 ? Color{1, 1, 1, 0.06f}
                                                                                  : Color::clear();
                          }),
                    size);
}

std::shared_ptr<engine::Sprite> NodeDisc(float diameter) {
    return SpriteOf(Paint(48, 48,
                          [](float x, float y) {
                              if (!InDisc(x, y, 0.5f, 0.5f, 0.5f)) return Color::clear();
                              // The tests go from the outside in, so what fails here is the ring
                              // between radius 0.42 and 0.5. The greys are brightness levels for
                              // the tint: 0.25 makes a dark rim of the node's own colour.
                              if (!InDisc(x, y, 0.5f, 0.5f, 0.42f)) return Color{0.25f, 0.25f, 0.25f, 1};
                              // A small highlight makes the disc read as a button-like node.
                              return InDisc(x, y, 0.38f, 0.62f, 0.12f) ? Color{1, 1, 1, 1} : Color{0.88f, 0.88f, 0.88f, 1};
                          }),
                    diameter);
}

std::shared_ptr<engine::Sprite> TeacherFigure(float height) {
    constexpr Color kSkin{0.96f, 0.80f, 0.66f, 1};
    constexpr Color kHair{0.35f, 0.20f, 0.10f, 1};
    constexpr Color kDress{0.20f, 0.45f, 0.80f, 1};
    constexpr Color kLegs{0.25f, 0.25f, 0.30f, 1};
    // Drawn on a 1 x 2 canvas: x in 0..1, y in 0..2 (texture y scaled by 2).
    const auto figure = [&](float x, float v) {
        // Paint hands over 0..1 on both axes; doubling y matches the 64 × 128 texture, so that
        // discs come out round.
        const float y = v * 2;
        // The lower, smaller disc cuts the face out of the hair, leaving a curved fringe: on the
        // middle line y 1.75 is skin and y 1.80 is hair.
        if (InDisc(x, y, 0.5f, 1.68f, 0.2f)) return y > 1.74f && !InDisc(x, y, 0.5f, 1.62f, 0.17f) ? kHair : kSkin;
        if (InDisc(x, y, 0.5f, 1.78f, 0.22f) && y > 1.7f) return kHair;
        // Dress: a trapezoid from the shoulders to the knees.
        if (y > 0.5f && y < 1.45f) {
            // The half width grows from 0.18 at the shoulders to about 0.39 at the hem. The dress
            // is tested before the arm, so the arm shows only where it sticks out, from x of about
            // 0.72 to 0.95.
            const float halfWidth = 0.18f + (1.45f - y) * 0.22f;
            if (std::abs(x - 0.5f) < halfWidth) return kDress;
            // The pointing arm.
            if (y > 1.22f && y < 1.3f && x > 0.5f && x < 0.95f) return kSkin;
        }
        if (y <= 0.5f && y > 0.04f && (std::abs(x - 0.42f) < 0.05f || std::abs(x - 0.58f) < 0.05f)) return kLegs;
        return Color::clear();
    };
    // The canvas is twice as tall as wide, so half the height is the width SpriteOf expects.
    return SpriteOf(Paint(64, 128, figure), height / 2, {0.5f, 0.0f});
}

std::shared_ptr<engine::Sprite> RoundedPanel(engine::Vector2 size, float cornerRadius) {
    // Half the canvas resolution is plenty for a flat panel.
    const int width = std::max(4, static_cast<int>(size.x / 2));
    // The minimum of 4 keeps a very small panel from asking for an empty texture. The height is
    // also a divisor below, so it must not be zero.
    const int height = std::max(4, static_cast<int>(size.y / 2));
    const float aspect = size.x / size.y;
    const float radius = cornerRadius / size.y;
    return SpriteOf(Paint(width, height,
                          [=](float x, float y) {
                              // Measured in units of the height, so that corners stay round on any aspect.
                              const float qx = std::abs(x - 0.5f) * aspect - (aspect / 2 - radius);
                              const float qy = std::abs(y - 0.5f) - (0.5f - radius);
                              // Between the corner centres on either axis the straight edges
                              // decide; only beyond both does the distance to the corner's centre
                              // count. An 1100 × 820 panel with corner 60 has aspect 1.34 and
                              // radius 0.073.
                              const bool inside = (qx <= 0 || qy <= 0) ? (qx <= radius && qy <= radius)
                                                                       : std::hypot(qx, qy) <= radius;
                              return inside ? Color::white() : Color::clear();
                          }),
                    1);
}

std::shared_ptr<engine::Sprite> Padlock() {
    constexpr Color kLock{0.2f, 0.2f, 0.22f, 1};
    return SpriteOf(Paint(32, 32,
                          [&](float x, float y) {
                              const bool body = x > 0.2f && x < 0.8f && y > 0.1f && y < 0.55f;
                              const float r = std::hypot(x - 0.5f, y - 0.55f);
                              // The upper half of a ring centred on the body's top edge. The body
                              // ends below 0.55 and the ring begins at 0.55, so they join without
                              // a gap.
                              const bool shackle = y >= 0.55f && r < 0.25f && r > 0.15f;
                              const bool keyhole = InDisc(x, y, 0.5f, 0.36f, 0.06f);
                              // The keyhole is cut out as clear, so the panel behind the padlock
                              // shows through it.
                              return (body && !keyhole) || shackle ? kLock : Color::clear();
                          }),
                    1);
}

}  // namespace scenes::art::connectlines
