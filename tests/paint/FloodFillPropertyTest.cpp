// The span fills against a plain queue fill that follows the breadth-first rules pixel by pixel.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <deque>
#include <random>

#include "CanvasFixture.h"
#include "paint/FloodFillTools.h"

namespace paint {
namespace {

using Rgba = std::array<uint8_t, 4>;

enum class Source { Picture, Mask };

struct Member {
    const char* name;
    void (*fill)(int, int, PaintCanvas&);
    Source source;
    bool visitedRecord;
    bool paints;
    bool (*refused)(const Rgba& start, const PaintCanvas&);
    bool (*passes)(const uint8_t* pixel, const Rgba& start, const PaintCanvas&);
};

Rgba Paint(const PaintCanvas& c) { return {c.paintColor.r, c.paintColor.g, c.paintColor.b, c.paintColor.a}; }
bool BlackStart(const Rgba& s, const PaintCanvas& c) {
    return !c.canDrawOnBlack && s[3] != 0 && s[0] == 0 && s[1] == 0 && s[2] == 0;
}
bool Near(int a, int b, const PaintCanvas& c) { return std::abs(a - b) <= c.paintThreshold; }
bool Same(const uint8_t* p, const Rgba& s) { return p[0] == s[0] && p[1] == s[1] && p[2] == s[2] && p[3] == s[3]; }
bool NearAll(const uint8_t* p, const Rgba& s, const PaintCanvas& c) {
    return Near(p[0], s[0], c) && Near(p[1], s[1], c) && Near(p[2], s[2], c) && Near(p[3], s[3], c);
}

// clang-format off
const Member kMembers[] = {
    {"FloodFill", FloodFillTools::FloodFill, Source::Picture, false, true,
     [](const Rgba& s, const PaintCanvas& c) { return BlackStart(s, c) || s == Paint(c); },
     [](const uint8_t* p, const Rgba& s, const PaintCanvas&) { return Same(p, s); }},
    {"FloodFillWithTreshold", FloodFillTools::FloodFillWithTreshold, Source::Picture, true, true,
     [](const Rgba& s, const PaintCanvas& c) { return BlackStart(s, c) || s == Paint(c); },
     [](const uint8_t* p, const Rgba& s, const PaintCanvas& c) { return NearAll(p, s, c); }},
    {"FloodFillMaskOnly", FloodFillTools::FloodFillMaskOnly, Source::Mask, true, true,
     [](const Rgba& s, const PaintCanvas& c) { return s[3] == 255 && !c.canDrawOnBlack; },
     [](const uint8_t* p, const Rgba& s, const PaintCanvas&) { return Same(p, s); }},
    {"FloodFillMaskOnlyWithThreshold", FloodFillTools::FloodFillMaskOnlyWithThreshold, Source::Mask, true, true,
     [](const Rgba& s, const PaintCanvas& c) { return (s[3] != 0 && !c.canDrawOnBlack) || s == Paint(c); },
     [](const uint8_t* p, const Rgba& s, const PaintCanvas& c) { return NearAll(p, s, c); }},
    {"FloodFillAutoMaskWithThreshold", FloodFillTools::FloodFillAutoMaskWithThreshold, Source::Picture, false, true,
     [](const Rgba& s, const PaintCanvas& c) {
         return BlackStart(s, c) || (s == Paint(c) && c.brushMode != BrushProperties::Pattern);
     },
     [](const uint8_t* p, const Rgba&, const PaintCanvas& c) {
         const bool dark = p[0] < c.paintThreshold && p[1] < c.paintThreshold && p[2] < c.paintThreshold;
         const Rgba paint = Paint(c);
         return !dark && !(p[0] == paint[0] && p[1] == paint[1] && p[2] == paint[2]);
     }},
    {"LockAreaFill", FloodFillTools::LockAreaFill, Source::Picture, true, false, BlackStart,
     [](const uint8_t* p, const Rgba& s, const PaintCanvas& c) {
         const Rgba paint = Paint(c);
         for (int i = 0; i < 4; ++i)
             if (p[i] != s[i] && p[i] != paint[i]) return false;
         return true;
     }},
    {"LockAreaFillMaskOnly", FloodFillTools::LockAreaFillMaskOnly, Source::Mask, true, false, BlackStart,
     [](const uint8_t* p, const Rgba& s, const PaintCanvas& c) {
         const Rgba paint = Paint(c);
         for (int i = 0; i < 4; ++i)
             if (p[i] != s[i] && p[i] != paint[i]) return false;
         return true;
     }},
    {"LockMaskFillWithThreshold", FloodFillTools::LockMaskFillWithThreshold, Source::Picture, true, false,
     BlackStart,
     [](const uint8_t* p, const Rgba& s, const PaintCanvas& c) {
         const Rgba paint = Paint(c);
         for (int i = 0; i < 4; ++i)
             if (!Near(p[i], s[i], c) && !Near(p[i], paint[i], c)) return false;
         return true;
     }},
    {"LockAreaFillWithThresholdMaskOnly", FloodFillTools::LockAreaFillWithThresholdMaskOnly, Source::Mask, true,
     false, BlackStart, [](const uint8_t* p, const Rgba& s, const PaintCanvas& c) { return NearAll(p, s, c); }},
};
// clang-format on

// The breadth-first fill exactly as the painting rules tell it: two queues, neighbours up, right, left,
// down, each passing neighbour pushed and at once painted or marked.
void QueueFill(const Member& m, int x, int y, PaintCanvas& c) {
    const std::vector<uint8_t>& from = m.source == Source::Picture ? c.pixels : c.maskPixels;
    const size_t si = c.ByteIndex(x, y);
    const Rgba start{from[si], from[si + 1], from[si + 2], from[si + 3]};
    if (m.refused(start, c)) return;
    if (m.visitedRecord) c.lockMaskPixels.assign(c.LockSize(), 0);
    const Rgba paint = Paint(c);
    std::deque<int> xs{x}, ys{y};
    while (!xs.empty()) {
        const int px = xs.front(), py = ys.front();
        xs.pop_front();
        ys.pop_front();
        const std::pair<int, int> neighbours[] = {{px, py - 1}, {px + 1, py}, {px - 1, py}, {px, py + 1}};
        for (auto [nx, ny] : neighbours) {
            if (!c.InCanvas(nx, ny)) continue;
            const size_t ni = c.ByteIndex(nx, ny);
            if (m.visitedRecord && c.lockMaskPixels[ni / 4] == 1) continue;
            const std::vector<uint8_t>& test = m.source == Source::Picture ? c.pixels : c.maskPixels;
            if (!m.passes(&test[ni], start, c)) continue;
            xs.push_back(nx);
            ys.push_back(ny);
            if (m.visitedRecord) c.lockMaskPixels[ni / 4] = 1;
            if (m.paints)
                for (int k = 0; k < 4; ++k) c.pixels[ni + k] = paint[k];
        }
    }
}

// Pictures of few colours (so that regions form), some of them near each other, black and the paint
// colour among them. Runs of one colour (a new pick at one pixel in `newColourOneIn`) give larger regions
// than independent pixels.
std::vector<uint8_t> RandomImage(std::mt19937& rng, int w, int h, const std::vector<Rgba>& colours,
                                 unsigned newColourOneIn) {
    std::uniform_int_distribution<size_t> pick(0, colours.size() - 1);
    std::vector<uint8_t> bytes;
    Rgba current = colours[pick(rng)];
    for (int i = 0; i < w * h; ++i) {
        if (rng() % newColourOneIn == 0) current = colours[pick(rng)];
        bytes.insert(bytes.end(), current.begin(), current.end());
    }
    return bytes;
}

struct ImageShape {
    int maxWidth, maxHeight;
    unsigned newColourOneIn;
};

const std::vector<Rgba> kMaskColours{{0, 0, 0, 0}, {0, 0, 0, 255}, {255, 255, 255, 255}, {90, 0, 0, 60}};

struct Comparison {
    int changed = 0;          // fills that changed the picture or the lock, of 9 × rounds
    int unnumberedMasks = 0;  // mask fills that read a mask of too many colours to number
};

// Every member against the queue fill from a random start on random images.
Comparison CompareWithQueueFill(uint32_t seed, int rounds, ImageShape shape,
                                const std::vector<Rgba>& maskColours = kMaskColours) {
    std::mt19937 rng(seed);
    const std::vector<Rgba> pictureColours{{255, 255, 255, 255}, {255, 0, 0, 255},   {0, 0, 0, 255},
                                           {0, 0, 0, 0},         {200, 50, 50, 255}, {100, 100, 100, 255},
                                           {130, 255, 255, 255}, {255, 0, 0, 120}};
    Comparison result;
    int& changed = result.changed;
    for (int round = 0; round < rounds; ++round) {
        const int w = 1 + int(rng() % shape.maxWidth), h = 1 + int(rng() % shape.maxHeight);
        PaintCanvas base;
        base.texWidth = w;
        base.texHeight = h;
        base.pixels = RandomImage(rng, w, h, pictureColours, shape.newColourOneIn);
        base.maskPixels = RandomImage(rng, w, h, maskColours, shape.newColourOneIn);
        base.lockMaskPixels.assign(base.LockSize(), 2);
        base.canDrawOnBlack = rng() % 2 == 0;
        base.paintThreshold = uint8_t(rng() % 256);
        base.brushMode = rng() % 2 ? BrushProperties::Pattern : BrushProperties::Default;
        base.paintColor = rng() % 4 ? engine::Color32{255, 0, 0, 255} : engine::Color32{0, 0, 0, 255};
        const int x = int(rng() % w), y = int(rng() % h);
        for (const Member& m : kMembers) {
            PaintCanvas fast = base, reference = base;
            m.fill(x, y, fast);
            QueueFill(m, x, y, reference);
            EXPECT_EQ(fast.pixels, reference.pixels) << m.name << " round " << round;
            EXPECT_EQ(fast.lockMaskPixels, reference.lockMaskPixels) << m.name << " round " << round;
            if (::testing::Test::HasFailure()) return result;
            if (fast.pixels != base.pixels || fast.lockMaskPixels != base.lockMaskPixels) ++changed;
            if (fast.fillScratch.indexedMask && fast.fillScratch.maskIndex.empty()) ++result.unnumberedMasks;
        }
    }
    return result;
}

TEST(FloodFillProperty, SpanFillsMatchTheQueueFillOnRandomImages) {
    const int changed = CompareWithQueueFill(20240611, 400, {24, 24, 3}).changed;
    // Most rounds must reach a region, or the comparison proves little.
    EXPECT_GT(changed, 400 * 9 / 2) << changed;
}

// Masks are read through a numbering of their colours, which holds 256: a mask of more is read as it is.
// Here neighbouring colours lie within the threshold of each other, so the threshold fills still form
// regions, and the larger masks hold more than 256 colours.
TEST(FloodFillProperty, SpanFillsMatchTheQueueFillOnMasksOfManyColours) {
    std::vector<Rgba> many;
    for (int i = 0; i < 400; ++i) many.push_back({uint8_t(i % 200), uint8_t(i / 200 * 3), 7, uint8_t(i % 2 ? 0 : 9)});
    const Comparison result = CompareWithQueueFill(90210, 120, {60, 60, 1}, many);
    EXPECT_GT(result.unnumberedMasks, 0);
    EXPECT_GT(result.changed, 120 * 9 / 3) << result.changed;
}

// Rows with long runs: many sixteen-pixel blocks of one colour (which rows are tested by as a whole) next
// to mixed blocks and a few pixels left over at the row's end; in rows of up to 300 pixels, runs widen
// their row's tested columns several times, both ways, from wherever the search first reached the row.
TEST(FloodFillProperty, SpanFillsMatchTheQueueFillOnWideFlatImages) {
    for (const ImageShape shape : {ImageShape{100, 12, 40}, ImageShape{300, 6, 80}}) {
        const int changed = CompareWithQueueFill(7031, 150, shape).changed;
        EXPECT_GT(changed, 150 * 9 / 2) << changed << " of rows up to " << shape.maxWidth;
    }
}

// One canvas tapped again and again (often inside the last region), the lock of each fill written over
// the last one's, the mask redrawn in place half-way, another page copied over it later: every fill must
// leave what it leaves on a canvas that has never been filled.
TEST(FloodFillProperty, FillsOneAfterAnotherMatchFillsOnAFreshCanvas) {
    std::mt19937 rng(5150);
    const std::vector<Rgba> colours{{255, 255, 255, 255}, {0, 0, 0, 255}, {255, 0, 0, 255}, {130, 255, 255, 255}};
    const std::vector<Rgba> maskColours{{0, 0, 0, 0}, {0, 0, 0, 255}, {255, 255, 255, 255}};
    for (int round = 0; round < 20; ++round) {
        PaintCanvas canvas;
        canvas.texWidth = 1 + int(rng() % 40);
        canvas.texHeight = 1 + int(rng() % 40);
        canvas.pixels = RandomImage(rng, canvas.texWidth, canvas.texHeight, colours, 12);
        canvas.maskPixels = RandomImage(rng, canvas.texWidth, canvas.texHeight, maskColours, 12);
        canvas.canDrawOnBlack = false;
        const Member* m = &kMembers[0];
        int x = 0, y = 0;
        for (int tap = 0; tap < 30; ++tap) {
            if (tap == 15) {
                const std::vector<uint8_t> mask = RandomImage(rng, canvas.texWidth, canvas.texHeight, maskColours, 12);
                std::copy(mask.begin(), mask.end(), canvas.maskPixels.begin());
                canvas.fillScratch.ForgetMask();
            }
            if (tap == 20) {
                // A page copied over the canvas: the same lock buffer now holds other marks.
                PaintCanvas page = canvas;
                std::fill(page.lockMaskPixels.begin(), page.lockMaskPixels.end(), uint8_t(0));
                canvas = page;
            }
            // Half the taps are the last fill again, one pixel aside where that stays on the canvas (and
            // always the one after the copied page).
            if (tap == 0 || (tap != 20 && rng() % 2)) {
                m = &kMembers[rng() % std::size(kMembers)];
                x = int(rng() % unsigned(canvas.texWidth));
                y = int(rng() % unsigned(canvas.texHeight));
            } else if (x + 1 < canvas.texWidth) {
                ++x;
            }
            canvas.paintColor = rng() % 2 ? engine::Color32{255, 0, 0, 255} : engine::Color32{0, 0, 255, 255};
            PaintCanvas fresh = canvas;
            m->fill(x, y, canvas);
            QueueFill(*m, x, y, fresh);
            ASSERT_EQ(canvas.pixels, fresh.pixels) << m->name << " round " << round << " tap " << tap;
            ASSERT_EQ(canvas.lockMaskPixels, fresh.lockMaskPixels) << m->name << " round " << round << " tap " << tap;
        }
    }
}

}  // namespace
}  // namespace paint
