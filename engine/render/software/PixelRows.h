#pragma once

#include <cstdint>

#include "engine/math/Color.h"

// Rows of pixels filtered from a texture and blended over the frame, eight pixels at a time on a processor with AVX2
// (looked up when first used) and four at a time otherwise, as PixelMath.h does. The bytes are the same either way.
namespace engine::rows {

// Blends `count` source pixels over the row, each multiplied by `tint` first unless it is white.
void BlendRow(Color32* dst, const uint32_t* src, int count, uint32_t tint);
// Blends one colour over `count` pixels.
void BlendFlat(Color32* dst, int count, uint32_t color);

// The two texel rows that a frame row blends and the weight of the upper one.
struct TexelRows {
    const Color32 *lower, *upper;
    uint32_t ty;
};
// One frame row of bilinear samples, see pixel::FilterRow (false: all transparent, not written).
bool FilterRow(uint32_t* out, const TexelRows& t, const int* lefts, const int* rights, const uint32_t* weights,
               int count, int first, int last, bool rowsFirst);

// Whether the processor runs the eight-pixel forms, which may be called only then.
bool HasWide();
void BlendRowWide(Color32* dst, const uint32_t* src, int count, uint32_t tint);
void BlendFlatWide(Color32* dst, int count, uint32_t color);
// `blended` has room for the texture columns first..last and eight more.
bool FilterRowWide(uint32_t* out, const TexelRows& t, const int* lefts, const int* rights, const uint32_t* weights,
                   int count, int first, int last, bool rowsFirst, uint32_t* blended);

}  // namespace engine::rows
