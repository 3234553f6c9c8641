#include "paint/BrushDab.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "paint/LoopHints.h"
#include "paint/PixelBlend.h"

namespace paint {

namespace {

enum class Colour { Constant, Texel, Pattern };
enum class Blend { Replace, ByTexelAlpha, ByWeight };
enum class Guard { None, Black, BlackAndOutline };

// Everything a dab reads, copied out of the canvas: a byte stored into the picture may alias any field
// read through a reference, which would make the compiler load the settings again for every texel.
struct Dab {
    uint8_t* picture;
    size_t canvasWidth;
    const uint8_t* brush;
    size_t brushWidth;
    const uint8_t* pattern;
    int patternWidth, patternHeight;
    const uint8_t* outline;
    const uint8_t* lock;
    uint8_t colour[4];
    float weight;
    // The visited part of the brush: its first texel and its size, and the canvas pixel under that texel.
    int firstColumn, firstRow, columns, rows;
    int left, top;
};

uint32_t Word(const uint8_t* bytes) {
    uint32_t word;
    std::memcpy(&word, bytes, 4);
    return word;
}

// Pixels are tested as 32-bit words against masks built from bytes, so the tests hold for either byte order.
constexpr uint8_t kRgbBytes[4] = {255, 255, 255, 0}, kAlphaBytes[4] = {0, 0, 0, 255};

// Protected black: r = g = b = 0 and a != 0.
bool IsBlack(uint32_t pixel) { return ((pixel & Word(kRgbBytes)) == 0) && ((pixel & Word(kAlphaBytes)) != 0); }

constexpr size_t kRun = 8;

// The first pixels of a dab row, as many whole runs of kRun as `count` holds, from a constant colour or
// the brush's own texels, replaced or blended by the texel alpha. Every pixel is worked out and keeps its
// old value where its texel is skipped, without branches, so that the compiler vectorises the loop; the
// pragma tells it that the picture shares no bytes with the brush, the mask or the lock, and the loop is
// kept out of line because inlined into the row loop it is no longer vectorised. The mask and the lock
// are read only when the settings ask for them.
template <Colour kColour, Blend kBlend, Guard kGuard, bool kLock>
[[gnu::noinline]] void PaintRun(uint8_t* pixel, const uint8_t* texel, const uint8_t* outline, const uint8_t* lock,
                                uint32_t colour, size_t count) {
    constexpr unsigned kAlphaShift = std::endian::native == std::endian::little ? 24 : 0;
    const uint32_t alphaMask = Word(kAlphaBytes);
    const size_t whole = count & ~(kRun - 1);  // lets the compiler see the multiple
    PAINT_INDEPENDENT_ITERATIONS
    for (size_t k = 0; k < whole; ++k) {
        const size_t i = 4 * k;
        const uint32_t p = Word(pixel + i), t = Word(texel + i);
        bool keep = (t & alphaMask) == 0;
        if constexpr (kGuard != Guard::None) keep |= IsBlack(p);
        if constexpr (kGuard == Guard::BlackAndOutline) keep |= (Word(outline + i) & alphaMask) != 0;
        if constexpr (kLock) keep |= lock[k] != 1;
        uint32_t result = kColour == Colour::Texel ? t : colour;
        if constexpr (kBlend == Blend::ByTexelAlpha)
            result = PixelBlend::AdditiveByAlphaWords(p, result, (t >> kAlphaShift) & 0xFFu);
        result = keep ? p : result;
        std::memcpy(pixel + i, &result, 4);
    }
}

template <Colour kColour, Blend kBlend, Guard kGuard, bool kLock>
void PaintRows(const Dab dab) {
    const uint8_t colour[4] = {dab.colour[0], dab.colour[1], dab.colour[2], dab.colour[3]};
    for (int r = 0; r < dab.rows; ++r) {
        const int y = dab.top + r;
        const size_t first = size_t(y) * dab.canvasWidth + size_t(dab.left);
        uint8_t* pixel = dab.picture + first * 4;
        const uint8_t* texel = dab.brush + (size_t(dab.firstRow + r) * dab.brushWidth + size_t(dab.firstColumn)) * 4;
        const uint8_t* outline = kGuard == Guard::BlackAndOutline ? dab.outline + first * 4 : nullptr;
        const uint8_t* lock = kLock ? dab.lock + first : nullptr;
        // Whole runs first where the settings allow; the scalar loop takes the rest of the row.
        int c = 0;
        if constexpr (kBlend != Blend::ByWeight && kColour != Colour::Pattern) {
            PaintRun<kColour, kBlend, kGuard, kLock>(pixel, texel, outline, lock, Word(colour), size_t(dab.columns));
            c = dab.columns - dab.columns % int(kRun);
            pixel += size_t(c) * 4;
            texel += size_t(c) * 4;
            if constexpr (kGuard == Guard::BlackAndOutline) outline += size_t(c) * 4;
            if constexpr (kLock) lock += size_t(c);
        }
        // The pattern repeats from the canvas origin: its column advances with the pixel and wraps.
        const uint8_t* patternRow = nullptr;
        int patternColumn = 0;
        if constexpr (kColour == Colour::Pattern) {
            patternRow = dab.pattern + size_t(y % dab.patternHeight) * size_t(dab.patternWidth) * 4;
            patternColumn = dab.left % dab.patternWidth;
        }
        for (size_t i = 0; c < dab.columns; ++c, pixel += 4, texel += 4, i += 4) {
            const uint8_t* sample = colour;
            if constexpr (kColour == Colour::Texel) sample = texel;
            if constexpr (kColour == Colour::Pattern) {
                sample = patternRow + size_t(patternColumn) * 4;
                if (++patternColumn == dab.patternWidth) patternColumn = 0;
            }
            if constexpr (kGuard != Guard::None)
                if (IsBlack(Word(pixel))) continue;
            if constexpr (kGuard == Guard::BlackAndOutline)
                if (outline[i + 3] != 0) continue;
            if (texel[3] == 0) continue;
            if constexpr (kLock)
                if (lock[i / 4] != 1) continue;
            if constexpr (kBlend == Blend::Replace)
                PixelBlend::Replace(pixel, sample);
            else if constexpr (kBlend == Blend::ByTexelAlpha)
                PixelBlend::AdditiveByAlpha(pixel, sample, texel[3]);
            else
                PixelBlend::Additive(pixel, sample, dab.weight);
        }
    }
}

// Picks the loop made for the settings, so that the texel loop tests only what they ask for.
template <Colour kColour, Blend kBlend, Guard kGuard>
void WithLock(const Dab& dab) {
    if (dab.lock)
        PaintRows<kColour, kBlend, kGuard, true>(dab);
    else
        PaintRows<kColour, kBlend, kGuard, false>(dab);
}

template <Colour kColour, Blend kBlend>
void WithGuard(const Dab& dab, Guard guard) {
    switch (guard) {
        case Guard::None: return WithLock<kColour, kBlend, Guard::None>(dab);
        case Guard::Black: return WithLock<kColour, kBlend, Guard::Black>(dab);
        case Guard::BlackAndOutline: return WithLock<kColour, kBlend, Guard::BlackAndOutline>(dab);
    }
}

template <Colour kColour>
void WithBlend(const Dab& dab, Blend blend, Guard guard) {
    switch (blend) {
        case Blend::Replace: return WithGuard<kColour, Blend::Replace>(dab, guard);
        case Blend::ByTexelAlpha: return WithGuard<kColour, Blend::ByTexelAlpha>(dab, guard);
        case Blend::ByWeight: return WithGuard<kColour, Blend::ByWeight>(dab, guard);
    }
}

void Dispatch(const Dab& dab, Colour colour, Blend blend, Guard guard) {
    switch (colour) {
        case Colour::Constant: return WithBlend<Colour::Constant>(dab, blend, guard);
        case Colour::Texel: return WithBlend<Colour::Texel>(dab, blend, guard);
        case Colour::Pattern: return WithBlend<Colour::Pattern>(dab, blend, guard);
    }
}

}  // namespace

void BrushDab::Paint(int px, int py, PaintCanvas& canvas) {
    const TexelSource brush = canvas.Brush();
    const int64_t left = int64_t(px) - brush.width / 2, top = int64_t(py) - brush.height / 2;
    const int c0 = int(std::clamp<int64_t>(-left, 0, brush.width));
    const int c1 = int(std::clamp<int64_t>(canvas.texWidth - left, 0, brush.width));
    const int r0 = int(std::clamp<int64_t>(-top, 0, brush.height));
    const int r1 = int(std::clamp<int64_t>(canvas.texHeight - top, 0, brush.height));
    if (c0 >= c1 || r0 >= r1) return;
    canvas.MarkPainted(left + c0, top + r0, left + c1, top + r1);

    const bool protectBlack = !canvas.canDrawOnBlack;
    // A missing or mis-sized mask reads as no outline, a missing or mis-sized lock as no lock.
    const bool outline = protectBlack && canvas.useMaskLayerOnly && canvas.HasMask();
    const engine::Color32 constant = canvas.brushMode == BrushProperties::Clear ? canvas.clearColor : canvas.paintColor;
    Dab dab{};
    dab.picture = canvas.pixels.data();
    dab.canvasWidth = size_t(canvas.texWidth);
    dab.brush = canvas.customBrushBytes.data();
    dab.brushWidth = size_t(brush.width);
    dab.pattern = canvas.patternBrushBytes.data();
    dab.patternWidth = canvas.customPatternWidth;
    dab.patternHeight = canvas.customPatternHeight;
    dab.outline = outline ? canvas.maskPixels.data() : nullptr;
    dab.lock = canvas.useLockArea && canvas.HasLock() ? canvas.lockMaskPixels.data() : nullptr;
    dab.colour[0] = constant.r;
    dab.colour[1] = constant.g;
    dab.colour[2] = constant.b;
    dab.colour[3] = constant.a;
    dab.weight = canvas.paintColor.a / 255.0f * canvas.brushAlphaStrength;
    dab.firstColumn = c0;
    dab.firstRow = r0;
    dab.columns = c1 - c0;
    dab.rows = r1 - r0;
    dab.left = int(left + c0);
    dab.top = int(top + r0);

    const Colour colour = canvas.brushMode == BrushProperties::Simple    ? Colour::Texel
                          : canvas.brushMode == BrushProperties::Pattern ? Colour::Pattern
                                                                         : Colour::Constant;
    const Blend blend = !canvas.useAdditiveColors    ? Blend::Replace
                        : canvas.useCustomBrushAlpha ? Blend::ByTexelAlpha
                                                     : Blend::ByWeight;
    const Guard guard = !protectBlack ? Guard::None : outline ? Guard::BlackAndOutline : Guard::Black;
    Dispatch(dab, colour, blend, guard);
}

}  // namespace paint
