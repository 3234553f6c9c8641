/*
 * Records quads and indexed triangles as commands, then rasterises them in horizontal bands shared
 * out among threads. The Add operations store the geometry and Push notes the rows each command
 * can touch. Execute lets threads take bands, and ExecuteRows replays the commands for one band in
 * recorded order. Since every band is clipped to its own rows, the painting order holds without
 * locking the frame. The list must not change while Execute runs.
 */
#include "engine/DrawList.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

#include "engine/Debug.h"

namespace engine {

namespace {

// Rectangles that do not meet give a size of zero, never a negative one: x 0 to 10 against 20 to
// 30 gives x0 = 20, x1 = 10 and width 0.
Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(x1 - x0, 0.0f), std::max(y1 - y0, 0.0f)};
}

// 32 rows of a 1920 pixel frame are 240 KiB, which stays in a core's cache while a band is drawn.
constexpr int kBandRows = 32;

}  // namespace

void DrawList::Clear() {
    vertices_.clear();
    indices_.clear();
    commands_.clear();
}

// For a quad, first points into vertices_; for triangles, first and count refer to indices_. The
// corners serve only to find the row range.
void DrawList::Push(bool quad, const RasterState& state, uint32_t first, uint32_t count,
                    std::span<const RasterVertex> corners) {
    float yMin = corners.empty() ? 0.0f : corners[0].position.y, yMax = yMin;
    for (const RasterVertex& v : corners) {
        // A position that is not a number draws nothing, but keeps the command in every band.
        if (!(v.position.y >= yMin)) yMin = std::isnan(v.position.y) ? -INFINITY : v.position.y;
        if (!(v.position.y <= yMax)) yMax = std::isnan(v.position.y) ? INFINITY : v.position.y;
    }
    // The clip narrows the row range, so bands that the clip rules out skip the command early.
    if (state.clip) {
        yMin = std::max(yMin, state.clip->yMin());
        yMax = std::min(yMax, state.clip->yMax());
    }
    commands_.push_back({quad, state, first, count, yMin, yMax});
}

void DrawList::AddQuad(const std::array<RasterVertex, 4>& corners, const RasterState& state) {
    // Push comes before the insert, because the current vertex count is the index of the quad's
    // first corner.
    Push(true, state, static_cast<uint32_t>(vertices_.size()), 4, corners);
    vertices_.insert(vertices_.end(), corners.begin(), corners.end());
}

void DrawList::AddTriangles(std::span<const RasterVertex> vertices, std::span<const int> indices,
                            const RasterState& state) {
    // Indices are shifted to the shared vertex list: with 10 vertices stored, {0, 1, 2} becomes
    // {10, 11, 12}. One or two indices left over at the end are ignored.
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
        Debug::LogError(Concat("DrawList.AddTriangles: left out ", skipped,
                               " triangles with an index outside the ", vertices.size(), " vertices"));
    auto count = static_cast<uint32_t>(indices_.size()) - first;
    // Vertices are stored only once a triangle has survived, so a wholly invalid mesh leaves the
    // list as it was.
    if (count == 0) return;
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
    // The polyline's corners come three per triangle and unshared, so the indices simply count up.
    for (size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<int>(i);
    RasterState state;
    state.clip = clip;
    AddTriangles(triangles, indices, state);
}

void DrawList::ExecuteRows(FrameBuffer& frame, int rowBegin, int rowEnd) const {
    Rect band(0, static_cast<float>(rowBegin), static_cast<float>(frame.width()),
              static_cast<float>(rowEnd - rowBegin));
    std::span<const RasterVertex> vertices(vertices_);
    for (const Command& command : commands_) {
        // Whole pixel rows: a shape reaches row r when its rows overlap [r, r + 1).
        if (command.yMax < static_cast<float>(rowBegin) || command.yMin > static_cast<float>(rowEnd))
            continue;
        RasterState state = command.state;
        // Clipping to the band keeps a shape that crosses bands from being drawn by two threads on
        // the same row.
        state.clip = state.clip ? Intersect(*state.clip, band) : band;
        if (command.quad) {
            std::array<RasterVertex, 4> corners;
            std::copy_n(vertices_.begin() + command.first, 4, corners.begin());
            Raster::DrawQuad(frame, corners, state);
        } else {
            Raster::DrawTriangles(
                frame, vertices, std::span<const int>(indices_).subspan(command.first, command.count), state);
        }
    }
}

void DrawList::Execute(FrameBuffer& frame, int threads) const {
    if (commands_.empty() || frame.empty()) return;
    // Rounded up so that the last rows get a band: 1080 rows give 1111 / 32 = 34 bands, the last
    // with 24 rows.
    const int bands = (frame.height() + kBandRows - 1) / kBandRows;
    // hardware_concurrency may return 0 when the count is unknown, hence the minimum of 1.
    if (threads <= 0) threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    threads = std::clamp(threads, 1, std::min(kMaxThreads, bands));
    // Bands are handed out as threads get free, which evens out busy and empty parts of the frame.
    std::atomic<int> next{0};
    auto work = [&] {
        for (int band = next++; band < bands; band = next++)
            ExecuteRows(frame, band * kBandRows, std::min(frame.height(), (band + 1) * kBandRows));
    };
    // Declared after next and work, so it is destroyed first: the jthreads join there, before the
    // variables they refer to go away and before Execute returns.
    std::vector<std::jthread> helpers;
    helpers.reserve(static_cast<size_t>(threads - 1));
    for (int i = 1; i < threads; ++i) helpers.emplace_back(work);
    // The calling thread draws too, which is why only threads - 1 helpers are started.
    work();
}

}  // namespace engine
