#include "scenes/kit/art/Painter.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <new>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/math/Rect.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace scenes::art {

using engine::Color;
using engine::Vector2;

namespace {
// Samples per pixel side for the edge smoothing.
constexpr int kSamples = 3;

// Where the samples lie in a pixel along either axis, from its lower edge: sample s at (s + 0.5) / kSamples.
constexpr float kSampleOffsets[kSamples] = {0.5f / kSamples, 1.5f / kSamples, 2.5f / kSamples};

// Where sample `s` of pixel `p` lies along either axis.
float SampleAt(int p, int s) { return static_cast<float>(p) + kSampleOffsets[s]; }

float DistanceToSegment(float px, float py, float ax, float ay, float bx, float by) {
    const float dx = bx - ax, dy = by - ay;
    const float lengthSq = dx * dx + dy * dy;
    float t = lengthSq > 0 ? ((px - ax) * dx + (py - ay) * dy) / lengthSq : 0.0f;
    t = std::clamp(t, 0.0f, 1.0f);
    const float cx = ax + t * dx - px, cy = ay + t * dy - py;
    return std::sqrt(cx * cx + cy * cy);
}

// std::hypot(dx, dy), or where it surely lies below or above r, a stand-in on the same side of r: found by the
// squared distance, away from r by a hair far wider than hypot's rounding.
float HypotBeside(float dx, float dy, float r) {
    const double squared = double(dx) * double(dx) + double(dy) * double(dy);
    const double hair = 1e-3 + 1e-5 * std::abs(double(r));
    const double nearer = double(r) - hair, farther = double(r) + hair;
    if (nearer > 0 && squared < nearer * nearer) return static_cast<float>(nearer);
    if (farther > 0 && squared > farther * farther) return static_cast<float>(farther);
    return std::hypot(dx, dy);
}

// The pixels a shape's box covers, last ones included.
struct PixelBox {
    int xa, xb, ya, yb;

    PixelBox(float x0, float y0, float x1, float y1, int width, int height)
        : xa(std::max(0, static_cast<int>(std::floor(std::min(x0, x1))))),
          xb(std::min(width - 1, static_cast<int>(std::ceil(std::max(x0, x1))))),
          ya(std::max(0, static_cast<int>(std::floor(std::min(y0, y1))))),
          yb(std::min(height - 1, static_cast<int>(std::ceil(std::max(y0, y1))))) {}

    int samplesAcross() const { return (xb - xa + 1) * kSamples; }
    // Sample k of a sample row, counted from the box's left edge.
    float SampleX(int k) const { return SampleAt(xa + k / kSamples, k % kSamples); }
};

// The inside samples of one pixel row, counted per pixel from runs on its sample rows.
class RowHits {
public:
    // The counts live on between shapes (all zero after each row), so that small shapes cost no allocation.
    explicit RowHits(const PixelBox& box) : hits_(Buffer(static_cast<size_t>(box.xb - box.xa + 1))) {}

    // Samples first..last of a sample row (inclusive, counted from the box's left edge) lie inside.
    void Add(int first, int last) {
        if (first > last) return;
        const int pf = first / kSamples, pl = last / kSamples;
        lo_ = std::min(lo_, pf);
        hi_ = std::max(hi_, pl);
        if (pf == pl) {
            hits_[pf] += static_cast<uint8_t>(last - first + 1);
            return;
        }
        hits_[pf] += static_cast<uint8_t>(kSamples - first % kSamples);
        hits_[pl] += static_cast<uint8_t>(last % kSamples + 1);
        for (int p = pf + 1; p < pl; ++p) hits_[p] += kSamples;
    }

    // Hands each pixel with a hit its count (from the left edge), then starts the next row.
    template <class Each>
    void Flush(Each each) {
        for (int p = lo_; p <= hi_; ++p) {
            uint8_t& hits = hits_[p];
            if (hits == 0) continue;
            each(p, hits);
            hits = 0;
        }
        lo_ = INT_MAX;
        hi_ = -1;
    }

private:
    static uint8_t* Buffer(size_t pixels) {
        thread_local std::vector<uint8_t> buffer;
        if (buffer.size() < pixels) buffer.assign(pixels, 0);
        return buffer.data();
    }

    uint8_t* hits_;
    int lo_ = INT_MAX, hi_ = -1;
};

// The runs of inside samples on the sample rows of one pixel row (indices from the box's left edge), each run
// joined to one that ends just before it on the same sample row.
class SampleRuns {
public:
    void Clear() {
        runs_.clear();
        rows_ = 0;
    }
    void StartRow() { rowStart_[rows_++] = runs_.size(); }
    void Add(int first, int last) {
        if (first > last) return;
        if (runs_.size() > rowStart_[rows_ - 1] && runs_.back().last + 1 == first) {
            runs_.back().last = last;
            return;
        }
        runs_.push_back({first, last});
    }

    // The pixels (first, last; empty when first > last) whose samples on every sample row lie in the longest
    // run of that row.
    std::pair<int, int> WholePixels() const {
        int first = INT_MIN, last = INT_MAX;
        for (int r = 0; r < rows_; ++r) {
            const size_t end = r + 1 < rows_ ? rowStart_[r + 1] : runs_.size();
            int rowFirst = 0, rowLast = -1;
            for (size_t i = rowStart_[r]; i < end; ++i) {
                const int pf = (runs_[i].first + kSamples - 1) / kSamples;
                const int pl = (runs_[i].last + 1) / kSamples - 1;
                if (pl - pf > rowLast - rowFirst) rowFirst = pf, rowLast = pl;
            }
            first = std::max(first, rowFirst);
            last = std::min(last, rowLast);
        }
        return {first, last};
    }

    template <class Each>
    void ForEachRun(Each each) const {
        for (const Run& run : runs_) each(run.first, run.last);
    }

private:
    struct Run {
        int first, last;
    };
    std::vector<Run> runs_;
    size_t rowStart_[kSamples] = {};
    int rows_ = 0;
};

// Finds, sample row after sample row, the run of samples inside a shape that each sample row crosses in
// one run (the shapes convex across). Each row starts from the ends of the row before, so that a row
// costs about as many tests as its ends move; the whole row is searched only where the row before had
// no run, or the new run does not meet the old one.
template <class Inside>
class RunWalker {
public:
    explicit RunWalker(Inside inside) : inside_(inside) {}

    // The run on the sample row at y across the box; false when no sample of the row is inside.
    bool Find(const PixelBox& box, float y, int& first, int& last) {
        box_ = &box;
        y_ = y;
        found_ = found_ && Follow();
        if (!found_) found_ = Search();
        first = first_;
        last = last_;
        return found_;
    }

    // A row without a run: the next row is searched whole.
    void Lose() { found_ = false; }

private:
    bool Test(int k) const { return inside_(box_->SampleX(k), y_); }

    bool Follow() {
        int l = first_, r = last_;
        if (Test(l)) {
            while (l > 0 && Test(l - 1)) --l;
        } else {
            do ++l;
            while (l <= r && !Test(l));
            if (l > r) return false;
        }
        if (Test(r)) {
            while (r + 1 < box_->samplesAcross() && Test(r + 1)) ++r;
        } else {
            while (!Test(r)) --r;  // stops at l at the latest
        }
        first_ = l;
        last_ = r;
        return true;
    }

    bool Search() {
        const int count = box_->samplesAcross();
        int l = 0;
        while (l < count && !Test(l)) ++l;
        if (l == count) return false;
        int r = count - 1;
        while (!Test(r)) --r;
        first_ = l;
        last_ = r;
        return true;
    }

    Inside inside_;
    const PixelBox* box_ = nullptr;
    float y_ = 0;
    bool found_ = false;
    int first_ = 0, last_ = 0;
};

// Lays `color` over `under`, `coverage` of the pixel covered.
void BlendOnto(Color& under, Color color, float coverage) {
    const float a = color.a * coverage;
    if (a == 1.0f) {  // covers what is under it
        under = {color.r, color.g, color.b, 1.0f};
        return;
    }
    const float outA = a + under.a * (1.0f - a);
    if (outA <= 0.0f) {
        under = Color::clear();
        return;
    }
    auto mix = [&](float top, float bottom) { return (top * a + bottom * under.a * (1.0f - a)) / outA; };
    under = {mix(color.r, under.r), mix(color.g, under.g), mix(color.b, under.b), outA};
}

// A channel clamped to 0..1 and rounded to a byte, as the texture rounds colours; one that is not a number
// gives 0.
uint8_t ChannelByte(float v) {
    const float clamped = std::min(1.0f, std::max(0.0f, v));
    return static_cast<uint8_t>(static_cast<int>(clamped * 255.0f + 0.5f));
}

// The colours' channels as bytes, by ChannelByte; where the processor has SSE2, four pixels at a time.
void ToBytes(const Color* colors, size_t count, uint8_t* out) {
    size_t i = 0;
#if defined(__SSE2__)
    const __m128 zero = _mm_setzero_ps(), one = _mm_set1_ps(1.0f);
    const __m128 scale = _mm_set1_ps(255.0f), half = _mm_set1_ps(0.5f);
    auto channels = [&](const Color& c) {
        // max(v, 0) gives its second operand, 0, for a channel that is not a number.
        const __m128 clamped = _mm_min_ps(_mm_max_ps(_mm_loadu_ps(&c.r), zero), one);
        return _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(clamped, scale), half));
    };
    for (; i + 4 <= count; i += 4) {
        const __m128i low = _mm_packs_epi32(channels(colors[i]), channels(colors[i + 1]));
        const __m128i high = _mm_packs_epi32(channels(colors[i + 2]), channels(colors[i + 3]));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 4 * i), _mm_packus_epi16(low, high));
    }
#endif
    for (; i < count; ++i) {
        const Color& c = colors[i];
        out[4 * i] = ChannelByte(c.r);
        out[4 * i + 1] = ChannelByte(c.g);
        out[4 * i + 2] = ChannelByte(c.b);
        out[4 * i + 3] = ChannelByte(c.a);
    }
}

// Pixel buffers of painters gone by, kept for the next pictures of any thread: a picture is drawn into
// memory the program already has, instead of new memory that costs a page fault every 4 KiB.
class SpareBuffers {
public:
    // A buffer of at least `count` pixels.
    static PixelBuffer Take(size_t count) {
        {
            std::lock_guard lock(Mutex());
            std::vector<PixelBuffer>& spare = Spare();
            auto fits =
                std::find_if(spare.begin(), spare.end(), [count](const auto& b) { return b.capacity() >= count; });
            if (fits != spare.end()) {
                PixelBuffer buffer = std::move(*fits);
                spare.erase(fits);
                return buffer;
            }
        }
        return PixelBuffer(count);
    }

    static void Give(PixelBuffer&& buffer) {
        if (buffer.capacity() == 0) return;
        std::lock_guard lock(Mutex());
        std::vector<PixelBuffer>& spare = Spare();
        if (spare.size() == kKept) {
            // The smallest goes: the largest pictures are the ones whose new memory costs most.
            auto smallest = std::min_element(spare.begin(), spare.end(),
                                             [](const auto& a, const auto& b) { return a.capacity() < b.capacity(); });
            if (smallest->capacity() >= buffer.capacity()) return;
            spare.erase(smallest);
        }
        // Kept in the order of their size, so that Take finds the smallest that fits.
        auto at = std::find_if(spare.begin(), spare.end(),
                               [&buffer](const auto& b) { return b.capacity() > buffer.capacity(); });
        spare.insert(at, std::move(buffer));
    }

private:
    static constexpr size_t kKept = 4;
    static std::mutex& Mutex() {
        static std::mutex mutex;
        return mutex;
    }
    static std::vector<PixelBuffer>& Spare() {
        static std::vector<PixelBuffer> spare;
        return spare;
    }
};

// The first sample of a sample row at or right of `edge` (box.samplesAcross() when none is).
int FirstSampleFrom(const PixelBox& box, float edge) {
    const int count = box.samplesAcross();
    if (!(edge > box.SampleX(0))) return 0;
    if (!(edge <= box.SampleX(count - 1))) return count;
    int k = static_cast<int>(
        std::clamp((edge - static_cast<float>(box.xa)) * kSamples - 0.5f, 0.0f, static_cast<float>(count - 1)));
    while (k > 0 && box.SampleX(k - 1) >= edge) --k;
    while (k < count && box.SampleX(k) < edge) ++k;
    return k;
}
}  // namespace

// Color has a trivial copy and a trivial destructor, so the allocation itself holds the pixels; each is
// assigned before it is read.
PixelBuffer::PixelBuffer(size_t capacity)
    : data_(static_cast<Color*>(::operator new(capacity * sizeof(Color)))), capacity_(capacity) {}

PixelBuffer::PixelBuffer(const PixelBuffer& other) : PixelBuffer(other.capacity_) {
    if (capacity_ > 0) std::memcpy(static_cast<void*>(data_), other.data_, capacity_ * sizeof(Color));
}

PixelBuffer& PixelBuffer::operator=(const PixelBuffer& other) {
    if (this != &other) *this = PixelBuffer(other);
    return *this;
}

PixelBuffer::PixelBuffer(PixelBuffer&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), capacity_(std::exchange(other.capacity_, 0)) {}

PixelBuffer& PixelBuffer::operator=(PixelBuffer&& other) noexcept {
    std::swap(data_, other.data_);
    std::swap(capacity_, other.capacity_);
    return *this;
}

PixelBuffer::~PixelBuffer() { ::operator delete(data_); }

Painter::Painter(int width, int height, Color background)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      background_(background),
      pixels_(SpareBuffers::Take(static_cast<size_t>(width_) * static_cast<size_t>(height_))),
      written_(static_cast<size_t>(height_)) {}

Painter::~Painter() { SpareBuffers::Give(std::move(pixels_)); }

Color* Painter::RowFrom(int y, int x0, int x1) const {
    Color* row = pixels_.data() + static_cast<size_t>(y) * static_cast<size_t>(width_);
    Written& written = written_[static_cast<size_t>(y)];
    if (written.first > written.last) {
        std::fill(row + x0, row + x1 + 1, background_);
        written = {x0, x1};
        return row;
    }
    if (x0 < written.first) std::fill(row + x0, row + written.first, background_), written.first = x0;
    if (x1 > written.last) std::fill(row + written.last + 1, row + x1 + 1, background_), written.last = x1;
    return row;
}

template <class RowRuns>
void Painter::FillRuns(float x0, float y0, float x1, float y1, RowRuns rowRuns, Color color) {
    const PixelBox box(x0, y0, x1, y1, width_, height_);
    if (box.xa > box.xb) return;
    RowHits hits(box);
    thread_local SampleRuns kept;  // keeps its memory from shape to shape
    SampleRuns& runs = kept;
    // A pixel with all its samples inside an opaque shape takes the shape's colour as it is.
    const bool opaque = color.a == 1.0f;
    const Color solid{color.r, color.g, color.b, 1.0f};
    for (int y = box.ya; y <= box.yb; ++y) {
        runs.Clear();
        for (int sy = 0; sy < kSamples; ++sy) {
            runs.StartRow();
            rowRuns(box, SampleAt(y, sy), [&runs](int first, int last) { runs.Add(first, last); });
        }
        int reachFirst = INT_MAX, reachLast = -1;
        runs.ForEachRun([&](int first, int last) {
            reachFirst = std::min(reachFirst, first);
            reachLast = std::max(reachLast, last);
        });
        if (reachLast < 0) continue;  // no sample of the row is inside
        // The pixels that every sample row covers whole are filled at once; the others count their samples.
        const std::pair<int, int> full = runs.WholePixels();
        const int fullFirst = full.first, fullLast = full.second;
        const bool whole = fullFirst <= fullLast;
        runs.ForEachRun([&](int first, int last) {
            if (!whole) return hits.Add(first, last);
            hits.Add(first, std::min(last, fullFirst * kSamples - 1));
            hits.Add(std::max(first, (fullLast + 1) * kSamples), last);
        });
        Color* row = RowFrom(y, box.xa + reachFirst / kSamples, box.xa + reachLast / kSamples) + box.xa;
        hits.Flush([&](int p, int count) {
            if (opaque && count == kSamples * kSamples)
                row[p] = solid;
            else
                BlendOnto(row[p], color, static_cast<float>(count) / (kSamples * kSamples));
        });
        if (!whole) continue;
        if (opaque)
            std::fill(row + fullFirst, row + fullLast + 1, solid);
        else
            for (int p = fullFirst; p <= fullLast; ++p) BlendOnto(row[p], color, 1.0f);
    }
}

template <class Inside, class MissesRow>
void Painter::FillConvex(float x0, float y0, float x1, float y1, Inside inside, Color color, MissesRow missesRow) {
    RunWalker<Inside> walker(inside);
    FillRuns(
        x0, y0, x1, y1,
        [&](const PixelBox& box, float y, auto add) {
            if (missesRow(y)) return walker.Lose();
            int first = 0, last = 0;
            if (walker.Find(box, y, first, last)) add(first, last);
        },
        color);
}

void Painter::FillShape(float x0, float y0, float x1, float y1, const std::function<bool(float, float)>& inside,
                        Color color) {
    FillRuns(
        x0, y0, x1, y1,
        [&inside](const PixelBox& box, float y, auto add) {
            const int count = box.samplesAcross();
            for (int k = 0; k < count; ++k)
                if (inside(box.SampleX(k), y)) add(k, k);
        },
        color);
}

void Painter::FillRect(float x0, float y0, float x1, float y1, Color color) {
    const float left = std::min(x0, x1), right = std::max(x0, x1);
    const float bottom = std::min(y0, y1), top = std::max(y0, y1);
    // The same run of samples on every sample row inside: from the left edge up to the right one.
    int first = -1, end = -1;
    FillRuns(
        x0, y0, x1, y1,
        [&](const PixelBox& box, float y, auto add) {
            if (!(y >= bottom && y < top)) return;
            if (first < 0) first = FirstSampleFrom(box, left), end = FirstSampleFrom(box, right);
            add(first, end - 1);
        },
        color);
}

void Painter::FillRoundedRect(float x0, float y0, float x1, float y1, float radius, Color color) {
    const float left = std::min(x0, x1), right = std::max(x0, x1);
    const float bottom = std::min(y0, y1), top = std::max(y0, y1);
    const float r = std::clamp(radius, 0.0f, std::min(right - left, top - bottom) / 2);
    FillConvex(
        left, bottom, right, top,
        [=](float x, float y) {
            const float cx = std::clamp(x, left + r, right - r);
            const float cy = std::clamp(y, bottom + r, top - r);
            const float dx = x - cx, dy = y - cy;
            return x >= left && x < right && y >= bottom && y < top && dx * dx + dy * dy <= r * r;
        },
        color);
}

void Painter::FillCircle(float cx, float cy, float radius, Color color) { FillEllipse(cx, cy, radius, radius, color); }

void Painter::FillEllipse(float cx, float cy, float rx, float ry, Color color) {
    if (rx <= 0 || ry <= 0) return;
    FillConvex(
        cx - rx, cy - ry, cx + rx, cy + ry,
        [=](float x, float y) {
            const float u = (x - cx) / rx, v = (y - cy) / ry;
            return u * u + v * v <= 1.0f;
        },
        color,
        // Where v * v alone is over 1, so is u * u + v * v.
        [=](float y) {
            const float v = (y - cy) / ry;
            return v * v > 1.0f;
        });
}

void Painter::Ring(float cx, float cy, float radius, float thickness, Color color) {
    const float outer = radius + thickness / 2, inner = std::max(0.0f, radius - thickness / 2);
    // The disc within the outer edge, less the hole within the inner one.
    auto disc = [=](float x, float y) { return HypotBeside(x - cx, y - cy, outer) <= outer; };
    auto hole = [=](float x, float y) { return !(HypotBeside(x - cx, y - cy, inner) >= inner); };
    RunWalker<decltype(disc)> discRuns(disc);
    RunWalker<decltype(hole)> holeRuns(hole);
    FillRuns(
        cx - outer, cy - outer, cx + outer, cy + outer,
        [&](const PixelBox& box, float y, auto add) {
            int first = 0, last = 0;
            if (!discRuns.Find(box, y, first, last)) return;
            // No sample lies nearer the centre than its row, so rows at the hole's height or beyond have none.
            int holeFirst = 0, holeLast = 0;
            if (std::abs(y - cy) >= inner || !holeRuns.Find(box, y, holeFirst, holeLast)) {
                add(first, last);
                return;
            }
            add(first, holeFirst - 1);
            add(holeLast + 1, last);
        },
        color);
}

void Painter::FillPolygon(const std::vector<Vector2>& points, Color color) {
    if (points.size() < 3) return;
    float x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
    for (const Vector2& p : points) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    // By the even-odd rule a sample is inside when an odd number of edges cross its row to its right:
    // between the crossings sorted along the row, every other stretch is inside.
    std::vector<float> crossings;
    FillRuns(
        x0, y0, x1, y1,
        [&](const PixelBox& box, float y, auto add) {
            crossings.clear();
            for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                const Vector2 a = points[i], b = points[j];
                if ((a.y > y) != (b.y > y)) crossings.push_back((b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x);
            }
            // A crossing that is not a number has no sample left of it.
            std::erase_if(crossings, [](float c) { return std::isnan(c); });
            std::sort(crossings.begin(), crossings.end());
            const size_t n = crossings.size();
            // Stretch i runs from crossing i - 1 to crossing i; n - i crossings lie right of it.
            for (size_t i = (n + 1) % 2; i <= n; i += 2) {
                const int first = i == 0 ? 0 : FirstSampleFrom(box, crossings[i - 1]);
                const int end = i == n ? box.samplesAcross() : FirstSampleFrom(box, crossings[i]);
                add(first, end - 1);
            }
        },
        color);
}

void Painter::Line(float x0, float y0, float x1, float y1, float thickness, Color color) {
    const float half = thickness / 2;
    FillConvex(
        std::min(x0, x1) - half, std::min(y0, y1) - half, std::max(x0, x1) + half, std::max(y0, y1) + half,
        [=](float x, float y) { return DistanceToSegment(x, y, x0, y0, x1, y1) <= half; }, color);
}

Color Painter::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear();
    const Written& written = written_[static_cast<size_t>(y)];
    if (x < written.first || x > written.last) return background_;
    return pixels_.data()[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

std::span<const Color> Painter::Row(int y) const { return {RowFrom(y, 0, width_ - 1), static_cast<size_t>(width_)}; }

std::span<Color> Painter::Row(int y) { return {RowFrom(y, 0, width_ - 1), static_cast<size_t>(width_)}; }

void Painter::SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    RowFrom(y, x, x)[x] = color;
}

std::shared_ptr<engine::Texture2D> Painter::ToTexture(const std::string& name) const {
    engine::Color32 background;
    ToBytes(&background_, 1, reinterpret_cast<uint8_t*>(&background));
    // The background in one pass, and the columns drawn on converted in place over it.
    std::vector<engine::Color32> texels(static_cast<size_t>(width_) * static_cast<size_t>(height_), background);
    for (int y = 0; y < height_; ++y) {
        const Written& written = written_[static_cast<size_t>(y)];
        if (written.first > written.last) continue;
        const size_t at = static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(written.first);
        ToBytes(pixels_.data() + at, static_cast<size_t>(written.last - written.first + 1),
                reinterpret_cast<uint8_t*>(texels.data() + at));
    }
    auto texture = engine::Texture2D::CreateUploaded(width_, height_, std::move(texels));
    texture->SetName(name);
    // A drawn picture ends at its edges: the filter there does not blend in the opposite edge.
    texture->SetWrapMode(engine::TextureWrapMode::Clamp);
    return texture;
}

std::shared_ptr<engine::Sprite> Painter::ToSprite(const std::string& name, float pixelsPerUnit) const {
    auto sprite = engine::Sprite::Create(ToTexture(name),
                                         engine::Rect(0, 0, static_cast<float>(width_), static_cast<float>(height_)),
                                         {0.5f, 0.5f}, pixelsPerUnit);
    if (sprite) sprite->SetName(name);
    return sprite;
}

}  // namespace scenes::art
