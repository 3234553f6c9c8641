#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/render/Texture2D.h"
#include "engine/render/software/FrameBuffer.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

// A corner of a shape to draw, in frame pixels (y up, (0, 0) the bottom-left corner of the frame).
struct RasterVertex {
    Vector2 position;
    Vector2 uv;
    Color color = Color::white();
};

class SampleCache;

// Frame pixels from (x0, y0) up to, but not including, (x1, y1).
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x0 >= x1 || y0 >= y1; }
    bool Contains(const PixelBox& b) const {
        return b.empty() || (x0 <= b.x0 && y0 <= b.y0 && b.x1 <= x1 && b.y1 <= y1);
    }
    PixelBox Intersect(const PixelBox& b) const {
        return {std::max(x0, b.x0), std::max(y0, b.y0), std::min(x1, b.x1), std::min(y1, b.y1)};
    }
};

struct RasterState {
    // Sampled from its uploaded copy, with its wrap mode; none draws the vertex colours alone.
    const Texture2D* texture = nullptr;
    // Overrides the texture's filter mode (trilinear filters as bilinear, there are no mipmaps).
    std::optional<FilterMode> filter;
    // Multiplies every pixel's colour.
    Color tint = Color::white();
    // Pixels whose centre lies outside are left alone (UI masks); the frame always clips.
    std::optional<Rect> clip;
    // Where filtered art may be kept between frames (none: filtered on every draw). The picture is the
    // same either way.
    SampleCache* samples = nullptr;
    // Whether this draw may keep art that is not kept yet; otherwise it uses only what is kept already.
    bool keepNewSamples = true;
};

// The software rasteriser. Every shape is alpha blended over the frame (source alpha, one minus source
// alpha; the frame's alpha accumulates the same way). A pixel is covered when its centre lies inside
// the shape; a centre exactly on an edge belongs to the shape only for a left edge or a bottom edge (the
// usual top-left rule, counted in rows from row 0), so shapes that share an edge cover each pixel once.
// Vertices are snapped to 1/256 pixel.
class Raster {
public:
    static void Clear(FrameBuffer& frame, Color color) { frame.Clear(Color32(color)); }
    static void FillRect(FrameBuffer& frame, Rect rect, Color color, const std::optional<Rect>& clip = std::nullopt);

    static void DrawTriangle(FrameBuffer& frame, const RasterVertex& a, const RasterVertex& b, const RasterVertex& c,
                             const RasterState& state);
    // Corners in order around the quad, drawn as the triangles (0, 1, 2) and (0, 2, 3). An unrotated quad
    // whose texture coordinates follow its axes takes a faster path that covers the same pixels.
    static void DrawQuad(FrameBuffer& frame, const std::array<RasterVertex, 4>& corners, const RasterState& state);
    // The pixels that DrawQuad certainly paints opaque, whatever lies under them: all it covers for an
    // unrotated quad of an opaque colour, untextured or with a texture whose every texel is opaque; none
    // for any other quad.
    static PixelBox OpaqueArea(const std::array<RasterVertex, 4>& corners, const RasterState& state);
    // Indexed triangles; a triangle with an index outside the vertices is logged and skipped.
    static void DrawTriangles(FrameBuffer& frame, std::span<const RasterVertex> vertices, std::span<const int> indices,
                              const RasterState& state);

    // Text in the built-in font, placed in the box by the anchor (see BitmapFont::Arrange).
    static void DrawText(FrameBuffer& frame, std::string_view text, Rect box, float fontSize, TextAnchor anchor,
                         Color color, const std::optional<Rect>& clip = std::nullopt, bool wrap = false);

    // The glyph quads and the state (font atlas, tinted by the colour) that DrawText draws.
    static std::vector<std::array<RasterVertex, 4>> TextQuads(std::string_view text, Rect box, float fontSize,
                                                              TextAnchor anchor, bool wrap = false);
    static RasterState TextState(Color color, const std::optional<Rect>& clip = std::nullopt);

    // A line through the points with mitred corners; `loop` closes it. `widths` and `colors` hold one
    // entry for the whole line or one per point (other lengths are logged and the first entry is used).
    static void DrawPolyline(FrameBuffer& frame, std::span<const Vector2> points, std::span<const float> widths,
                             std::span<const Color> colors, bool loop = false,
                             const std::optional<Rect>& clip = std::nullopt);
    // The triangles (three vertices each) that DrawPolyline fills.
    static std::vector<RasterVertex> PolylineTriangles(std::span<const Vector2> points, std::span<const float> widths,
                                                       std::span<const Color> colors, bool loop = false);
};

}  // namespace engine
