#include "scenes/kit/art/Outline.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <mutex>
#include <span>

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "scenes/kit/art/Painter.h"

namespace scenes::art {

using engine::Color;

namespace {

// A pixel at least this opaque is inside the silhouette.
constexpr float kInside = 0.5f;

// The squared distance from each pixel of a picture to the nearest pixel outside its silhouette, on a grid
// one pixel wider all round whose border lies outside, where it is at most `reach` pixels away (else at
// least reach * reach): the distance along its row to the nearest outside pixel of each row near it, taken
// the shortest across them. The grids are memory of the thread's own, kept from picture to picture.
class EdgeDistances {
public:
    EdgeDistances(const Painter& painter, int reach)
        : w_(size_t(painter.width()) + 2), h_(size_t(painter.height()) + 2), along_(Grid(0)), nearRow_(Grid(1)) {
        // No distance along a row or across rows reaches past the grid, so a reach beyond it changes nothing.
        reach = std::min({reach, int(std::max(w_, h_)), int(std::numeric_limits<Cell>::max())});
        along_.assign(w_ * h_, 0);
        for (size_t y = 1; y + 1 < h_; ++y) {
            const std::span<const Color> pixels = painter.Row(int(y) - 1);
            Cell* row = &along_[y * w_];
            int run = 0;
            for (size_t x = 1; x + 1 < w_; ++x)
                row[x] = Cell(run = pixels[x - 1].a >= kInside ? std::min(run + 1, reach) : 0);
            run = 0;
            for (size_t x = w_ - 1; x-- > 1;)
                row[x] = Cell(std::min(int(row[x]), run = row[x] == 0 ? 0 : std::min(run + 1, reach)));
        }
        // How many rows up or down the nearest row lies whose distance along it is under `reach`, in each
        // column (at most `reach`): rows nearer than that add nothing to a pixel far from either side.
        nearRow_.assign(w_ * h_, 0);
        std::vector<int> run(w_, 0);
        for (size_t y = 0; y < h_; ++y)
            for (size_t x = 0; x < w_; ++x)
                nearRow_[y * w_ + x] = Cell(run[x] = along_[y * w_ + x] < reach ? 0 : std::min(run[x] + 1, reach));
        std::fill(run.begin(), run.end(), 0);
        for (size_t y = h_; y-- > 0;)
            for (size_t x = 0; x < w_; ++x) {
                Cell& near = nearRow_[y * w_ + x];
                near = Cell(std::min(int(near), run[x] = along_[y * w_ + x] < reach ? 0 : std::min(run[x] + 1, reach)));
            }
    }

    // Whether the grid pixel lies inside the silhouette.
    bool Inside(size_t at) const { return along_[at] > 0; }

    int SquaredAt(size_t x, size_t y) const {
        const size_t at = y * w_ + x;
        int best = int(along_[at]) * int(along_[at]);
        for (int dy = std::max(1, int(nearRow_[at])); dy * dy < best; ++dy) {
            const size_t up = std::min(h_ - 1, y + size_t(dy)), down = y >= size_t(dy) ? y - size_t(dy) : 0;
            const int near = std::min(along_[up * w_ + x], along_[down * w_ + x]);
            best = std::min(best, dy * dy + near * near);
        }
        return best;
    }

    // Whether a grid pixel has a neighbour inside the silhouette.
    bool BesideInside(size_t at) const {
        for (size_t row : {at - w_, at, at + w_})
            if (Inside(row - 1) || Inside(row) || Inside(row + 1)) return true;
        return false;
    }

    size_t width() const { return w_; }

private:
    // A distance in pixels, at most `reach`.
    using Cell = uint16_t;

    // One of the thread's two grids, as large as the largest picture it outlined so far.
    static std::vector<Cell>& Grid(int which) {
        thread_local std::vector<Cell> grids[2];
        return grids[which];
    }

    size_t w_, h_;
    std::vector<Cell>& along_;  // capped at `reach`
    std::vector<Cell>& nearRow_;
};

}  // namespace

void OutlineEdges(Painter& painter, float width, Color color) {
    const EdgeDistances distances(painter, static_cast<int>(std::ceil(width)) + 2);
    // The silhouette's edge lies about half a pixel before the nearest outside pixel's centre.
    const float reach = (width + 0.5f) * (width + 0.5f);
    for (int y = 0; y < painter.height(); ++y) {
        const std::span<Color> row = painter.Row(y);
        for (int x = 0; x < painter.width(); ++x) {
            const size_t at = size_t(y + 1) * distances.width() + size_t(x + 1);
            Color& pixel = row[size_t(x)];
            if (pixel.a <= 0.0f) continue;
            float ink = 0.0f;
            if (pixel.a >= kInside) {
                const int distance = distances.SquaredAt(size_t(x + 1), size_t(y + 1));
                if (float(distance) >= reach) continue;
                ink = std::clamp(width + 0.5f - std::sqrt(float(distance)), 0.0f, 1.0f);
            } else if (distances.BesideInside(at)) {
                ink = 1.0f;  // the smoothed rim of the silhouette; other see-through parts (a shadow) stay
            }
            if (ink <= 0.0f) continue;
            const Color mixed = Color::Lerp(pixel, color, ink * color.a);
            pixel = {mixed.r, mixed.g, mixed.b, pixel.a};
        }
    }
}

std::shared_ptr<engine::Sprite> Outlined(const std::shared_ptr<engine::Sprite>& sprite) {
    if (!sprite || !sprite->texture()) return sprite;
    // Keyed by the picture itself: the weak key keeps a drawn-over picture's place from being taken by another.
    static std::map<std::weak_ptr<engine::Sprite>, std::shared_ptr<engine::Sprite>,
                    std::owner_less<std::weak_ptr<engine::Sprite>>>
        outlined;
    static std::mutex mutex;  // pictures may be drawn together (SpriteCache.h)
    {
        std::lock_guard lock(mutex);
        auto found = outlined.find(sprite);
        if (found != outlined.end()) return found->second;
    }
    const engine::Rect r = sprite->rect();
    const int x0 = static_cast<int>(r.x), y0 = static_cast<int>(r.y);
    const int w = static_cast<int>(r.width), h = static_cast<int>(r.height);
    Painter painter(w, h);
    // Read straight into the painter's rows, a row at a time (a painter is at least one pixel wide).
    for (int y = 0; y < h; ++y)
        if (!sprite->texture()->GetPixels(x0, y0 + y, w, 1, painter.Row(y).first(size_t(std::max(0, w)))))
            return sprite;
    OutlineEdges(painter, std::clamp(std::min(w, h) / 26.0f, 2.0f, 10.0f));
    auto drawn =
        engine::Sprite::Create(painter.ToTexture(sprite->name() + "Outlined"), engine::Rect(0, 0, float(w), float(h)),
                               sprite->pivot(), sprite->pixelsPerUnit());
    if (drawn) drawn->SetName(sprite->name());
    std::lock_guard lock(mutex);
    return outlined.emplace(sprite, drawn).first->second;
}

void OutlinedCircle(Painter& painter, float cx, float cy, float radius, Color fill, float width, Color color) {
    painter.FillCircle(cx, cy, radius + width, color);
    painter.FillCircle(cx, cy, radius, fill);
}

void OutlinedRoundedRect(Painter& painter, float x0, float y0, float x1, float y1, float radius, Color fill,
                         float width, Color color) {
    painter.FillRoundedRect(x0 - width, y0 - width, x1 + width, y1 + width, radius + width, color);
    painter.FillRoundedRect(x0, y0, x1, y1, radius, fill);
}

void OutlinedPolygon(Painter& painter, const std::vector<engine::Vector2>& points, Color fill, float width,
                     Color color) {
    // Strokes twice the width along the edges; the fill then covers their inner halves.
    for (size_t i = 0; i < points.size(); ++i) {
        const engine::Vector2 a = points[i], b = points[(i + 1) % points.size()];
        painter.Line(a.x, a.y, b.x, b.y, 2 * width, color);
    }
    painter.FillPolygon(points, fill);
}

}  // namespace scenes::art
