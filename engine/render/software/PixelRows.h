#pragma once

#include <cstdint>

#include "engine/math/Color.h"

// Rows of pixels blended over the frame, eight pixels at a time on a processor with AVX2 (looked up
// when first used) and four at a time otherwise, as PixelMath.h does. The bytes are the same either way.
namespace engine::rows {

// Blends `count` source pixels over the row, each multiplied by `tint` first unless it is white.
void BlendRow(Color32* dst, const uint32_t* src, int count, uint32_t tint);
// Blends one colour over `count` pixels.
void BlendFlat(Color32* dst, int count, uint32_t color);

// Whether the processor runs the eight-pixel forms, which may be called only then.
bool HasWide();
void BlendRowWide(Color32* dst, const uint32_t* src, int count, uint32_t tint);
void BlendFlatWide(Color32* dst, int count, uint32_t color);

}  // namespace engine::rows
