#include "engine/render/software/PixelRows.h"

#include <immintrin.h>

#include <cstring>
#include <vector>

#include "engine/render/software/PixelMath.h"

namespace engine::rows {

namespace {

// The arithmetic of PixelMath.h on eight pixels, compiled for AVX2 alone.
#define WIDE [[gnu::target("avx2"), gnu::always_inline]] inline

using u32x8 = uint32_t __attribute__((vector_size(32)));
using u16x16 = uint16_t __attribute__((vector_size(32)));
using u64x4 = uint64_t __attribute__((vector_size(32)));

constexpr uint32_t kLanes = pixel::kLanes;
constexpr uint32_t kAlpha = 0xFF000000u;

WIDE u32x8 Load8(const void* p) {
    u32x8 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
WIDE void Store8(void* p, u32x8 v) { std::memcpy(p, &v, sizeof v); }
WIDE u16x16 Div255(u16x16 x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}
WIDE u16x16 PerPixel(u32x8 v) { return reinterpret_cast<u16x16>(v | (v << 16)); }
WIDE u16x16 RedBlue(u32x8 px) { return reinterpret_cast<u16x16>(px & kLanes); }
WIDE u16x16 GreenAlpha(u32x8 px) { return reinterpret_cast<u16x16>((px >> 8) & kLanes); }
WIDE u32x8 Join(u16x16 redBlue, u16x16 greenAlpha) {
    return reinterpret_cast<u32x8>(redBlue) | (reinterpret_cast<u32x8>(greenAlpha) << 8);
}
WIDE u32x8 Blend(u32x8 dst, u32x8 src) {
    u16x16 a = PerPixel(src >> 24), ia = 255 - a;
    u32x8 s = src | kAlpha;
    return Join(Div255(RedBlue(s) * a + RedBlue(dst) * ia), Div255(GreenAlpha(s) * a + GreenAlpha(dst) * ia));
}
WIDE bool AllTransparent(u32x8 px) {
    const u64x4 alphas = reinterpret_cast<u64x4>(px & kAlpha);
    return (alphas[0] | alphas[1] | alphas[2] | alphas[3]) == 0;
}
WIDE bool AllOpaque(u32x8 px) {
    const u64x4 alphas = reinterpret_cast<u64x4>(px & kAlpha);
    return (alphas[0] & alphas[1] & alphas[2] & alphas[3]) == pixel::kAlphas;
}
// As pixel::BlendInto: transparent pixels leave the frame alone and opaque ones replace it, which is
// what blending them gives.
WIDE void BlendInto(Color32* dst, u32x8 src) {
    if (AllTransparent(src)) return;
    Store8(dst, AllOpaque(src) ? src : Blend(Load8(dst), src));
}

// a towards b by w / 256 in each 16-bit lane, as pixel::LerpLanes.
WIDE u16x16 LerpLanes(u16x16 a, u16x16 b, u16x16 w) { return ((a << 8) + (b - a) * w + 128) >> 8; }
WIDE u32x8 Lerp(u32x8 a, u32x8 b, u16x16 w) {
    return Join(LerpLanes(RedBlue(a), RedBlue(b), w), LerpLanes(GreenAlpha(a), GreenAlpha(b), w));
}
// The pixels at base[index[k]] for the eight indices from `index`. Loaded one by one: a gather
// instruction is slower on some processors.
WIDE u32x8 Gather(const void* base, const int* index) {
    const auto* p = static_cast<const Color32*>(base);
    return u32x8{pixel::Load(p + index[0]), pixel::Load(p + index[1]), pixel::Load(p + index[2]),
                 pixel::Load(p + index[3]), pixel::Load(p + index[4]), pixel::Load(p + index[5]),
                 pixel::Load(p + index[6]), pixel::Load(p + index[7])};
}
WIDE bool AllZero(u32x8 v) { return _mm256_testz_si256(reinterpret_cast<__m256i>(v), reinterpret_cast<__m256i>(v)); }
// The elements of `from` at the indices 0..7.
WIDE u32x8 Pick(u32x8 from, u32x8 index) {
    return reinterpret_cast<u32x8>(
        _mm256_permutevar8x32_epi32(reinterpret_cast<__m256i>(from), reinterpret_cast<__m256i>(index)));
}
// The elements of `low` and then `high` at the indices 0..15.
WIDE u32x8 Pick(u32x8 low, u32x8 high, u32x8 index) {
    const u32x8 fromHigh = reinterpret_cast<u32x8>(index > 7u);
    return (Pick(low, index) & ~fromHigh) | (Pick(high, index) & fromHigh);
}

// The left and right texels of eight columns, counted from the first left one. Art drawn at its size
// takes eight texels in a row and the ones after them, loaded as two vectors. Where they all lie among
// the sixteen texels from the first and the last right one is at least the sixteenth (art shrunk to
// half its size or less), those sixteen are loaded, all of them texels of the row, and picked from.
// Otherwise the texels are loaded one by one.
struct ColumnTexels {
    u32x8 lefts, rights;
    bool inOrder, windowed;
    WIDE ColumnTexels(const int* l, const int* r) {
        const uint32_t base = static_cast<uint32_t>(l[0]);
        lefts = Load8(l) - base;
        rights = Load8(r) - base;
        const u32x8 order = {0, 1, 2, 3, 4, 5, 6, 7};
        inOrder = AllZero((lefts ^ order) | (rights ^ (order + 1u)));
        windowed = !inOrder && AllZero((lefts | rights) >> 4) && static_cast<uint32_t>(r[7]) - base >= 15;
    }
    WIDE void Load(const Color32* row, const int* l, const int* r, u32x8& left, u32x8& right) const {
        if (inOrder) {
            left = Load8(row + l[0]);
            right = Load8(row + l[0] + 1);
        } else if (windowed) {
            const u32x8 low = Load8(row + l[0]), high = Load8(row + l[0] + 8);
            left = Pick(low, high, lefts);
            right = Pick(low, high, rights);
        } else {
            left = Gather(row, l);
            right = Gather(row, r);
        }
    }
};

using RowFn = void (*)(Color32*, const uint32_t*, int, uint32_t);
using FlatFn = void (*)(Color32*, int, uint32_t);

}  // namespace

bool HasWide() {
    static const bool wide = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return wide;
}

[[gnu::target("avx2")]] void BlendRowWide(Color32* dst, const uint32_t* src, int count, uint32_t tint) {
    const bool white = tint == 0xFFFFFFFFu;
    const u32x8 t = {tint, tint, tint, tint, tint, tint, tint, tint};
    const u16x16 redBlue = RedBlue(t), greenAlpha = GreenAlpha(t);
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        const u32x8 px = Load8(src + i);
        BlendInto(dst + i, white ? px : Join(Div255(RedBlue(px) * redBlue), Div255(GreenAlpha(px) * greenAlpha)));
    }
    pixel::BlendRow(dst + i, src + i, count - i, tint);
}

[[gnu::target("avx2")]] void BlendFlatWide(Color32* dst, int count, uint32_t color) {
    const uint32_t alpha = color >> 24;
    if (alpha == 0) return;
    const u32x8 src = {color, color, color, color, color, color, color, color};
    int i = 0;
    if (alpha == 255)
        for (; i + 8 <= count; i += 8) Store8(dst + i, src);
    else
        for (; i + 8 <= count; i += 8) Store8(dst + i, Blend(Load8(dst + i), src));
    pixel::BlendFlat(dst + i, count - i, color);
}

[[gnu::target("avx2")]] bool FilterRowWide(uint32_t* out, const TexelRows& t, const int* lefts, const int* rights,
                                           const uint32_t* weights, int count, int first, int last, bool rowsFirst,
                                           uint32_t* blended) {
    const u16x16 wy = PerPixel(u32x8{t.ty, t.ty, t.ty, t.ty, t.ty, t.ty, t.ty, t.ty});
    int i = 0;
    if (rowsFirst) {
        const Color32 *lower = t.lower + first, *upper = t.upper + first;
        const int columns = last - first + 1;
        int c = 0;
        u32x8 seen = {};
        for (; c + 8 <= columns; c += 8) {
            const u32x8 texels = Lerp(Load8(lower + c), Load8(upper + c), wy);
            seen |= texels;
            Store8(blended + c, texels);
        }
        pixel::LerpRows(blended + c, lower + c, upper + c, columns - c, t.ty);
        for (; c < columns; ++c) seen[0] |= blended[c];
        if (AllZero(seen >> 24)) return false;
        for (; i + 8 <= count; i += 8) {
            // Magnified art: the eight columns' texels mostly lie among eight blended ones from the
            // first, picked out of one vector.
            const uint32_t base = static_cast<uint32_t>(lefts[i]);
            const u32x8 l = Load8(lefts + i) - base, r = Load8(rights + i) - base;
            u32x8 a, b;
            if (AllZero((l | r) >> 3)) {
                const u32x8 run = Load8(blended + base);
                a = Pick(run, l), b = Pick(run, r);
            } else {
                a = Gather(blended, lefts + i), b = Gather(blended, rights + i);
            }
            Store8(out + i, Lerp(a, b, PerPixel(Load8(weights + i))));
        }
        for (; i < count; ++i) out[i] = pixel::Lerp(blended[lefts[i]], blended[rights[i]], weights[i]);
        return true;
    }
    const Color32 *lower = t.lower + first, *upper = t.upper + first;
    for (; i + 8 <= count; i += 8) {
        const u16x16 wx = PerPixel(Load8(weights + i));
        const int *l = lefts + i, *r = rights + i;
        u32x8 lowerLeft, lowerRight, upperLeft, upperRight;
        const ColumnTexels texels(l, r);
        texels.Load(lower, l, r, lowerLeft, lowerRight);
        texels.Load(upper, l, r, upperLeft, upperRight);
        const u32x8 below = Lerp(lowerLeft, lowerRight, wx);
        const u32x8 above = Lerp(upperLeft, upperRight, wx);
        Store8(out + i, Lerp(below, above, wy));
    }
    return pixel::FilterRow(out + i, t.lower, t.upper, t.ty, lefts + i, rights + i, weights + i, count - i, first, last,
                            false, blended);
}

bool FilterRow(uint32_t* out, const TexelRows& t, const int* lefts, const int* rights, const uint32_t* weights,
               int count, int first, int last, bool rowsFirst) {
    thread_local std::vector<uint32_t> blended;
    if (rowsFirst) blended.resize(static_cast<size_t>(last - first + 1 + 8));
    if (HasWide()) return FilterRowWide(out, t, lefts, rights, weights, count, first, last, rowsFirst, blended.data());
    return pixel::FilterRow(out, t.lower, t.upper, t.ty, lefts, rights, weights, count, first, last, rowsFirst,
                            blended.data());
}

void BlendRow(Color32* dst, const uint32_t* src, int count, uint32_t tint) {
    static const RowFn row = HasWide() ? &BlendRowWide : &pixel::BlendRow;
    row(dst, src, count, tint);
}

void BlendFlat(Color32* dst, int count, uint32_t color) {
    static const FlatFn flat = HasWide() ? &BlendFlatWide : &pixel::BlendFlat;
    flat(dst, count, color);
}

}  // namespace engine::rows
