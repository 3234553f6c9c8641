#include "paint/FloodFillTools.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>

#include "engine/platform/Debug.h"
#include "paint/ChannelRanges.h"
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

// A neighbour passes when its bytes pass the member's test, made from the start colour, the paint colour
// and the threshold.
using Rule = ChannelRanges::Rule;
using Ranges = ChannelRanges::Ranges;
using PixelTest = ChannelRanges (*)(const Rgba& start, const Rgba& paint, int threshold);

template <class RangeOf>
Ranges EachChannel(RangeOf rangeOf) {
    return {rangeOf(0), rangeOf(1), rangeOf(2), rangeOf(3)};
}
// Every channel equal to the start's.
ChannelRanges SameAsStart(const Rgba& s, const Rgba&, int) {
    return {Rule::InFirst, EachChannel([&](int c) { return ChannelRanges::Exactly(s[c]); }), {}};
}
// Every channel within the threshold of the start's.
ChannelRanges NearStart(const Rgba& s, const Rgba&, int t) {
    return {Rule::InFirst, EachChannel([&](int c) { return ChannelRanges::Near(s[c], t); }), {}};
}
// Every channel equal to the start's or to the paint colour's (channel by channel, not the whole pixel).
ChannelRanges SameAsStartOrPaint(const Rgba& s, const Rgba& p, int) {
    return {Rule::InEither, EachChannel([&](int c) { return ChannelRanges::Exactly(s[c]); }),
            EachChannel([&](int c) { return ChannelRanges::Exactly(p[c]); })};
}
// Every channel within the threshold of the start's or of the paint colour's.
ChannelRanges NearStartOrPaint(const Rgba& s, const Rgba& p, int t) {
    return {Rule::InEither, EachChannel([&](int c) { return ChannelRanges::Near(s[c], t); }),
            EachChannel([&](int c) { return ChannelRanges::Near(p[c], t); })};
}

struct Member {
    const char* name;
    Source source;
    StartRefusal refusal;
    bool refuseStartInPaintColour;
    PixelTest test;
    Effect effect;
};

// clang-format off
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
// clang-format on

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

// The value repeated across a row of the canvas; kept from the last fill when it is the same.
const uint8_t* RepeatedRow(std::vector<uint8_t>& row, const Rgba& value, int width) {
    const size_t size = size_t(width) * 4;
    if (row.size() == size && std::memcmp(row.data(), value.data(), 4) == 0) return row.data();
    row.resize(size);
    for (size_t i = 0; i < row.size(); i += 4) std::memcpy(row.data() + i, value.data(), 4);
    return row.data();
}

using Span = FillScratch::Span;

// The end of the run of spans (in buffer order) from `from` on that start before `limit`.
size_t SpansBefore(const std::vector<Span>& spans, size_t from, size_t limit) {
    while (from < spans.size() && spans[from].first < limit) ++from;
    return from;
}

// Puts the region's spans in buffer order: counted out row by row, then by column within each row, which
// rarely holds more than a few. The spans lie in the rows the search tested.
void SortByRow(FillScratch& scratch) {
    std::vector<Span>& spans = scratch.regionSpans;
    const std::vector<uint32_t>& rows = scratch.spanRows;
    if (spans.empty()) return;
    const size_t first = scratch.firstTestedRow, count = scratch.endTestedRow - first;
    // next[r] counts the spans of row first + r - 1, then becomes where row first + r starts.
    std::vector<uint32_t>& next = scratch.rowStarts;
    next.assign(count + 1, 0);
    for (uint32_t row : rows) ++next[row - first + 1];
    for (size_t r = 1; r <= count; ++r) next[r] += next[r - 1];
    std::vector<Span>& sorted = scratch.sortedSpans;
    sorted.resize(spans.size());
    for (size_t i = 0; i < spans.size(); ++i) sorted[next[rows[i] - first]++] = spans[i];
    // next[r] is now where the row after first + r starts.
    for (size_t r = 0, rowStart = 0; r < count; rowStart = next[r++])
        if (next[r] - rowStart > 1)
            std::sort(sorted.begin() + rowStart, sorted.begin() + next[r],
                      [](const Span& a, const Span& b) { return a.first < b.first; });
    spans.swap(sorted);
}

// Makes the lock hold exactly the marks (1) of the region's spans (in buffer order) on zeros. A
// lock that this canvas's last lock fill wrote, as the record says, changes only in the rows where the
// two regions differ: the old spans there are zeroed and the new ones marked. Any other lock is cleared
// whole.
void WriteLock(PaintCanvas& canvas) {
    FillScratch& scratch = canvas.fillScratch;
    const std::vector<Span>& spans = scratch.regionSpans;
    std::vector<uint8_t>& lock = canvas.lockMaskPixels;
    const bool known = canvas.HasLock() && scratch.lockBuffer == lock.data() && scratch.lockSize == lock.size();
    const std::vector<Span> none;
    const std::vector<Span>& old = known ? scratch.lockSpans : none;
    if (!known) lock.assign(canvas.LockSize(), 0);

    uint8_t* marks = lock.data();
    const size_t width = size_t(canvas.texWidth);
    size_t o = 0, n = 0;
    while (o < old.size() || n < spans.size()) {
        const size_t first =
            std::min(o < old.size() ? old[o].first : SIZE_MAX, n < spans.size() ? spans[n].first : SIZE_MAX);
        const size_t rowEnd = (first / width + 1) * width;
        const size_t oEnd = SpansBefore(old, o, rowEnd), nEnd = SpansBefore(spans, n, rowEnd);
        const bool same = oEnd - o == nEnd - n && std::equal(old.begin() + o, old.begin() + oEnd, spans.begin() + n);
        if (!same) {
            for (; o < oEnd; ++o) std::memset(marks + old[o].first, 0, old[o].last - old[o].first + 1);
            for (; n < nEnd; ++n) std::memset(marks + spans[n].first, 1, spans[n].last - spans[n].first + 1);
        }
        o = oEnd;
        n = nEnd;
    }
    scratch.lockSpans.swap(scratch.regionSpans);
    scratch.lockBuffer = lock.data();
    scratch.lockSize = lock.size();
}

bool InSpans(const std::vector<Span>& spans, size_t pixel) {
    const auto after =
        std::upper_bound(spans.begin(), spans.end(), pixel, [](size_t p, const Span& span) { return p < span.first; });
    return after != spans.begin() && std::prev(after)->last >= pixel;
}

// The search goes on from a row to the rows above and below it, which lie a canvas row apart in memory,
// too far for the processor to guess: the same columns there are fetched ahead, line by line. Always
// inlined: a call of its own would look free of effects to the compiler, which would drop it.
enum class Use { Read = 0, Write = 1 };
template <Use kUse>
[[gnu::always_inline]] inline void PrefetchNextRows(const uint8_t* bytes, size_t count, size_t row, size_t rowBytes,
                                                    const PaintCanvas& canvas) {
    constexpr size_t kLine = 64;
    const bool above = row > 0, below = row + 1 < size_t(canvas.texHeight);
    for (size_t i = 0; i < count; i += kLine) {
        if (above) __builtin_prefetch(bytes + i - rowBytes, int(kUse));
        if (below) __builtin_prefetch(bytes + i + rowBytes, int(kUse));
    }
}

// Numbers colours in the order they come, up to 256 of them, through a small open-addressed table.
class ColourNumbers {
public:
    explicit ColourNumbers(std::vector<uint8_t>& palette) : palette_(palette) {
        palette_.clear();
        slots_.fill(kEmpty);
    }
    // The colour's number, given it now if it is new; -1 when 256 colours are numbered already.
    int NumberOf(const uint8_t* rgba) {
        uint32_t colour;
        std::memcpy(&colour, rgba, 4);
        for (size_t slot = (colour * 0x9E3779B1u) >> (32 - kSlotBits);; slot = (slot + 1) % kSlots) {
            if (slots_[slot] != kEmpty && keys_[slot] == colour) return slots_[slot];
            if (slots_[slot] != kEmpty) continue;
            const size_t count = palette_.size() / 4;
            if (count == 256) return -1;
            keys_[slot] = colour;
            slots_[slot] = int16_t(count);
            palette_.insert(palette_.end(), rgba, rgba + 4);
            return int(count);
        }
    }

private:
    static constexpr int kSlotBits = 10;
    static constexpr size_t kSlots = size_t(1) << kSlotBits;
    static constexpr int16_t kEmpty = -1;
    std::vector<uint8_t>& palette_;
    std::array<uint32_t, kSlots> keys_;
    std::array<int16_t, kSlots> slots_;
};

// The canvas's mask as numbered colours (see FillScratch), made now if the mask is new; false when it
// has too many colours to number.
bool IndexMask(PaintCanvas& canvas) {
    FillScratch& scratch = canvas.fillScratch;
    const std::vector<uint8_t>& mask = canvas.maskPixels;
    std::vector<uint8_t>& index = scratch.maskIndex;
    if (scratch.indexedMask == mask.data() && scratch.indexedMaskSize == mask.size()) return !index.empty();
    scratch.indexedMask = mask.data();
    scratch.indexedMaskSize = mask.size();
    const size_t count = mask.size() / 4;
    index.resize(count);
    ColourNumbers numbers(scratch.maskPalette);
    // Masks come in long runs of one colour: a colour is looked up once a run, and the run found two
    // pixels at a time.
    for (size_t p = 0; p < count;) {
        const uint8_t* rgba = mask.data() + p * 4;
        const int number = numbers.NumberOf(rgba);
        if (number < 0) {
            index.clear();
            return false;
        }
        uint32_t colour;
        std::memcpy(&colour, rgba, 4);
        const uint64_t pair = colour * 0x0000000100000001ull;
        size_t end = p + 1;
        for (uint64_t two; end + 2 <= count; end += 2) {
            std::memcpy(&two, mask.data() + end * 4, 8);
            if (two != pair) break;
        }
        while (end < count && std::memcmp(mask.data() + end * 4, &colour, 4) == 0) ++end;
        std::memset(index.data() + p, number, end - p);
        p = end;
    }
    return true;
}

// passes[p] := the result of the colour numbered ids[p], sixteen at a time where they are all one colour.
void ClassifyNumbered(const uint8_t* ids, size_t count, const uint8_t* passOf, uint8_t* passes) {
    size_t p = 0;
    for (; p + 16 <= count; p += 16) {
        uint64_t a, b;
        std::memcpy(&a, ids + p, 8);
        std::memcpy(&b, ids + p + 8, 8);
        const uint64_t same = ids[p] * 0x0101010101010101ull;
        if ((a ^ same) == 0 && (b ^ same) == 0) {
            std::memset(passes + p, passOf[ids[p]], 16);
            continue;
        }
        for (size_t i = p; i < p + 16; ++i) passes[i] = passOf[ids[i]];
    }
    for (; p < count; ++p) passes[p] = passOf[ids[p]];
}

// True when the last lock-recording fill searched this mask with this test and this start lies in its
// region: that region is then this fill's too. (A test made from the start's own colour passes the
// start, so a region is the one connected set of passing pixels around its start, whichever of its
// pixels the search starts from.)
bool SameMaskRegion(const PaintCanvas& canvas, const uint8_t* source, const ChannelRanges& test, size_t start) {
    const FillScratch& scratch = canvas.fillScratch;
    return source == canvas.maskPixels.data() && scratch.regionMask == source &&
           scratch.regionMaskSize == canvas.maskPixels.size() && scratch.regionTest && *scratch.regionTest == test &&
           InSpans(scratch.lockSpans, start);
}

// Adds a span of the picture (pixel indexes of rows `width` long) to what the next upload copies.
void MarkSpanPainted(PaintCanvas& canvas, size_t row, Span span, size_t width) {
    const auto rowStart = int64_t(row * width);
    canvas.MarkPainted(int64_t(span.first) - rowStart, int64_t(row), int64_t(span.last) - rowStart + 1,
                       int64_t(row) + 1);
}

// Paints the region and/or records it as the new area lock. The lock is written only here, after the
// refusals have passed.
void ApplyToRegion(int x, int y, PaintCanvas& canvas, Effect effect, const uint8_t* source, const ChannelRanges& test) {
    FillScratch& scratch = canvas.fillScratch;
    const bool records = effect != Effect::Paint;
    std::vector<Span>& spans = scratch.regionSpans;
    spans.clear();
    uint8_t* picture = nullptr;
    const uint8_t* paint = nullptr;
    if (effect != Effect::Record) {
        picture = canvas.pixels.data();
        paint = RepeatedRow(scratch.paintRow, ToRgba(canvas.paintColor), canvas.texWidth);
    }
    const size_t width = size_t(canvas.texWidth);
    const size_t start = size_t(y) * width + size_t(x);
    if (records && SameMaskRegion(canvas, source, test, start)) {
        spans = scratch.lockSpans;
        if (picture) {
            for (const Span& span : spans) {
                std::memcpy(picture + span.first * 4, paint, (span.last - span.first + 1) * 4);
                MarkSpanPainted(canvas, span.first / width, span, width);
            }
        }
        WriteLock(canvas);
        return;
    }
    std::vector<uint32_t>& rows = scratch.spanRows;
    rows.clear();
    auto applySpan = [&](size_t row, size_t first, size_t last) {
        if (picture) {
            uint8_t* bytes = picture + first * 4;
            std::memcpy(bytes, paint, (last - first + 1) * 4);
            PrefetchNextRows<Use::Write>(bytes, (last - first + 1) * 4, row, width * 4, canvas);
            MarkSpanPainted(canvas, row, {first, last}, width);
        }
        if (records) {
            spans.push_back({first, last});
            rows.push_back(static_cast<uint32_t>(row));
        }
    };
    auto search = [&](auto classify) {
        RegionFill::Around(x, y, canvas.texWidth, canvas.texHeight, scratch, classify, applySpan);
    };
    const bool fromMask = source == canvas.maskPixels.data();
    if (fromMask && IndexMask(canvas)) {
        uint8_t passOf[256];
        const std::vector<uint8_t>& palette = scratch.maskPalette;
        test.ClassifyRow(palette.data(), palette.size() / 4, passOf);
        const uint8_t* index = scratch.maskIndex.data();
        search([&](size_t row, size_t first, size_t count, uint8_t* passes) {
            const uint8_t* ids = index + row * width + first;
            ClassifyNumbered(ids, count, passOf, passes);
            PrefetchNextRows<Use::Read>(ids, count, row, width, canvas);
        });
    } else {
        search([&](size_t row, size_t first, size_t count, uint8_t* passes) {
            const uint8_t* bytes = source + (row * width + first) * 4;
            test.ClassifyRow(bytes, count, passes);
            PrefetchNextRows<Use::Read>(bytes, count * 4, row, width * 4, canvas);
        });
    }
    if (!records) return;
    SortByRow(scratch);
    WriteLock(canvas);
    scratch.regionMask = fromMask ? source : nullptr;
    scratch.regionMaskSize = canvas.maskPixels.size();
    scratch.regionTest = test;
}

void Run(const Member& m, int x, int y, PaintCanvas& canvas) {
    if (!CanStart(x, y, canvas, m.source, m.name)) return;
    const std::vector<uint8_t>& source = m.source == Source::Picture ? canvas.pixels : canvas.maskPixels;
    const Rgba start = ReadRgba(source, canvas.ByteIndex(x, y));
    const Rgba paint = ToRgba(canvas.paintColor);
    if (Refused(m.refusal, start, canvas)) return;
    if (m.refuseStartInPaintColour && start == paint) return;
    ApplyToRegion(x, y, canvas, m.effect, source.data(), m.test(start, paint, canvas.paintThreshold));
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
    const ChannelRanges::Range dark = ChannelRanges::Below(paintEngine.paintThreshold);
    const ChannelRanges enterable(Rule::InNeither, {dark, dark, dark, ChannelRanges::Any()},
                                  {ChannelRanges::Exactly(paint[0]), ChannelRanges::Exactly(paint[1]),
                                   ChannelRanges::Exactly(paint[2]), ChannelRanges::Any()});
    ApplyToRegion(x, y, paintEngine, Effect::Paint, paintEngine.pixels.data(), enterable);
}

}  // namespace paint
