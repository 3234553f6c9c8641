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
    // drawn), and filtered art is kept between calls (see SampleCache). Such a band's picture is kept
    // too, as far as its shapes are the same as on the last call (see KeptBand). The textures of the
    // recorded states must stay alive until this returns.
    //
    // The owner of a frame that is drawn only by draw lists may keep BandMarks for it and hand them to
    // every call: a band whose rows still hold what this list drew there last, and whose shapes are all
    // the same, is then left as it is.
    struct BandMarks {
        std::vector<uint64_t> calls;  // by band: the call that drew it last (0: not known)
        // For the owner, whenever it changes the frame in another way (clears or resizes it).
        void Clear() { calls.clear(); }
    };
    void Execute(FrameBuffer& frame, int threads = 0, BandMarks* marks = nullptr) const;

private:
    struct Command {
        bool quad;
        RasterState state;
        uint32_t first;  // quads: 4 vertices from here; triangles: `count` indices from here
        uint32_t count;
        float yMin, yMax;  // the frame rows the shape can touch
        float xMin, xMax;  // and its columns
    };
    void Push(bool quad, const RasterState& state, uint32_t first, uint32_t count,
              std::span<const RasterVertex> corners);
    // A recorded shape that paints the rows [rowBegin, rowEnd) of the frame opaque from edge to edge.
    struct Cover {
        size_t command;
        int rowBegin, rowEnd;
    };
    std::vector<Cover> Covers(const FrameBuffer& frame) const;

    // What a recorded shape's texture is as it is drawn: a shape draws the same pixels as on the last call
    // when this and its own data are the same as then.
    struct TextureState {
        uint64_t content = 0;  // the content id; 0 untextured
        FilterMode filter{};
        TextureWrapMode wrap{};
        bool operator==(const TextureState&) const = default;
    };
    static TextureState TextureStateOf(const RasterState& state);
    // What the last call drew.
    struct Drawn {
        std::vector<RasterVertex> vertices;
        std::vector<int> indices;
        std::vector<Command> commands;
        std::vector<TextureState> textures;
    };
    // Whether a recorded shape is the one recorded at its place on the last call, texture included.
    bool SameAsDrawn(size_t command, const TextureState& texture) const;

    // A band that starts at an opaque cover draws its shapes over nothing that shows, so its picture
    // after the first `count` of them can be kept and put back on a later call, as long as those shapes
    // stay the same on every call in between; only the shapes after them are drawn again.
    struct KeptBand {
        int width = 0, rowBegin = 0, rowEnd = 0;
        std::vector<uint32_t> shapes;  // the shapes drawn over the band on the last call, by command
        size_t count = 0;              // how many of them `pixels` holds
        std::vector<Color32> pixels;
        uint64_t drewLast = 0;  // the call that drew the band's rows last, 0 when it drew nothing there
    };
    // Draws the rows as call number `call`; `mark` is the band's entry in the frame's marks, if any.
    void ExecuteRows(FrameBuffer& frame, int rowBegin, int rowEnd, const std::vector<Cover>& covers,
                     const std::vector<uint8_t>& unchanged, KeptBand& kept, uint64_t call, uint64_t* mark) const;
    // Draws the shapes `shapes[from, to)` over the band with the filtered art kept, keeping more of it
    // if `keepNewSamples`.
    void DrawShapes(FrameBuffer& frame, const Rect& band, const std::vector<uint32_t>& shapes, size_t from, size_t to,
                    bool keepNewSamples) const;

    std::vector<RasterVertex> vertices_;
    std::vector<int> indices_;
    std::vector<Command> commands_;
    // Not part of what is drawn: stores of samples and of band pictures that Execute fills and reuses,
    // and what it drew last.
    mutable SampleCache samples_;
    mutable std::vector<KeptBand> bands_;
    mutable Drawn drawn_;
};

}  // namespace engine
