#include "engine/render/software/Raster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "engine/platform/Debug.h"
#include "engine/render/software/BitmapFont.h"
#include "engine/render/software/PixelMath.h"
#include "engine/render/software/PixelRows.h"
#include "engine/render/software/SampleCache.h"

namespace engine {

namespace {

// Positions are snapped to 1/256 pixel and the coverage tests run on integers, so that shapes sharing
// an edge agree exactly on every pixel.
constexpr int64_t kSub = 256;
constexpr int64_t kHalf = kSub / 2;
// Shapes reaching further out than this are clipped to it first, which keeps the integer edge
// arithmetic well inside 64 bits.
constexpr float kGuard = 262144.0f;
// Pictures drawn this many frame columns wide or wider keep their column taps (see SampleCache).
constexpr int kKeptColumnsFrom = 256;
// Texture coordinates beyond this are treated as broken input (and would overflow texel indices).
constexpr float kMaxUV = 10000.0f;

int64_t FloorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}
int64_t CeilDiv(int64_t a, int64_t b) { return -FloorDiv(-a, b); }
int64_t Snap(double v) { return std::llround(v * kSub); }
// The first pixel whose centre lies at or after the edge.
int CentreIndex(float edge) {
    edge = std::clamp(edge, -kGuard, kGuard);
    return static_cast<int>(CeilDiv(Snap(edge) - kHalf, kSub));
}
PIXEL_INLINE int FloorInt(float f) {
    int i = static_cast<int>(f);
    return i - (f < static_cast<float>(i));
}

// The pixels whose centres lie inside the clip (all when there is none).
PixelBox ClipBox(const std::optional<Rect>& clip) {
    constexpr int kAll = 1 << 30;
    if (!clip) return {-kAll, -kAll, kAll, kAll};
    if (!std::isfinite(clip->x) || !std::isfinite(clip->y) || !std::isfinite(clip->width) ||
        !std::isfinite(clip->height))
        return {};
    return {CentreIndex(clip->xMin()), CentreIndex(clip->yMin()), CentreIndex(clip->xMax()), CentreIndex(clip->yMax())};
}

PixelBox FrameBox(const FrameBuffer& frame, const std::optional<Rect>& clip) {
    return ClipBox(clip).Intersect({0, 0, frame.width(), frame.height()});
}

// ---- pixels ----

using namespace pixel;

// Spans are shaded into this row first and then blended over the frame in one go.
uint32_t* RowBuffer(int count) {
    thread_local std::vector<uint32_t> row;
    if (row.size() < static_cast<size_t>(count)) row.resize(static_cast<size_t>(count));
    return row.data();
}

PIXEL_INLINE Color32 FromScaled(const float c[4]) {  // channels already scaled to 0..255
    auto byte = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f); };
    return {byte(c[0]), byte(c[1]), byte(c[2]), byte(c[3])};
}

// ---- texture sampling ----

struct Sampler {
    static constexpr int kFraction = 24;

    const Color32* texels = nullptr;
    int w = 1, h = 1;
    bool repeat = false;
    bool powerOfTwo = false;

    PIXEL_INLINE int Wrap(int i, int size) const {
        if (!repeat) return i < 0 ? 0 : (i >= size ? size - 1 : i);
        if (powerOfTwo) return i & (size - 1);
        int r = i % size;
        return r < 0 ? r + size : r;
    }
    PIXEL_INLINE uint32_t At(int x, int y) const {
        return Load(texels + static_cast<size_t>(Wrap(y, h)) * w + Wrap(x, w));
    }
    // Texel coordinates in fixed point (kFraction bits), e.g. x = u * width.
    PIXEL_INLINE uint32_t Point(int64_t x, int64_t y) const {
        return At(static_cast<int>(x >> kFraction), static_cast<int>(y >> kFraction));
    }
    // The four texels around a point and the weights of the right and upper ones; the coordinates are
    // already moved back by half a texel, so that texel centres blend with weight 0.
    struct Taps {
        uint32_t lowerLeft, lowerRight, upperLeft, upperRight, wx, wy;
    };
    PIXEL_INLINE Taps TapsAt(int64_t x, int64_t y) const {
        int x0 = static_cast<int>(x >> kFraction), y0 = static_cast<int>(y >> kFraction);
        int left = Wrap(x0, w), right = Wrap(x0 + 1, w);
        const Color32* lower = texels + static_cast<size_t>(Wrap(y0, h)) * w;
        const Color32* upper = texels + static_cast<size_t>(Wrap(y0 + 1, h)) * w;
        return {Load(lower + left),
                Load(lower + right),
                Load(upper + left),
                Load(upper + right),
                static_cast<uint32_t>((x >> (kFraction - 8)) & 255),
                static_cast<uint32_t>((y >> (kFraction - 8)) & 255)};
    }
    PIXEL_INLINE bool TapsInside(int64_t x, int64_t y) const {
        int64_t x0 = x >> kFraction, y0 = y >> kFraction;
        return x0 >= 0 && x0 < w - 1 && y0 >= 0 && y0 < h - 1;
    }
    PIXEL_INLINE uint32_t Bilinear(int64_t x, int64_t y) const {
        Taps t = TapsAt(x, y);
        return Lerp4(t.lowerLeft, t.lowerRight, t.upperLeft, t.upperRight, t.wx, t.wy);
    }
};

struct DrawSetup {
    PixelBox box;
    Sampler sampler;
    bool textured = false;
    bool bilinear = false;
    Color tint = Color::white();
    uint64_t content = 0;  // the texture's content id
    SampleCache* samples = nullptr;
    bool keepNewSamples = true;
};

bool Prepare(const FrameBuffer& frame, const RasterState& state, DrawSetup& setup) {
    setup.box = FrameBox(frame, state.clip);
    if (setup.box.empty()) return false;
    setup.tint = state.tint;
    const Texture2D* texture = state.texture;
    setup.textured = texture != nullptr && !texture->uploaded().empty();
    if (setup.textured) {
        setup.sampler.texels = texture->uploaded().data();
        setup.sampler.w = texture->width();
        setup.sampler.h = texture->height();
        setup.sampler.repeat = texture->wrapMode() == TextureWrapMode::Repeat;
        auto isPow2 = [](int n) { return (n & (n - 1)) == 0; };
        setup.sampler.powerOfTwo = isPow2(setup.sampler.w) && isPow2(setup.sampler.h);
        setup.bilinear = state.filter.value_or(texture->filterMode()) != FilterMode::Point;
        setup.content = texture->contentId();
        setup.samples = state.samples;
        setup.keepNewSamples = state.keepNewSamples;
    }
    return true;
}

// ---- spans ----

struct SpanInput {
    int64_t x = 0, y = 0, dx = 0, dy = 0;  // texel coordinates, see Sampler
    float c[4] = {}, dc[4] = {};           // varying colour, 0..255
    uint32_t color = 0;                    // flat colour
};
using SpanFn = void (*)(Color32* dst, int count, const Sampler& sampler, SpanInput in);

template <bool Textured, bool Bilinear, bool Varying>
void ShadeSpan(Color32* dst, int count, const Sampler& shared, SpanInput in) {
    if constexpr (!Textured && !Varying) {
        rows::BlendFlat(dst, count, in.color);
    } else {
        // A local copy: the stores to the row may alias anything the compiler would otherwise reload.
        const Sampler sampler = shared;
        uint32_t* src = RowBuffer(count);
        int i = 0;
        if constexpr (Textured && Bilinear && !Varying) {
            // Four pixels at a time, blended straight into the row: the taps are fetched one by one,
            // the rest is done together.
            const Tint tint(in.color);
            for (; i + 4 <= count; i += 4) {
                // Coordinates move in a straight line, so the first and the last pixel tell whether all
                // four have their taps inside the texture and need no wrapping.
                const bool inside =
                    sampler.TapsInside(in.x, in.y) && sampler.TapsInside(in.x + 3 * in.dx, in.y + 3 * in.dy);
                // Whole vectors from values in registers; element-wise stores would go through memory.
                u32x4 lowerLeft, lowerRight, upperLeft, upperRight, wx, wy;
                if (inside) {
                    // Each pixel's left and right taps lie next to each other and load together.
                    const Color32* p[4];
                    for (int k = 0; k < 4; ++k) {
                        const int64_t x = in.x + k * in.dx, y = in.y + k * in.dy;
                        p[k] = sampler.texels + static_cast<size_t>(y >> Sampler::kFraction) * sampler.w +
                               static_cast<size_t>(x >> Sampler::kFraction);
                        wx[k] = static_cast<uint32_t>((x >> (Sampler::kFraction - 8)) & 255);
                        wy[k] = static_cast<uint32_t>((y >> (Sampler::kFraction - 8)) & 255);
                    }
                    const int w = sampler.w;
                    Unpair(LoadPair(p[0]), LoadPair(p[1]), LoadPair(p[2]), LoadPair(p[3]), lowerLeft, lowerRight);
                    Unpair(LoadPair(p[0] + w), LoadPair(p[1] + w), LoadPair(p[2] + w), LoadPair(p[3] + w), upperLeft,
                           upperRight);
                } else {
                    const Sampler::Taps t0 = sampler.TapsAt(in.x, in.y);
                    const Sampler::Taps t1 = sampler.TapsAt(in.x + in.dx, in.y + in.dy);
                    const Sampler::Taps t2 = sampler.TapsAt(in.x + 2 * in.dx, in.y + 2 * in.dy);
                    const Sampler::Taps t3 = sampler.TapsAt(in.x + 3 * in.dx, in.y + 3 * in.dy);
                    lowerLeft = u32x4{t0.lowerLeft, t1.lowerLeft, t2.lowerLeft, t3.lowerLeft};
                    lowerRight = u32x4{t0.lowerRight, t1.lowerRight, t2.lowerRight, t3.lowerRight};
                    upperLeft = u32x4{t0.upperLeft, t1.upperLeft, t2.upperLeft, t3.upperLeft};
                    upperRight = u32x4{t0.upperRight, t1.upperRight, t2.upperRight, t3.upperRight};
                    wx = u32x4{t0.wx, t1.wx, t2.wx, t3.wx};
                    wy = u32x4{t0.wy, t1.wy, t2.wy, t3.wy};
                }
                in.x += 4 * in.dx;
                in.y += 4 * in.dy;
                // Blending transparent taps gives a transparent pixel, which leaves the frame alone.
                if (AllTransparent(lowerLeft | lowerRight | upperLeft | upperRight)) continue;
                const u16x8 across = PerPixel(wx);
                const u32x4 lower = Lerp(lowerLeft, lowerRight, across);
                const u32x4 upper = Lerp(upperLeft, upperRight, across);
                BlendInto(dst + i, Lerp(lower, upper, PerPixel(wy)), tint);
            }
        }
        const int first = i;
        for (; i < count; ++i) {
            uint32_t px = 0xFFFFFFFFu;
            if constexpr (Textured) {
                px = Bilinear ? sampler.Bilinear(in.x, in.y) : sampler.Point(in.x, in.y);
                in.x += in.dx;
                in.y += in.dy;
            }
            if constexpr (Varying) {
                px = Textured ? Modulate(px, Pack(FromScaled(in.c))) : Pack(FromScaled(in.c));
                for (int k = 0; k < 4; ++k) in.c[k] += in.dc[k];
            }
            src[i] = px;
        }
        rows::BlendRow(dst + first, src + first, count - first, Varying ? 0xFFFFFFFFu : in.color);
    }
}

template <size_t I>
constexpr SpanFn SpanEntry() {
    return &ShadeSpan<(I & 4) != 0, (I & 2) != 0, (I & 1) != 0>;
}
template <size_t... I>
constexpr std::array<SpanFn, sizeof...(I)> MakeSpans(std::index_sequence<I...>) {
    return {SpanEntry<I>()...};
}
constexpr std::array<SpanFn, 8> kSpans = MakeSpans(std::make_index_sequence<8>{});

SpanFn PickSpan(bool textured, bool bilinear, bool varying) {
    return kSpans[(textured ? 4 : 0) + (textured && bilinear ? 2 : 0) + (varying ? 1 : 0)];
}

// ---- triangles ----

struct Vert {
    double x = 0, y = 0;
    float u = 0, v = 0;
    float c[4] = {};  // colour × tint, 0..255
};

Vert LerpVert(const Vert& a, const Vert& b, double t) {
    Vert r;
    r.x = a.x + (b.x - a.x) * t;
    r.y = a.y + (b.y - a.y) * t;
    r.u = static_cast<float>(a.u + (b.u - a.u) * t);
    r.v = static_cast<float>(a.v + (b.v - a.v) * t);
    for (int k = 0; k < 4; ++k) r.c[k] = static_cast<float>(a.c[k] + (b.c[k] - a.c[k]) * t);
    return r;
}

struct Edge {
    int64_t dx, dy, ax, ay, bias;
};

void FillTriangle(FrameBuffer& frame, const DrawSetup& setup, Vert a, Vert b, Vert c) {
    int64_t X[3] = {Snap(a.x), Snap(b.x), Snap(c.x)};
    int64_t Y[3] = {Snap(a.y), Snap(b.y), Snap(c.y)};
    int64_t area = (X[1] - X[0]) * (Y[2] - Y[0]) - (Y[1] - Y[0]) * (X[2] - X[0]);
    if (area == 0) return;
    if (area < 0) {
        std::swap(b, c);
        std::swap(X[1], X[2]);
        std::swap(Y[1], Y[2]);
    }
    const Vert* v[3] = {&a, &b, &c};

    Edge edges[3];
    for (int k = 0; k < 3; ++k) {
        int n = (k + 1) % 3;
        int64_t dx = X[n] - X[k], dy = Y[n] - Y[k];
        // The interior lies to the left of each edge; left edges (going down) and bottom edges (going
        // right) own the pixel centres that lie exactly on them.
        bool owns = dy < 0 || (dy == 0 && dx > 0);
        edges[k] = {dx, dy, X[k], Y[k], owns ? 0 : -1};
    }

    const PixelBox& box = setup.box;
    int64_t minX = std::min({X[0], X[1], X[2]}), maxX = std::max({X[0], X[1], X[2]});
    int64_t minY = std::min({Y[0], Y[1], Y[2]}), maxY = std::max({Y[0], Y[1], Y[2]});
    int colLo = static_cast<int>(std::max<int64_t>(box.x0, CeilDiv(minX - kHalf, kSub)));
    int colHi = static_cast<int>(std::min<int64_t>(box.x1 - 1, FloorDiv(maxX - kHalf, kSub)));
    int rowLo = static_cast<int>(std::max<int64_t>(box.y0, CeilDiv(minY - kHalf, kSub)));
    int rowHi = static_cast<int>(std::min<int64_t>(box.y1 - 1, FloorDiv(maxY - kHalf, kSub)));
    if (colLo > colHi || rowLo > rowHi) return;

    // Attribute planes over the snapped positions.
    double x0 = X[0] / double(kSub), y0 = Y[0] / double(kSub);
    double e1x = X[1] / double(kSub) - x0, e1y = Y[1] / double(kSub) - y0;
    double e2x = X[2] / double(kSub) - x0, e2y = Y[2] / double(kSub) - y0;
    double inv = 1.0 / (e1x * e2y - e2x * e1y);
    auto gradient = [&](float a0, float a1, float a2, double& ddx, double& ddy) {
        double d1 = a1 - a0, d2 = a2 - a0;
        ddx = (d1 * e2y - d2 * e1y) * inv;
        ddy = (d2 * e1x - d1 * e2x) * inv;
    };
    double dudx = 0, dudy = 0, dvdx = 0, dvdy = 0, dcdx[4] = {}, dcdy[4] = {};
    gradient(v[0]->u, v[1]->u, v[2]->u, dudx, dudy);
    gradient(v[0]->v, v[1]->v, v[2]->v, dvdx, dvdy);
    bool varying = false;
    for (int k = 0; k < 4; ++k) {
        gradient(v[0]->c[k], v[1]->c[k], v[2]->c[k], dcdx[k], dcdy[k]);
        varying = varying || v[0]->c[k] != v[1]->c[k] || v[0]->c[k] != v[2]->c[k];
    }
    SpanInput base;
    base.color = Pack(FromScaled(v[0]->c));
    // Texture coordinates step in fixed point across a span.
    const double one = double(int64_t{1} << Sampler::kFraction);
    const double texelsX = setup.sampler.w * one, texelsY = setup.sampler.h * one;
    const double centre = setup.bilinear ? 0.5 * one : 0.0;
    base.dx = std::llround(dudx * texelsX);
    base.dy = std::llround(dvdx * texelsY);
    for (int k = 0; k < 4; ++k) base.dc[k] = static_cast<float>(dcdx[k]);
    SpanFn span = PickSpan(setup.textured, setup.bilinear, varying);

    for (int row = rowLo; row <= rowHi; ++row) {
        int64_t py = row * kSub + kHalf;
        int64_t lo = colLo, hi = colHi;
        for (const Edge& e : edges) {
            // Edge value at column i: K + S * i; the pixel is inside while it is at least 0.
            int64_t K = e.dx * (py - e.ay) - e.dy * (kHalf - e.ax) + e.bias;
            int64_t S = -e.dy * kSub;
            if (S > 0)
                lo = std::max(lo, CeilDiv(-K, S));
            else if (S < 0)
                hi = std::min(hi, FloorDiv(K, -S));
            else if (K < 0)
                hi = lo - 1;
        }
        if (lo > hi) continue;
        double ox = lo + 0.5 - x0, oy = row + 0.5 - y0;
        SpanInput in = base;
        in.x = std::llround((v[0]->u + dudx * ox + dudy * oy) * texelsX - centre);
        in.y = std::llround((v[0]->v + dvdx * ox + dvdy * oy) * texelsY - centre);
        for (int k = 0; k < 4; ++k) in.c[k] = static_cast<float>(v[0]->c[k] + dcdx[k] * ox + dcdy[k] * oy);
        span(frame.row(row) + lo, static_cast<int>(hi - lo + 1), setup.sampler, in);
    }
}

bool InsideGuard(const Vert& v) { return std::fabs(v.x) <= kGuard && std::fabs(v.y) <= kGuard; }

// Clips the triangle to the guard square when it reaches past it, then fills the pieces.
void ClipAndFill(FrameBuffer& frame, const DrawSetup& setup, const Vert& a, const Vert& b, const Vert& c) {
    if (InsideGuard(a) && InsideGuard(b) && InsideGuard(c)) {
        FillTriangle(frame, setup, a, b, c);
        return;
    }
    std::vector<Vert> poly{a, b, c}, next;
    for (int plane = 0; plane < 4; ++plane) {
        auto distance = [plane](const Vert& p) {
            double coord = plane < 2 ? p.x : p.y;
            return (plane % 2 == 0) ? coord + kGuard : kGuard - coord;  // >= 0 inside
        };
        next.clear();
        for (size_t i = 0; i < poly.size(); ++i) {
            const Vert& p = poly[i];
            const Vert& q = poly[(i + 1) % poly.size()];
            double dp = distance(p), dq = distance(q);
            if (dp >= 0) next.push_back(p);
            if ((dp >= 0) != (dq >= 0)) next.push_back(LerpVert(p, q, dp / (dp - dq)));
        }
        poly.swap(next);
        if (poly.size() < 3) return;
    }
    for (size_t i = 1; i + 1 < poly.size(); ++i) FillTriangle(frame, setup, poly[0], poly[i], poly[i + 1]);
}

bool Usable(const RasterVertex& v, bool textured) {
    if (!std::isfinite(v.position.x) || !std::isfinite(v.position.y)) return false;
    return !textured || (std::fabs(v.uv.x) <= kMaxUV && std::fabs(v.uv.y) <= kMaxUV);
}

Vert ToVert(const RasterVertex& rv, Color tint) {
    Vert v;
    v.x = rv.position.x;
    v.y = rv.position.y;
    v.u = rv.uv.x;
    v.v = rv.uv.y;
    Color c = rv.color * tint;
    float channels[4] = {c.r, c.g, c.b, c.a};
    for (int k = 0; k < 4; ++k) v.c[k] = std::clamp(channels[k], 0.0f, 1.0f) * 255.0f;
    return v;
}

void DrawPrepared(FrameBuffer& frame, const DrawSetup& setup, const RasterVertex& a, const RasterVertex& b,
                  const RasterVertex& c) {
    if (!Usable(a, setup.textured) || !Usable(b, setup.textured) || !Usable(c, setup.textured)) return;
    ClipAndFill(frame, setup, ToVert(a, setup.tint), ToVert(b, setup.tint), ToVert(c, setup.tint));
}

// ---- unrotated quads ----

// A quad whose sides follow the axes, whose u depends on x alone and v on y alone and whose corners
// share one colour.
struct AxisQuad {
    int left = 0, right = 0, bottom = 0, top = 0;  // the corners at the edges
    int64_t XL = 0, XR = 0, YB = 0, YT = 0;        // the snapped edges
    PixelBox pixels;                               // the pixels covered, before any clipping
};

std::optional<AxisQuad> AsAxisQuad(const std::array<RasterVertex, 4>& q, bool textured) {
    Vector2 p0 = q[0].position, p1 = q[1].position, p2 = q[2].position, p3 = q[3].position;
    bool verticalFirst = p0.x == p1.x && p1.y == p2.y && p2.x == p3.x && p3.y == p0.y;
    bool horizontalFirst = p0.y == p1.y && p1.x == p2.x && p2.y == p3.y && p3.x == p0.x;
    if (!verticalFirst && !horizontalFirst) return std::nullopt;
    for (int i = 0; i < 4; ++i) {
        if (!(q[i].color == q[0].color) || !Usable(q[i], textured) || std::fabs(q[i].position.x) > kGuard ||
            std::fabs(q[i].position.y) > kGuard)
            return std::nullopt;
        for (int j = i + 1; j < 4; ++j) {
            if (q[i].position.x == q[j].position.x && q[i].uv.x != q[j].uv.x) return std::nullopt;
            if (q[i].position.y == q[j].position.y && q[i].uv.y != q[j].uv.y) return std::nullopt;
        }
    }
    AxisQuad a;
    for (int i = 1; i < 4; ++i) {
        if (q[i].position.x < q[a.left].position.x) a.left = i;
        if (q[i].position.x > q[a.right].position.x) a.right = i;
        if (q[i].position.y < q[a.bottom].position.y) a.bottom = i;
        if (q[i].position.y > q[a.top].position.y) a.top = i;
    }
    a.XL = Snap(q[a.left].position.x), a.XR = Snap(q[a.right].position.x);
    a.YB = Snap(q[a.bottom].position.y), a.YT = Snap(q[a.top].position.y);
    auto first = [](int64_t edge) { return static_cast<int>(CeilDiv(edge - kHalf, kSub)); };
    a.pixels = {first(a.XL), first(a.YB), first(a.XR), first(a.YT)};
    return a;
}

// Per frame column from i0: the two texels that bilinear filtering blends, the weight of the right one,
// and the lowest and highest texel column used.
template <class ColumnU>
void FindColumnTaps(const Sampler& s, ColumnU uAt, int i0, int count, int* lefts, int* rights, uint32_t* weights,
                    int& first, int& last) {
    first = s.w, last = -1;
    for (int i = 0; i < count; ++i) {
        float fx = uAt(i0 + i) * s.w - 0.5f;
        int x = FloorInt(fx);
        lefts[i] = s.Wrap(x, s.w);
        rights[i] = s.Wrap(x + 1, s.w);
        weights[i] = std::min(static_cast<uint32_t>((fx - x) * 256.0f), 255u);
        first = std::min({first, lefts[i], rights[i]});
        last = std::max({last, lefts[i], rights[i]});
    }
}

// When the texture is magnified (no more texture columns used than frame columns drawn), blending the
// two texel rows once per row and then only across is cheaper than four taps per pixel. The two ways
// round differently, so art is always filtered the way this picks for the columns drawn.
bool RowsFirst(int first, int last, int count) { return last - first + 1 <= count; }

// Whether a row of samples is all opaque, all transparent or neither.
KeptSamples::Row RowKind(const uint32_t* samples, int count) {
    uint32_t all = 0xFFFFFFFFu, any = 0;
    for (int i = 0; i < count; ++i) all &= samples[i], any |= samples[i];
    if (all >> 24 == 255) return KeptSamples::Row::Opaque;
    return any >> 24 == 0 ? KeptSamples::Row::Transparent : KeptSamples::Row::Mixed;
}

// Draws the quad when it is an AxisQuad; returns false otherwise. Covers exactly the pixels of the two
// triangles.
bool DrawAxisAligned(FrameBuffer& frame, const DrawSetup& setup, const std::array<RasterVertex, 4>& q) {
    const std::optional<AxisQuad> quad = AsAxisQuad(q, setup.textured);
    if (!quad) return false;
    const int left = quad->left, right = quad->right, bottom = quad->bottom, top = quad->top;
    const int64_t XL = quad->XL, XR = quad->XR, YB = quad->YB, YT = quad->YT;
    const PixelBox& box = setup.box;
    int i0 = std::max(box.x0, quad->pixels.x0), i1 = std::min(box.x1, quad->pixels.x1);
    int j0 = std::max(box.y0, quad->pixels.y0), j1 = std::min(box.y1, quad->pixels.y1);
    if (i0 >= i1 || j0 >= j1) return true;

    Vert flat = ToVert(q[0], setup.tint);
    uint32_t color = Pack(FromScaled(flat.c));
    const int count = i1 - i0;
    if (!setup.textured) {
        for (int row = j0; row < j1; ++row) rows::BlendFlat(frame.row(row) + i0, count, color);
        return true;
    }

    double xl = XL / double(kSub), yb = YB / double(kSub);
    double dudx = (q[right].uv.x - q[left].uv.x) / ((XR - XL) / double(kSub));
    double dvdy = (q[top].uv.y - q[bottom].uv.y) / ((YT - YB) / double(kSub));
    auto uAt = [&](int i) { return static_cast<float>(q[left].uv.x + (i + 0.5 - xl) * dudx); };
    auto vAt = [&](int j) { return static_cast<float>(q[bottom].uv.y + (j + 0.5 - yb) * dvdy); };
    const Sampler s = setup.sampler;  // a local copy, see ShadeSpan
    const Tint tint(color);

    if (!setup.bilinear) {
        thread_local std::vector<int> columnBuffer;
        columnBuffer.resize(static_cast<size_t>(count));
        int* columns = columnBuffer.data();
        for (int i = 0; i < count; ++i) columns[i] = s.Wrap(FloorInt(uAt(i0 + i) * s.w), s.w);
        for (int row = j0; row < j1; ++row) {
            const Color32* texRow = s.texels + static_cast<size_t>(s.Wrap(FloorInt(vAt(row) * s.h), s.h)) * s.w;
            Color32* dst = frame.row(row) + i0;
            int i = 0;
            for (; i + 4 <= count; i += 4)
                BlendInto(dst + i,
                          u32x4{Load(texRow + columns[i]), Load(texRow + columns[i + 1]), Load(texRow + columns[i + 2]),
                                Load(texRow + columns[i + 3])},
                          tint);
            for (; i < count; ++i) BlendInto(dst + i, Load(texRow + columns[i]), tint);
        }
        return true;
    }

    auto texelRows = [&](int row) {
        float fy = vAt(row) * s.h - 0.5f;
        int y = FloorInt(fy);
        return rows::TexelRows{s.texels + static_cast<size_t>(s.Wrap(y, s.h)) * s.w,
                               s.texels + static_cast<size_t>(s.Wrap(y + 1, s.h)) * s.w,
                               std::min(static_cast<uint32_t>((fy - y) * 256.0f), 255u)};
    };

    // The columns of the picture as the frame shows them.
    auto findColumns = [&](ColumnTaps& c, int x0, int width) {
        c.x0 = x0;
        c.width = width;
        c.lefts.resize(static_cast<size_t>(width));
        c.rights.resize(static_cast<size_t>(width));
        c.weights.resize(static_cast<size_t>(width));
        FindColumnTaps(s, uAt, x0, width, c.lefts.data(), c.rights.data(), c.weights.data(), c.first, c.last);
        c.rowsFirst = RowsFirst(c.first, c.last, width);
        for (int i = 0; i < width; ++i) c.lefts[i] -= c.first, c.rights[i] -= c.first;
    };
    // The frame columns that the whole picture covers.
    const int x0 = std::max(0, quad->pixels.x0), width = std::min(frame.width(), quad->pixels.x1) - x0;

    // Art that stays where it is: its frame pixels are kept between frames.
    if (setup.samples) {
        const SampleCache::Key key{
            setup.content, s.repeat,      XL, XR, YB, YT, q[left].uv.x, q[right].uv.x, q[bottom].uv.y, q[top].uv.y,
            frame.width(), frame.height()};
        KeptSamples* kept =
            !setup.keepNewSamples ? setup.samples->Kept(key) : setup.samples->Find(key, [&](KeptSamples& k) {
                k.y0 = std::max(0, quad->pixels.y0);
                k.height = std::min(frame.height(), quad->pixels.y1) - k.y0;
                if (width <= 0 || k.height <= 0) return false;
                findColumns(k.columns, x0, width);
                return true;
            });
        // Drawn as a whole, the art takes the way it was kept in; a clip may leave so few columns that
        // it is filtered the other way, and drawn afresh below.
        bool sameWay = kept != nullptr;
        const ColumnTaps* c = kept ? &kept->columns : nullptr;
        if (kept && (i0 != c->x0 || i1 != c->x0 + c->width)) {
            const size_t from = static_cast<size_t>(i0 - c->x0), to = static_cast<size_t>(i1 - c->x0);
            int lo = c->width, hi = -1;
            for (size_t i = from; i < to; ++i)
                lo = std::min({lo, c->lefts[i], c->rights[i]}), hi = std::max({hi, c->lefts[i], c->rights[i]});
            sameWay = RowsFirst(lo, hi, count) == c->rowsFirst;
        }
        if (sameWay) {
            for (int row = j0; row < j1; ++row) {
                uint32_t* samples = kept->row(row);
                KeptSamples::Row& held = kept->rows[static_cast<size_t>(row - kept->y0)];
                if (held == KeptSamples::Row::Unfilled) {
                    const rows::TexelRows t = texelRows(row);
                    held = rows::FilterRow(samples, t, c->lefts.data(), c->rights.data(), c->weights.data(), c->width,
                                           c->first, c->last, c->rowsFirst)
                               ? RowKind(samples, c->width)
                               : KeptSamples::Row::Transparent;
                }
                // A row of opaque samples replaces the frame's pixels when the colour changes nothing;
                // a transparent one leaves them.
                if (held == KeptSamples::Row::Transparent) continue;
                if (held == KeptSamples::Row::Opaque && tint.white)
                    std::memcpy(static_cast<void*>(frame.row(row) + i0), samples + (i0 - c->x0),
                                static_cast<size_t>(count) * sizeof(uint32_t));
                else
                    rows::BlendRow(frame.row(row) + i0, samples + (i0 - c->x0), count, color);
            }
            return true;
        }
    }

    // Drawn as a whole, a wide picture takes its kept columns; clipped, it works out its own, and so does
    // a narrow one (a sprite), for which that costs little: the look-up, shared by the bands drawn at
    // the same time, is left to the pictures where it saves most.
    const ColumnTaps* columns = nullptr;
    if (setup.samples && count >= kKeptColumnsFrom)
        columns = &setup.samples->Columns({s.w, s.repeat, XL, XR, q[left].uv.x, q[right].uv.x, frame.width()},
                                          [&](ColumnTaps& c) { findColumns(c, x0, width); });
    if (!columns || i0 != columns->x0 || i1 != columns->x0 + columns->width) {
        thread_local ColumnTaps clipped;
        findColumns(clipped, i0, count);
        columns = &clipped;
    }
    uint32_t* samples = RowBuffer(count);
    for (int row = j0; row < j1; ++row) {
        if (rows::FilterRow(samples, texelRows(row), columns->lefts.data(), columns->rights.data(),
                            columns->weights.data(), count, columns->first, columns->last, columns->rowsFirst))
            rows::BlendRow(frame.row(row) + i0, samples, count, color);
    }
    return true;
}

}  // namespace

PixelBox Raster::OpaqueArea(const std::array<RasterVertex, 4>& corners, const RasterState& state) {
    const bool textured = state.texture != nullptr && !state.texture->uploaded().empty();
    const std::optional<AxisQuad> quad = AsAxisQuad(corners, textured);
    if (!quad || Pack(FromScaled(ToVert(corners[0], state.tint).c)) >> 24 != 255) return {};
    if (textured && !state.texture->IsOpaque()) return {};
    return quad->pixels.Intersect(ClipBox(state.clip));
}

void Raster::FillRect(FrameBuffer& frame, Rect rect, Color color, const std::optional<Rect>& clip) {
    RasterState state;
    state.clip = clip;
    DrawQuad(frame,
             {RasterVertex{{rect.xMin(), rect.yMin()}, {}, color}, RasterVertex{{rect.xMin(), rect.yMax()}, {}, color},
              RasterVertex{{rect.xMax(), rect.yMax()}, {}, color}, RasterVertex{{rect.xMax(), rect.yMin()}, {}, color}},
             state);
}

void Raster::DrawTriangle(FrameBuffer& frame, const RasterVertex& a, const RasterVertex& b, const RasterVertex& c,
                          const RasterState& state) {
    DrawSetup setup;
    if (!Prepare(frame, state, setup)) return;
    DrawPrepared(frame, setup, a, b, c);
}

void Raster::DrawQuad(FrameBuffer& frame, const std::array<RasterVertex, 4>& corners, const RasterState& state) {
    DrawSetup setup;
    if (!Prepare(frame, state, setup)) return;
    if (DrawAxisAligned(frame, setup, corners)) return;
    DrawPrepared(frame, setup, corners[0], corners[1], corners[2]);
    DrawPrepared(frame, setup, corners[0], corners[2], corners[3]);
}

void Raster::DrawTriangles(FrameBuffer& frame, std::span<const RasterVertex> vertices, std::span<const int> indices,
                           const RasterState& state) {
    DrawSetup setup;
    if (!Prepare(frame, state, setup)) return;
    size_t skipped = 0;
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        int a = indices[t], b = indices[t + 1], c = indices[t + 2];
        auto valid = [&](int i) { return i >= 0 && static_cast<size_t>(i) < vertices.size(); };
        if (!valid(a) || !valid(b) || !valid(c)) {
            ++skipped;
            continue;
        }
        DrawPrepared(frame, setup, vertices[a], vertices[b], vertices[c]);
    }
    if (skipped > 0)
        Debug::LogError(Concat("Raster.DrawTriangles: skipped ", skipped, " triangles with an index outside the ",
                               vertices.size(), " vertices"));
}

RasterState Raster::TextState(Color color, const std::optional<Rect>& clip) {
    RasterState state;
    state.texture = BitmapFont::Default().atlas().get();
    state.filter = FilterMode::Point;
    state.tint = color;
    state.clip = clip;
    return state;
}

std::vector<std::array<RasterVertex, 4>> Raster::TextQuads(std::string_view text, Rect box, float fontSize,
                                                           TextAnchor anchor, bool wrap) {
    const BitmapFont& font = BitmapFont::Default();
    float scale = BitmapFont::Scale(fontSize), advance = BitmapFont::Advance(fontSize);
    float w = BitmapFont::kGlyphWidth * scale, h = BitmapFont::kGlyphHeight * scale;
    std::vector<std::array<RasterVertex, 4>> quads;
    for (const BitmapFont::Line& line : BitmapFont::Arrange(text, box, fontSize, anchor, wrap)) {
        for (size_t i = 0; i < line.glyphs.size(); ++i) {
            char c = line.glyphs[i];
            if (c == ' ') continue;
            Rect uv = font.GlyphUV(c);
            float x = line.origin.x + i * advance, y = line.origin.y;
            quads.push_back({RasterVertex{{x, y}, {uv.xMin(), uv.yMin()}},
                             RasterVertex{{x, y + h}, {uv.xMin(), uv.yMax()}},
                             RasterVertex{{x + w, y + h}, {uv.xMax(), uv.yMax()}},
                             RasterVertex{{x + w, y}, {uv.xMax(), uv.yMin()}}});
        }
    }
    return quads;
}

void Raster::DrawText(FrameBuffer& frame, std::string_view text, Rect box, float fontSize, TextAnchor anchor,
                      Color color, const std::optional<Rect>& clip, bool wrap) {
    RasterState state = TextState(color, clip);
    for (const auto& quad : TextQuads(text, box, fontSize, anchor, wrap)) DrawQuad(frame, quad, state);
}

std::vector<RasterVertex> Raster::PolylineTriangles(std::span<const Vector2> points, std::span<const float> widths,
                                                    std::span<const Color> colors, bool loop) {
    std::vector<RasterVertex> triangles;
    if (widths.size() != 1 && widths.size() != points.size()) {
        if (widths.empty()) return triangles;
        Debug::LogWarning(
            Concat("Raster.DrawPolyline: ", widths.size(), " widths for ", points.size(), " points; using the first"));
        widths = widths.first(1);
    }
    if (colors.size() != 1 && colors.size() != points.size()) {
        Debug::LogWarning(Concat("Raster.DrawPolyline: ", colors.size(), " colours for ", points.size(),
                                 " points; using ", colors.empty() ? "white" : "the first"));
        colors = colors.empty() ? colors : colors.first(1);
    }
    struct Point {
        Vector2 p;
        float halfWidth;
        Color color;
    };
    // Repeated points would have no direction.
    std::vector<Point> line;
    line.reserve(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        if (!std::isfinite(points[i].x) || !std::isfinite(points[i].y)) continue;
        if (!line.empty() && (points[i] - line.back().p).sqrMagnitude() < 1e-8f) continue;
        float width = widths.size() == 1 ? widths[0] : widths[i];
        Color color = colors.empty() ? Color::white() : colors.size() == 1 ? colors[0] : colors[i];
        line.push_back({points[i], std::max(width, 0.0f) * 0.5f, color});
    }
    if (loop && line.size() > 2 && (line.front().p - line.back().p).sqrMagnitude() < 1e-8f) line.pop_back();
    size_t n = line.size();
    if (n < 2) return triangles;
    bool closed = loop && n > 2;

    auto normal = [](Vector2 from, Vector2 to) {
        Vector2 d = (to - from).normalized();
        return Vector2{-d.y, d.x};
    };
    std::vector<Vector2> offsets(n);
    for (size_t i = 0; i < n; ++i) {
        bool hasPrev = closed || i > 0, hasNext = closed || i + 1 < n;
        Vector2 before = hasPrev ? normal(line[(i + n - 1) % n].p, line[i].p) : Vector2{};
        Vector2 after = hasNext ? normal(line[i].p, line[(i + 1) % n].p) : Vector2{};
        if (!hasPrev) before = after;
        if (!hasNext) after = before;
        Vector2 miter = (before + after).normalized();
        float cosHalf = Vector2::Dot(miter, before);
        // A turn of almost 180 degrees has no usable mitre; very sharp ones are capped at 4 half widths.
        if (miter.sqrMagnitude() < 0.5f)
            offsets[i] = before * line[i].halfWidth;
        else
            offsets[i] = miter * (line[i].halfWidth / std::max(cosHalf, 0.25f));
    }

    size_t segments = closed ? n : n - 1;
    triangles.reserve(segments * 6);
    for (size_t s = 0; s < segments; ++s) {
        size_t a = s, b = (s + 1) % n;
        RasterVertex aLeft{line[a].p + offsets[a], {}, line[a].color};
        RasterVertex aRight{line[a].p - offsets[a], {}, line[a].color};
        RasterVertex bLeft{line[b].p + offsets[b], {}, line[b].color};
        RasterVertex bRight{line[b].p - offsets[b], {}, line[b].color};
        // Consecutive segments share the corner pair of their common point, so joins are not drawn twice.
        triangles.insert(triangles.end(), {aLeft, aRight, bRight, aLeft, bRight, bLeft});
    }
    return triangles;
}

void Raster::DrawPolyline(FrameBuffer& frame, std::span<const Vector2> points, std::span<const float> widths,
                          std::span<const Color> colors, bool loop, const std::optional<Rect>& clip) {
    std::vector<RasterVertex> triangles = PolylineTriangles(points, widths, colors, loop);
    RasterState state;
    state.clip = clip;
    DrawSetup setup;
    if (!Prepare(frame, state, setup)) return;
    for (size_t t = 0; t + 2 < triangles.size(); t += 3)
        DrawPrepared(frame, setup, triangles[t], triangles[t + 1], triangles[t + 2]);
}

}  // namespace engine
