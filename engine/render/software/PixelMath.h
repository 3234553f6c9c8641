#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

#include "engine/math/Color.h"

// Byte arithmetic on RGBA8 pixels for the rasteriser. A pixel is handled as one 32-bit word (r in the
// low byte, as in memory), and two channels are worked on at once, one per 16-bit half: red and blue,
// then green and alpha. The vector forms do the same for four pixels and give the same bytes.
namespace engine::pixel {

// The per-pixel helpers must inline into the span loops; GCC does not always do it on its own.
#define PIXEL_INLINE [[gnu::always_inline]] inline

using u32x4 = uint32_t __attribute__((vector_size(16)));
using u16x8 = uint16_t __attribute__((vector_size(16)));
using u64x2 = uint64_t __attribute__((vector_size(16)));

constexpr uint32_t kLanes = 0x00FF00FFu;
constexpr uint64_t kAlphas = 0xFF000000FF000000u;  // the alpha bytes of two pixels

PIXEL_INLINE uint32_t Pack(Color32 c) { return std::bit_cast<uint32_t>(c); }
// Frame and texel memory is read and written as whole 32-bit pixels.
PIXEL_INLINE uint32_t Load(const Color32* p) {
    uint32_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
PIXEL_INLINE void Store(Color32* p, uint32_t v) { std::memcpy(static_cast<void*>(p), &v, sizeof v); }
PIXEL_INLINE u32x4 Load4(const void* p) {
    u32x4 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
PIXEL_INLINE void Store4(void* p, u32x4 v) { std::memcpy(p, &v, sizeof v); }

// Two neighbouring pixels as one word, the left one in the low half.
PIXEL_INLINE uint64_t LoadPair(const Color32* p) {
    uint64_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
// Four such pairs split into the four left and the four right pixels.
PIXEL_INLINE void Unpair(uint64_t p0, uint64_t p1, uint64_t p2, uint64_t p3, u32x4& left, u32x4& right) {
    const u32x4 first = reinterpret_cast<u32x4>(u64x2{p0, p1});
    const u32x4 second = reinterpret_cast<u32x4>(u64x2{p2, p3});
#if defined(__clang__)
    left = __builtin_shufflevector(first, second, 0, 2, 4, 6);
    right = __builtin_shufflevector(first, second, 1, 3, 5, 7);
#else
    left = __builtin_shuffle(first, second, u32x4{0, 2, 4, 6});
    right = __builtin_shuffle(first, second, u32x4{1, 3, 5, 7});
#endif
}

// x / 255 rounded, exact for x up to 255 * 255.
PIXEL_INLINE uint32_t Div255(uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}
// The same in each 16-bit half.
PIXEL_INLINE uint32_t Div255Lanes(uint32_t x) {
    x += 0x00800080u;
    return ((x + ((x >> 8) & kLanes)) >> 8) & kLanes;
}
PIXEL_INLINE u16x8 Div255(u16x8 x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// Channel by channel a × b / 255.
PIXEL_INLINE uint32_t Modulate(uint32_t a, uint32_t b) {
    return Div255((a & 255u) * (b & 255u)) | Div255(((a >> 8) & 255u) * ((b >> 8) & 255u)) << 8 |
           Div255(((a >> 16) & 255u) * ((b >> 16) & 255u)) << 16 | Div255((a >> 24) * (b >> 24)) << 24;
}

// Source over destination with the source's alpha; the alpha byte becomes a + dst.a × (1 − a).
PIXEL_INLINE uint32_t Blend(uint32_t dst, uint32_t src) {
    uint32_t a = src >> 24, ia = 255 - a;
    // With the source alpha byte read as 255 the alpha lane gives a + dst.a * (1 - a).
    uint32_t s = src | 0xFF000000u;
    uint32_t rb = Div255Lanes((s & kLanes) * a + (dst & kLanes) * ia);
    uint32_t ga = Div255Lanes(((s >> 8) & kLanes) * a + ((dst >> 8) & kLanes) * ia);
    return rb | (ga << 8);
}

// a towards b by w / 256 (w 0..255), rounded.
PIXEL_INLINE uint32_t Lerp(uint32_t a, uint32_t b, uint32_t w) {
    uint32_t rb = (((a & kLanes) * (256 - w) + (b & kLanes) * w + 0x00800080u) >> 8) & kLanes;
    uint32_t ga = (((a >> 8) & kLanes) * (256 - w) + ((b >> 8) & kLanes) * w + 0x00800080u) & ~kLanes;
    return rb | ga;
}
PIXEL_INLINE uint32_t Lerp4(uint32_t a, uint32_t b, uint32_t c, uint32_t d, uint32_t tx, uint32_t ty) {
    return Lerp(Lerp(a, b, tx), Lerp(c, d, tx), ty);
}

// A per-pixel value (up to 0xFFFF) in both halves of each pixel's word.
PIXEL_INLINE u16x8 PerPixel(u32x4 v) { return reinterpret_cast<u16x8>(v | (v << 16)); }
PIXEL_INLINE u16x8 RedBlue(u32x4 px) { return reinterpret_cast<u16x8>(px & kLanes); }
PIXEL_INLINE u16x8 GreenAlpha(u32x4 px) { return reinterpret_cast<u16x8>((px >> 8) & kLanes); }
PIXEL_INLINE u32x4 Join(u16x8 redBlue, u16x8 greenAlpha) {
    return reinterpret_cast<u32x4>(redBlue) | (reinterpret_cast<u32x4>(greenAlpha) << 8);
}

// a × (256 − w) + b × w + 128 written as a × 256 + (b − a) × w + 128: the sum lies in 0..65408, so the
// 16-bit lanes give it exactly even though the difference wraps around.
PIXEL_INLINE u16x8 LerpLanes(u16x8 a, u16x8 b, u16x8 w) { return ((a << 8) + (b - a) * w + 128) >> 8; }
PIXEL_INLINE u32x4 Lerp(u32x4 a, u32x4 b, u16x8 w) {
    return Join(LerpLanes(RedBlue(a), RedBlue(b), w), LerpLanes(GreenAlpha(a), GreenAlpha(b), w));
}

PIXEL_INLINE u32x4 Blend(u32x4 dst, u32x4 src) {
    u16x8 a = PerPixel(src >> 24), ia = 255 - a;
    u32x4 s = src | 0xFF000000u;
    return Join(Div255(RedBlue(s) * a + RedBlue(dst) * ia), Div255(GreenAlpha(s) * a + GreenAlpha(dst) * ia));
}

// The tint split into the two halves' factors, for Modulate on four pixels.
struct Tint {
    u16x8 redBlue, greenAlpha;
    uint32_t color;
    bool white;
    explicit Tint(uint32_t c) : color(c), white(c == 0xFFFFFFFFu) {
        u32x4 v = {c, c, c, c};
        redBlue = RedBlue(v);
        greenAlpha = GreenAlpha(v);
    }
};
PIXEL_INLINE u32x4 Modulate(u32x4 px, const Tint& t) {
    return Join(Div255(RedBlue(px) * t.redBlue), Div255(GreenAlpha(px) * t.greenAlpha));
}

// Whether all four pixels have alpha 0, or all have alpha 255. Blending leaves the frame as it is under
// the first and gives the source itself for the second, so both can skip the arithmetic.
PIXEL_INLINE bool AllTransparent(u32x4 px) {
    const u64x2 halves = reinterpret_cast<u64x2>(px);
    return ((halves[0] | halves[1]) & kAlphas) == 0;
}
PIXEL_INLINE bool AllOpaque(u32x4 px) {
    const u64x2 halves = reinterpret_cast<u64x2>(px);
    return ((halves[0] & halves[1]) & kAlphas) == kAlphas;
}
PIXEL_INLINE void BlendInto(Color32* dst, u32x4 src) {
    if (AllTransparent(src)) return;
    Store4(dst, AllOpaque(src) ? src : Blend(Load4(dst), src));
}
PIXEL_INLINE void BlendInto(Color32* dst, uint32_t src) {
    const uint32_t a = src >> 24;
    if (a == 0) return;
    Store(dst, a == 255 ? src : Blend(Load(dst), src));
}
// The same with the source multiplied by the tint first unless it is white.
PIXEL_INLINE void BlendInto(Color32* dst, u32x4 src, const Tint& t) {
    BlendInto(dst, t.white ? src : Modulate(src, t));
}
PIXEL_INLINE void BlendInto(Color32* dst, uint32_t src, const Tint& t) {
    BlendInto(dst, t.white ? src : Modulate(src, t.color));
}

// Blends `count` source pixels over the row, each multiplied by `tint` first unless it is white.
PIXEL_INLINE void BlendRow(Color32* dst, const uint32_t* src, int count, uint32_t tint) {
    const Tint t(tint);
    int i = 0;
    for (; i + 4 <= count; i += 4) BlendInto(dst + i, Load4(src + i), t);
    for (; i < count; ++i) BlendInto(dst + i, src[i], t);
}

// Blends one colour over `count` pixels.
PIXEL_INLINE void BlendFlat(Color32* dst, int count, uint32_t color) {
    if ((color >> 24) == 0) return;  // leaves every pixel as it is
    int i = 0;
    const u32x4 src = {color, color, color, color};
    if ((color >> 24) == 255) {
        for (; i + 4 <= count; i += 4) Store4(dst + i, src);
        for (; i < count; ++i) Store(dst + i, color);
        return;
    }
    for (; i + 4 <= count; i += 4) Store4(dst + i, Blend(Load4(dst + i), src));
    for (; i < count; ++i) Store(dst + i, Blend(Load(dst + i), color));
}

// out[i] = a[i] towards b[i] by w / 256, for whole rows of texels.
PIXEL_INLINE void LerpRows(uint32_t* out, const Color32* a, const Color32* b, int count, uint32_t w) {
    int i = 0;
    const u16x8 w8 = PerPixel(u32x4{w, w, w, w});
    for (; i + 4 <= count; i += 4) Store4(out + i, Lerp(Load4(a + i), Load4(b + i), w8));
    for (; i < count; ++i) out[i] = Lerp(Load(a + i), Load(b + i), w);
}

// One frame row of bilinear samples from the texel rows `lower` and `upper` (the upper one weighing
// ty / 256), with per frame column the two texels (`lefts` and `rights`, counted from the texture column
// `first`) and the weight of the right one; `last` is the highest texture column used. Rows first: the
// two texel rows blended once over the columns first..last into `blended` (room for them all), then
// across for each frame column; where the blended texels are all transparent, so are the samples, which
// blend nothing: `out` is left as it is and the result is false. Otherwise the four taps of each pixel,
// across and then up. The two ways round differently.
PIXEL_INLINE bool FilterRow(uint32_t* out, const Color32* lower, const Color32* upper, uint32_t ty, const int* lefts,
                            const int* rights, const uint32_t* weights, int count, int first, int last, bool rowsFirst,
                            uint32_t* blended) {
    int i = 0;
    if (rowsFirst) {
        LerpRows(blended, lower + first, upper + first, last - first + 1, ty);
        uint32_t seen = 0;
        for (int c = 0; c <= last - first; ++c) seen |= blended[c];
        if (seen >> 24 == 0) return false;
        for (; i + 4 <= count; i += 4) {
            u32x4 a = {blended[lefts[i]], blended[lefts[i + 1]], blended[lefts[i + 2]], blended[lefts[i + 3]]};
            u32x4 b = {blended[rights[i]], blended[rights[i + 1]], blended[rights[i + 2]], blended[rights[i + 3]]};
            Store4(out + i, Lerp(a, b, PerPixel(Load4(weights + i))));
        }
        for (; i < count; ++i) out[i] = Lerp(blended[lefts[i]], blended[rights[i]], weights[i]);
        return true;
    }
    lower += first, upper += first;
    const u16x8 wy = PerPixel(u32x4{ty, ty, ty, ty});
    for (; i + 4 <= count; i += 4) {
        const int* l = lefts + i;
        const int* r = rights + i;
        u32x4 lowerLeft, lowerRight, upperLeft, upperRight;
        // Where each right texel is the one after the left one (not wrapped or clamped at the texture's
        // edge) the two load together.
        if (r[0] == l[0] + 1 && r[1] == l[1] + 1 && r[2] == l[2] + 1 && r[3] == l[3] + 1) {
            Unpair(LoadPair(lower + l[0]), LoadPair(lower + l[1]), LoadPair(lower + l[2]), LoadPair(lower + l[3]),
                   lowerLeft, lowerRight);
            Unpair(LoadPair(upper + l[0]), LoadPair(upper + l[1]), LoadPair(upper + l[2]), LoadPair(upper + l[3]),
                   upperLeft, upperRight);
        } else {
            lowerLeft = u32x4{Load(lower + l[0]), Load(lower + l[1]), Load(lower + l[2]), Load(lower + l[3])};
            lowerRight = u32x4{Load(lower + r[0]), Load(lower + r[1]), Load(lower + r[2]), Load(lower + r[3])};
            upperLeft = u32x4{Load(upper + l[0]), Load(upper + l[1]), Load(upper + l[2]), Load(upper + l[3])};
            upperRight = u32x4{Load(upper + r[0]), Load(upper + r[1]), Load(upper + r[2]), Load(upper + r[3])};
        }
        const u16x8 wx = PerPixel(Load4(weights + i));
        Store4(out + i, Lerp(Lerp(lowerLeft, lowerRight, wx), Lerp(upperLeft, upperRight, wx), wy));
    }
    for (; i < count; ++i)
        out[i] = Lerp4(Load(lower + lefts[i]), Load(lower + rights[i]), Load(upper + lefts[i]), Load(upper + rights[i]),
                       weights[i], ty);
    return true;
}

}  // namespace engine::pixel
