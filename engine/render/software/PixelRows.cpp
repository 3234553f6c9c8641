#include "engine/render/software/PixelRows.h"

#include <cstring>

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

void BlendRow(Color32* dst, const uint32_t* src, int count, uint32_t tint) {
    static const RowFn row = HasWide() ? &BlendRowWide : &pixel::BlendRow;
    row(dst, src, count, tint);
}

void BlendFlat(Color32* dst, int count, uint32_t color) {
    static const FlatFn flat = HasWide() ? &BlendFlatWide : &pixel::BlendFlat;
    flat(dst, count, color);
}

}  // namespace engine::rows
