#include "paint/FloodFillTools.h"

#include <array>
#include <cstdlib>
#include <cstring>

#include "engine/Debug.h"
#include "paint/RegionFill.h"

namespace paint {

namespace {

using Rgba = std::array<uint8_t, 4>;

enum class Source { Picture, Mask };
// When a start colour is refused (black protection is off when canDrawOnBlack is on).
enum class StartRefusal {
    Black,           // some opacity and r = g = b = 0
    OpaqueMask,      // mask alpha 255
    AnyOpacityMask,  // mask alpha not 0
};
enum class Effect { Paint, PaintAndRecord, Record };

// A neighbour passes when every one of its four channels passes the member's channel test.
using ChannelTest = bool (*)(int value, int start, int paint, int threshold);
bool SameAsStart(int v, int s, int, int) { return v == s; }
bool NearStart(int v, int s, int, int t) { return std::abs(v - s) <= t; }
bool SameAsStartOrPaint(int v, int s, int p, int) { return v == s || v == p; }
bool NearStartOrPaint(int v, int s, int p, int t) { return std::abs(v - s) <= t || std::abs(v - p) <= t; }

struct Member {
    const char* name;
    Source source;
    StartRefusal refusal;
    bool refuseStartInPaintColour;
    ChannelTest test;
    Effect effect;
};

constexpr Member kFloodFill{"FloodFill", Source::Picture, StartRefusal::Black, true, SameAsStart, Effect::Paint};
constexpr Member kFloodFillWithTreshold{"FloodFillWithTreshold", Source::Picture, StartRefusal::Black, true,
                                        NearStart, Effect::PaintAndRecord};
constexpr Member kFloodFillMaskOnly{"FloodFillMaskOnly", Source::Mask, StartRefusal::OpaqueMask, false,
                                    SameAsStart, Effect::PaintAndRecord};
constexpr Member kFloodFillMaskOnlyWithThreshold{"FloodFillMaskOnlyWithThreshold", Source::Mask,
                                                 StartRefusal::AnyOpacityMask, true, NearStart,
                                                 Effect::PaintAndRecord};
constexpr Member kLockAreaFill{"LockAreaFill", Source::Picture, StartRefusal::Black, false, SameAsStartOrPaint,
                               Effect::Record};
constexpr Member kLockAreaFillMaskOnly{"LockAreaFillMaskOnly", Source::Mask, StartRefusal::Black, false,
                                       SameAsStartOrPaint, Effect::Record};
constexpr Member kLockMaskFillWithThreshold{"LockMaskFillWithThreshold", Source::Picture, StartRefusal::Black,
                                            false, NearStartOrPaint, Effect::Record};
constexpr Member kLockAreaFillWithThresholdMaskOnly{"LockAreaFillWithThresholdMaskOnly", Source::Mask,
                                                    StartRefusal::Black, false, NearStart, Effect::Record};

Rgba ToRgba(engine::Color32 c) { return {c.r, c.g, c.b, c.a}; }
Rgba ReadRgba(const std::vector<uint8_t>& buffer, size_t byteIndex) {
    return {buffer[byteIndex], buffer[byteIndex + 1], buffer[byteIndex + 2], buffer[byteIndex + 3]};
}

// The checks every fill makes before it reads its start colour; a start off the canvas can only come
// from a caller that skipped the clamping of hit coordinates.
bool CanStart(int x, int y, const PaintCanvas& canvas, Source source, const char* fill) {
    if (!canvas.CheckPicture(fill)) return false;
    if (!canvas.InCanvas(x, y)) {
        engine::Debug::LogError(engine::Concat("TRQ: ", fill, ": start (", x, ", ", y, ") is outside the ",
                                               canvas.texWidth, " x ", canvas.texHeight, " canvas"));
        return false;
    }
    if (source == Source::Mask && !canvas.HasMask()) {
        engine::Debug::LogError(engine::Concat("TRQ: ", fill, ": no outline mask of the canvas size; nothing filled"));
        return false;
    }
    return true;
}

bool Refused(StartRefusal refusal, const Rgba& start, const PaintCanvas& canvas) {
    if (canvas.canDrawOnBlack) return false;
    switch (refusal) {
        case StartRefusal::Black: return PaintCanvas::IsBlackColor(start.data());
        case StartRefusal::OpaqueMask: return start[3] == 255;
        case StartRefusal::AnyOpacityMask: return start[3] != 0;
    }
    return false;
}

// Per channel, which byte values pass: four lookups classify a pixel.
struct ChannelTables {
    std::array<std::array<uint8_t, 256>, 4> passes;

    ChannelTables(ChannelTest test, const Rgba& start, const Rgba& paint, int threshold) {
        for (int c = 0; c < 4; ++c)
            for (int v = 0; v < 256; ++v) passes[c][v] = test(v, start[c], paint[c], threshold) ? 1 : 0;
    }
    bool Pass(const uint8_t* rgba) const {
        return (passes[0][rgba[0]] & passes[1][rgba[1]] & passes[2][rgba[2]] & passes[3][rgba[3]]) != 0;
    }
};

// Paints the region and/or records it as the new area lock. The lock is replaced only here, after the
// refusals have passed.
template <class Passes>
void ApplyToRegion(int x, int y, PaintCanvas& canvas, Effect effect, Passes passes) {
    uint8_t* lock = nullptr;
    if (effect != Effect::Paint) {
        canvas.lockMaskPixels.assign(canvas.BufferSize(), 0);
        lock = canvas.lockMaskPixels.data();
    }
    uint8_t* picture = effect != Effect::Record ? canvas.pixels.data() : nullptr;
    const Rgba paint = ToRgba(canvas.paintColor);
    RegionFill::Around(x, y, canvas.texWidth, canvas.texHeight, passes, [&](size_t first, size_t last) {
        if (picture)
            for (size_t p = first; p <= last; ++p) std::memcpy(picture + p * 4, paint.data(), 4);
        if (lock)
            for (size_t p = first; p <= last; ++p) lock[p * 4] = 1;
    });
}

void Run(const Member& m, int x, int y, PaintCanvas& canvas) {
    if (!CanStart(x, y, canvas, m.source, m.name)) return;
    const std::vector<uint8_t>& source = m.source == Source::Picture ? canvas.pixels : canvas.maskPixels;
    const Rgba start = ReadRgba(source, canvas.ByteIndex(x, y));
    const Rgba paint = ToRgba(canvas.paintColor);
    if (Refused(m.refusal, start, canvas)) return;
    if (m.refuseStartInPaintColour && start == paint) return;
    const ChannelTables tables(m.test, start, paint, canvas.paintThreshold);
    const uint8_t* bytes = source.data();
    ApplyToRegion(x, y, canvas, m.effect, [&tables, bytes](size_t p) { return tables.Pass(bytes + p * 4); });
}

}  // namespace

void FloodFillTools::FloodFill(int x, int y, PaintCanvas& paintEngine) { Run(kFloodFill, x, y, paintEngine); }
void FloodFillTools::FloodFillWithTreshold(int x, int y, PaintCanvas& paintEngine) {
    Run(kFloodFillWithTreshold, x, y, paintEngine);
}
void FloodFillTools::FloodFillMaskOnly(int x, int y, PaintCanvas& paintEngine) {
    Run(kFloodFillMaskOnly, x, y, paintEngine);
}
void FloodFillTools::FloodFillMaskOnlyWithThreshold(int x, int y, PaintCanvas& paintEngine) {
    Run(kFloodFillMaskOnlyWithThreshold, x, y, paintEngine);
}
void FloodFillTools::LockAreaFill(int x, int y, PaintCanvas& paintEngine) { Run(kLockAreaFill, x, y, paintEngine); }
void FloodFillTools::LockAreaFillMaskOnly(int x, int y, PaintCanvas& paintEngine) {
    Run(kLockAreaFillMaskOnly, x, y, paintEngine);
}
void FloodFillTools::LockMaskFillWithThreshold(int x, int y, PaintCanvas& paintEngine) {
    Run(kLockMaskFillWithThreshold, x, y, paintEngine);
}
void FloodFillTools::LockAreaFillWithThresholdMaskOnly(int x, int y, PaintCanvas& paintEngine) {
    Run(kLockAreaFillWithThresholdMaskOnly, x, y, paintEngine);
}

// Its test is not one per channel: a pixel is a wall when r, g and b are all dark, and is not entered
// when it already has the paint colour's r, g and b.
void FloodFillTools::FloodFillAutoMaskWithThreshold(int x, int y, PaintCanvas& paintEngine) {
    constexpr const char* kName = "FloodFillAutoMaskWithThreshold";
    if (!CanStart(x, y, paintEngine, Source::Picture, kName)) return;
    const Rgba start = ReadRgba(paintEngine.pixels, paintEngine.ByteIndex(x, y));
    const Rgba paint = ToRgba(paintEngine.paintColor);
    if (Refused(StartRefusal::Black, start, paintEngine)) return;
    if (start == paint && paintEngine.brushMode != BrushProperties::Pattern) return;
    std::array<std::array<uint8_t, 256>, 3> dark{}, sameAsPaint{};
    for (int c = 0; c < 3; ++c)
        for (int v = 0; v < 256; ++v) {
            dark[c][v] = v < paintEngine.paintThreshold;
            sameAsPaint[c][v] = v == paint[c];
        }
    const uint8_t* picture = paintEngine.pixels.data();
    ApplyToRegion(x, y, paintEngine, Effect::Paint, [&](size_t p) {
        const uint8_t* c = picture + p * 4;
        const bool isDark = dark[0][c[0]] & dark[1][c[1]] & dark[2][c[2]];
        const bool painted = sameAsPaint[0][c[0]] & sameAsPaint[1][c[1]] & sameAsPaint[2][c[2]];
        return !isDark && !painted;
    });
}

}  // namespace paint
