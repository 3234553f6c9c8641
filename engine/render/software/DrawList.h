#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/render/software/DrawWorkers.h"
#include "engine/render/software/Raster.h"
#include "engine/render/software/SampleCache.h"

namespace engine {

// Shapes recorded in drawing order and drawn later in one go, on several threads when the frame is big
// enough. Recording checks the input (and logs), so drawing never needs to.
class DrawList {
public:
    static constexpr int kMaxThreads = DrawWorkers::kMaxThreads;

    void Clear();
    bool empty() const { return commands_.empty(); }
    size_t size() const { return commands_.size(); }

    void AddQuad(const std::array<RasterVertex, 4>& corners, const RasterState& state);
    // Triangles with an index outside the vertices are logged and left out.
    void AddTriangles(std::span<const RasterVertex> vertices, std::span<const int> indices, const RasterState& state);
    void AddText(std::string_view text, Rect box, float fontSize, TextAnchor anchor, Color color,
                 const std::optional<Rect>& clip = std::nullopt, bool wrap = false);
    void AddPolyline(std::span<const Vector2> points, std::span<const float> widths, std::span<const Color> colors,
                     bool loop = false, const std::optional<Rect>& clip = std::nullopt);

    // Draws everything in recorded order. The frame is drawn in bands of rows small enough to stay in
    // the processor's cache while every shape over them is drawn, and the bands are shared out among
    // threads (0: as many as the machine has, up to kMaxThreads). Each pixel still sees the same shapes
    // in the same order, so the picture does not depend on the number of threads. A band starts at the
    // last shape that paints all of it opaque (the camera's clear under a full-screen background is not
    // drawn), and filtered art is kept between calls (see SampleCache). The textures of the recorded
    // states must stay alive until this returns.
    void Execute(FrameBuffer& frame, int threads = 0) const;

private:
    struct Command {
        bool quad;
        RasterState state;
        uint32_t first;  // quads: 4 vertices from here; triangles: `count` indices from here
        uint32_t count;
        float yMin, yMax;  // the frame rows the shape can touch
        float xMin, xMax;  // and its columns, for sharing out the work
    };
    void Push(bool quad, const RasterState& state, uint32_t first, uint32_t count,
              std::span<const RasterVertex> corners);
    // A recorded shape that paints the rows [rowBegin, rowEnd) of the frame opaque from edge to edge.
    struct Cover {
        size_t command;
        int rowBegin, rowEnd;
    };
    std::vector<Cover> Covers(const FrameBuffer& frame) const;
    void ExecuteRows(FrameBuffer& frame, int rowBegin, int rowEnd, const std::vector<Cover>& covers) const;
    // Row edges of `bands` bands (fewer on a short frame) with about the same work in each.
    std::vector<int> BandEdges(const FrameBuffer& frame, int bands) const;

    std::vector<RasterVertex> vertices_;
    std::vector<int> indices_;
    std::vector<Command> commands_;
    // Not part of what is drawn: a store of samples that Execute fills and reuses.
    mutable SampleCache samples_;
};

}  // namespace engine
