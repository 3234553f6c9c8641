#include "engine/render/software/DrawList.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Debug.h"
#include "engine/render/software/DrawWorkers.h"

namespace engine {

namespace {

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(x1 - x0, 0.0f), std::max(y1 - y0, 0.0f)};
}

// 32 rows of a 1920 pixel frame are 240 KiB, which stays in a core's cache while a band is drawn.
// Smaller bands would balance the threads better, but every band sets up each shape over it again.
constexpr int kBandRows = 32;

// A shape whose every colour has alpha 0, or whose tint has, blends nothing anywhere (the invisible
// full-screen click blockers of many scenes): it is not recorded at all.
bool Invisible(std::span<const RasterVertex> vertices, const RasterState& state) {
    if (!std::isfinite(state.tint.a)) return false;
    if (state.tint.a == 0.0f)
        return std::all_of(vertices.begin(), vertices.end(),
                           [](const RasterVertex& v) { return std::isfinite(v.color.a); });
    return std::all_of(vertices.begin(), vertices.end(), [](const RasterVertex& v) { return v.color.a == 0.0f; });
}

}  // namespace

void DrawList::Clear() {
    vertices_.clear();
    indices_.clear();
    commands_.clear();
}

void DrawList::Push(bool quad, const RasterState& state, uint32_t first, uint32_t count,
                    std::span<const RasterVertex> corners) {
    float yMin = corners.empty() ? 0.0f : corners[0].position.y, yMax = yMin;
    float xMin = corners.empty() ? 0.0f : corners[0].position.x, xMax = xMin;
    for (const RasterVertex& v : corners) {
        // A position that is not a number draws nothing, but keeps the command in every band.
        if (!(v.position.y >= yMin)) yMin = std::isnan(v.position.y) ? -INFINITY : v.position.y;
        if (!(v.position.y <= yMax)) yMax = std::isnan(v.position.y) ? INFINITY : v.position.y;
        if (!(v.position.x >= xMin)) xMin = std::isnan(v.position.x) ? -INFINITY : v.position.x;
        if (!(v.position.x <= xMax)) xMax = std::isnan(v.position.x) ? INFINITY : v.position.x;
    }
    if (state.clip) {
        yMin = std::max(yMin, state.clip->yMin());
        yMax = std::min(yMax, state.clip->yMax());
        xMin = std::max(xMin, state.clip->xMin());
        xMax = std::min(xMax, state.clip->xMax());
    }
    commands_.push_back({quad, state, first, count, yMin, yMax, xMin, xMax});
}

void DrawList::AddQuad(const std::array<RasterVertex, 4>& corners, const RasterState& state) {
    if (Invisible(corners, state)) return;
    Push(true, state, static_cast<uint32_t>(vertices_.size()), 4, corners);
    vertices_.insert(vertices_.end(), corners.begin(), corners.end());
}

void DrawList::AddTriangles(std::span<const RasterVertex> vertices, std::span<const int> indices,
                            const RasterState& state) {
    auto base = static_cast<int>(vertices_.size());
    auto first = static_cast<uint32_t>(indices_.size());
    size_t skipped = 0;
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        bool valid = true;
        for (size_t k = 0; k < 3; ++k)
            valid = valid && indices[t + k] >= 0 && static_cast<size_t>(indices[t + k]) < vertices.size();
        if (!valid) {
            ++skipped;
            continue;
        }
        for (size_t k = 0; k < 3; ++k) indices_.push_back(base + indices[t + k]);
    }
    if (skipped > 0)
        Debug::LogError(Concat("DrawList.AddTriangles: left out ", skipped, " triangles with an index outside the ",
                               vertices.size(), " vertices"));
    auto count = static_cast<uint32_t>(indices_.size()) - first;
    if (count == 0 || Invisible(vertices, state)) {
        indices_.resize(first);
        return;
    }
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    Push(false, state, first, count, vertices);
}

void DrawList::AddText(std::string_view text, Rect box, float fontSize, TextAnchor anchor, Color color,
                       const std::optional<Rect>& clip, bool wrap) {
    RasterState state = Raster::TextState(color, clip);
    for (const auto& quad : Raster::TextQuads(text, box, fontSize, anchor, wrap)) AddQuad(quad, state);
}

void DrawList::AddPolyline(std::span<const Vector2> points, std::span<const float> widths,
                           std::span<const Color> colors, bool loop, const std::optional<Rect>& clip) {
    std::vector<RasterVertex> triangles = Raster::PolylineTriangles(points, widths, colors, loop);
    std::vector<int> indices(triangles.size());
    for (size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<int>(i);
    RasterState state;
    state.clip = clip;
    AddTriangles(triangles, indices, state);
}

std::vector<DrawList::Cover> DrawList::Covers(const FrameBuffer& frame) const {
    std::vector<Cover> covers;
    const auto width = static_cast<float>(frame.width());
    for (size_t i = 0; i < commands_.size(); ++i) {
        const Command& command = commands_[i];
        if (!command.quad || !(command.xMin <= 0.0f && command.xMax >= width)) continue;
        std::array<RasterVertex, 4> corners;
        std::copy_n(vertices_.begin() + command.first, 4, corners.begin());
        const PixelBox opaque = Raster::OpaqueArea(corners, command.state);
        if (opaque.x0 <= 0 && opaque.x1 >= frame.width() && !opaque.empty())
            covers.push_back({i, opaque.y0, opaque.y1});
    }
    return covers;
}

void DrawList::ExecuteRows(FrameBuffer& frame, int rowBegin, int rowEnd, const std::vector<Cover>& covers) const {
    Rect band(0, static_cast<float>(rowBegin), static_cast<float>(frame.width()),
              static_cast<float>(rowEnd - rowBegin));
    // What lies under a shape that paints the whole band opaque does not show.
    size_t start = 0;
    for (auto cover = covers.rbegin(); cover != covers.rend(); ++cover)
        if (cover->rowBegin <= rowBegin && rowEnd <= cover->rowEnd) {
            start = cover->command;
            break;
        }
    std::span<const RasterVertex> vertices(vertices_);
    for (size_t i = start; i < commands_.size(); ++i) {
        const Command& command = commands_[i];
        // Whole pixel rows: a shape reaches row r when its rows overlap [r, r + 1).
        if (command.yMax < static_cast<float>(rowBegin) || command.yMin > static_cast<float>(rowEnd)) continue;
        RasterState state = command.state;
        state.clip = state.clip ? Intersect(*state.clip, band) : band;
        state.samples = &samples_;
        if (command.quad) {
            std::array<RasterVertex, 4> corners;
            std::copy_n(vertices_.begin() + command.first, 4, corners.begin());
            Raster::DrawQuad(frame, corners, state);
        } else {
            Raster::DrawTriangles(frame, vertices, std::span<const int>(indices_).subspan(command.first, command.count),
                                  state);
        }
    }
}

std::vector<int> DrawList::BandEdges(const FrameBuffer& frame, int bands) const {
    const int height = frame.height();
    const auto width = static_cast<float>(frame.width());
    // The work in each row, roughly: the widths of the shapes crossing it, plus a little for each shape.
    std::vector<int64_t> rowWork(static_cast<size_t>(height) + 1, 0);
    for (const Command& command : commands_) {
        if (!(command.yMax >= 0.0f) || !(command.yMin <= static_cast<float>(height))) continue;
        const int first = static_cast<int>(std::clamp(std::floor(command.yMin), 0.0f, height - 1.0f));
        const int last = static_cast<int>(std::clamp(std::floor(command.yMax), 0.0f, height - 1.0f));
        const float across = std::clamp(command.xMax, 0.0f, width) - std::clamp(command.xMin, 0.0f, width);
        const int64_t work = 16 + static_cast<int64_t>(across >= 0.0f ? across : width);
        rowWork[static_cast<size_t>(first)] += work;
        rowWork[static_cast<size_t>(last) + 1] -= work;
    }
    int64_t total = 0;
    for (int row = 0; row < height; ++row) {
        if (row > 0) rowWork[static_cast<size_t>(row)] += rowWork[static_cast<size_t>(row) - 1];
        total += rowWork[static_cast<size_t>(row)] + 1;
    }
    // Cut where the work done so far reaches the next share.
    bands = std::clamp(bands, 1, height);
    std::vector<int> edges{0};
    int64_t done = 0;
    for (int row = 0; row < height && static_cast<int>(edges.size()) < bands; ++row) {
        done += rowWork[static_cast<size_t>(row)] + 1;
        const int remainingBands = bands - static_cast<int>(edges.size());
        const bool share = done * bands >= total * static_cast<int64_t>(edges.size());
        // Leave at least one row for each band still to come.
        if ((share || height - (row + 1) <= remainingBands) && row + 1 < height) edges.push_back(row + 1);
    }
    edges.push_back(height);
    return edges;
}

void DrawList::Execute(FrameBuffer& frame, int threads) const {
    if (commands_.empty() || frame.empty()) return;
    if (threads <= 0) threads = DrawWorkers::UsableCores();
    threads = std::min(threads, kMaxThreads);
    // Bands small enough to stay in the cache, as many for each thread, and of about the same work, so
    // that the threads finish together.
    const int cacheBands = (frame.height() + kBandRows - 1) / kBandRows;
    const std::vector<int> edges = BandEdges(frame, threads * std::max(1, cacheBands / threads));
    const int bands = static_cast<int>(edges.size()) - 1;
    const std::vector<Cover> covers = Covers(frame);
    samples_.NextFrame();
    // Bands are handed out as threads get free, which evens out what the estimate missed.
    DrawWorkers::Shared().Run(threads, bands, [&](int band) {
        ExecuteRows(frame, edges[static_cast<size_t>(band)], edges[static_cast<size_t>(band) + 1], covers);
    });
}

}  // namespace engine
