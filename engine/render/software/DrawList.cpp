#include "engine/render/software/DrawList.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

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

static_assert(sizeof(RasterVertex) == 8 * sizeof(float), "vertices are compared bit for bit");

DrawList::TextureState DrawList::TextureStateOf(const RasterState& state) {
    const Texture2D* texture = state.texture;
    if (!texture || texture->uploaded().empty()) return {};
    return {texture->contentId(), state.filter.value_or(texture->filterMode()), texture->wrapMode()};
}

bool DrawList::SameAsDrawn(size_t command, const TextureState& texture) const {
    // Compared bit for bit: equal bits are drawn alike, whatever the numbers are.
    const auto same = [](const auto& a, const auto& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    const Command &now = commands_[command], &then = drawn_.commands[command];
    if (now.quad != then.quad || now.count != then.count || !(texture == drawn_.textures[command]) ||
        !same(now.state.tint, then.state.tint) || now.state.clip.has_value() != then.state.clip.has_value() ||
        (now.state.clip && !same(*now.state.clip, *then.state.clip)))
        return false;
    if (now.quad)
        return std::memcmp(&vertices_[now.first], &drawn_.vertices[then.first], 4 * sizeof(RasterVertex)) == 0;
    for (uint32_t k = 0; k < now.count; ++k)
        if (!same(vertices_[static_cast<size_t>(indices_[now.first + k])],
                  drawn_.vertices[static_cast<size_t>(drawn_.indices[then.first + k])]))
            return false;
    return true;
}

void DrawList::DrawShapes(FrameBuffer& frame, const Rect& band, const std::vector<uint32_t>& shapes, size_t from,
                          size_t to, bool keepNewSamples) const {
    std::span<const RasterVertex> vertices(vertices_);
    for (size_t s = from; s < to; ++s) {
        const Command& command = commands_[shapes[s]];
        RasterState state = command.state;
        state.clip = state.clip ? Intersect(*state.clip, band) : band;
        state.samples = &samples_;
        state.keepNewSamples = keepNewSamples;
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

void DrawList::ExecuteRows(FrameBuffer& frame, int rowBegin, int rowEnd, const std::vector<Cover>& covers,
                           const std::vector<uint8_t>& unchanged, KeptBand& kept, uint64_t call, uint64_t* mark) const {
    const Rect band(0, static_cast<float>(rowBegin), static_cast<float>(frame.width()),
                    static_cast<float>(rowEnd - rowBegin));
    // What lies under a shape that paints the whole band opaque does not show.
    std::optional<size_t> cover;
    for (auto c = covers.rbegin(); c != covers.rend(); ++c)
        if (c->rowBegin <= rowBegin && rowEnd <= c->rowEnd) {
            cover = c->command;
            break;
        }
    thread_local std::vector<uint32_t> shapes;
    shapes.clear();
    for (size_t i = cover.value_or(0); i < commands_.size(); ++i) {
        const Command& command = commands_[i];
        // Whole pixel rows: a shape reaches row r when its rows overlap [r, r + 1).
        if (command.yMax < static_cast<float>(rowBegin) || command.yMin > static_cast<float>(rowEnd)) continue;
        shapes.push_back(static_cast<uint32_t>(i));
    }

    // How many of the band's shapes are those of the last call, unchanged.
    size_t same = 0;
    if (cover && kept.width == frame.width() && kept.rowBegin == rowBegin && kept.rowEnd == rowEnd)
        while (same < shapes.size() && same < kept.shapes.size() && shapes[same] == kept.shapes[same] &&
               unchanged[shapes[same]])
            ++same;
    const bool allSame = cover && same == shapes.size() && same == kept.shapes.size();
    const bool untouched = mark && kept.drewLast != 0 && *mark == kept.drewLast;
    kept.drewLast = shapes.empty() ? 0 : call;
    if (mark && !shapes.empty()) *mark = call;
    // Rows that still hold these very shapes as this list drew them stay as they are.
    if (allSame && untouched) return;
    Color32* rows = frame.row(rowBegin);
    const size_t pixels = static_cast<size_t>(frame.width()) * static_cast<size_t>(rowEnd - rowBegin);
    size_t from = 0;
    if (kept.count > 0 && kept.count <= same) {
        std::memcpy(static_cast<void*>(rows), kept.pixels.data(), pixels * sizeof(Color32));
        from = kept.count;
    } else {
        kept.count = 0;
    }
    // Keep the band as far as its shapes are the same as last time, which they may stay.
    if (same > from) {
        // Art drawn into the kept picture is not drawn again while it stays, so no more of its samples
        // are kept; those kept already are used.
        DrawShapes(frame, band, shapes, from, same, false);
        kept.pixels.assign(rows, rows + pixels);
        kept.count = same;
        from = same;
    }
    DrawShapes(frame, band, shapes, from, shapes.size(), true);
    kept.width = frame.width();
    kept.rowBegin = rowBegin;
    kept.rowEnd = rowEnd;
    kept.shapes.assign(shapes.begin(), shapes.end());
}

void DrawList::Execute(FrameBuffer& frame, int threads, BandMarks* marks) const {
    if (commands_.empty() || frame.empty()) return;
    if (threads <= 0) threads = DrawWorkers::UsableCores();
    threads = std::min(threads, kMaxThreads);
    // Bands small enough to stay in the cache, each at the same rows on every call so that its picture
    // can be kept.
    const int bands = (frame.height() + kBandRows - 1) / kBandRows;
    const std::vector<Cover> covers = Covers(frame);
    std::vector<TextureState> textures(commands_.size());
    std::vector<uint8_t> unchanged(commands_.size(), 0);
    for (size_t i = 0; i < commands_.size(); ++i) {
        textures[i] = TextureStateOf(commands_[i].state);
        unchanged[i] = i < drawn_.commands.size() && SameAsDrawn(i, textures[i]);
    }
    bands_.resize(static_cast<size_t>(bands));
    if (marks && marks->calls.size() != static_cast<size_t>(bands)) marks->calls.assign(static_cast<size_t>(bands), 0);
    static std::atomic<uint64_t> calls{0};
    const uint64_t call = ++calls;
    samples_.NextFrame();
    // Bands are handed out as threads get free.
    DrawWorkers::Shared().Run(threads, bands, [&](int band) {
        ExecuteRows(frame, band * kBandRows, std::min(frame.height(), (band + 1) * kBandRows), covers, unchanged,
                    bands_[static_cast<size_t>(band)], call,
                    marks ? &marks->calls[static_cast<size_t>(band)] : nullptr);
    });
    drawn_.vertices = vertices_;
    drawn_.indices = indices_;
    drawn_.commands = commands_;
    drawn_.textures = std::move(textures);
}

}  // namespace engine
