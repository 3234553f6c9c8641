// Hot paths of the painting engine on the art school's 1024 × 1024 canvas. Built with OpenCV (found on the
// machine, never a dependency of the game), every fill also runs OpenCV's floodFill on the same picture and
// region, alone and by turns with ours; the latter gives each fill's time as a share of OpenCV's.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#ifdef SCHOOLDAY_BENCH_OPENCV
#include <opencv2/imgproc.hpp>
#endif

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Debug.h"
#include "engine/render/Texture2D.h"
#include "paint/BitmapBrushesTools.h"
#include "paint/FloodFillTools.h"
#include "paint/PaintCanvas.h"
#include "paint/PaintUndoManager.h"
#include "paint/SnapshotFiles.h"
#include "paint/StepReplay.h"
#include "paint/Tintora.h"
#include "paint/VectorBrushesTools.h"

namespace {

using namespace paint;

constexpr int kSize = 1024;
constexpr engine::Color32 kPaper{245, 236, 227, 255};
constexpr engine::Color32 kInk{0, 0, 0, 255};
constexpr engine::Color32 kNoOutline{0, 0, 0, 0};
// White, not black: the lock fills let a pixel in where each channel matches the start or the paint
// colour, and black ink shares r, g and b with the empty mask and alpha with any opaque paint, so with
// black ink those fills would cover the whole canvas and time another region than OpenCV's.
constexpr engine::Color32 kMaskInk{255, 255, 255, 255};

// A picture and its outline mask, both with the outline drawn in ink, and where a tap starts.
struct Page {
    const char* name;
    std::function<bool(int x, int y)> outline;
    int startX, startY;
};

// A wall at column 768 leaves three quarters of the canvas to the left of it.
bool Wall(int x, int) { return x == 768; }
// The outline of a 32 × 32 box (inside: 100..133 exclusive).
bool Box(int x, int y) {
    const bool inX = x >= 100 && x <= 133, inY = y >= 100 && y <= 133;
    return (inX && (y == 100 || y == 133)) || (inY && (x == 100 || x == 133));
}
// A colouring page: four rings three pixels thick around the middle, crossed by a line each way, so that
// regions are quarter rings of every size.
bool Rings(int x, int y) {
    const float r = std::hypot(float(x - 512), float(y - 512));
    for (float ring : {100.0f, 200.0f, 300.0f, 400.0f})
        if (std::abs(r - ring) < 1.5f) return true;
    return std::abs(x - 512) <= 1 || std::abs(y - 512) <= 1;
}

const Page kLarge{"Large", Wall, kSize / 3, kSize / 2};
const Page kSmall{"Small", Box, 116, 116};
const Page kColouringPage{"ColouringPage", Rings, 700, 300};

void Draw(std::vector<uint8_t>& bytes, const Page& page, engine::Color32 background, engine::Color32 outline) {
    bytes.resize(size_t(kSize) * kSize * 4);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const engine::Color32 c = page.outline(x, y) ? outline : background;
            uint8_t* p = bytes.data() + (size_t(y) * kSize + x) * 4;
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
}

PaintCanvas CanvasOf(const Page& page) {
    PaintCanvas canvas;
    canvas.texWidth = canvas.texHeight = kSize;
    Draw(canvas.pixels, page, kPaper, kInk);
    Draw(canvas.maskPixels, page, kNoOutline, kMaskInk);
    canvas.paintColor = {40, 120, 220, 255};
    return canvas;
}

void ReportPixels(benchmark::State& state, double pixelsPerIteration) {
    state.counters["pixels"] = pixelsPerIteration;
    state.counters["pixels/s"] = benchmark::Counter(pixelsPerIteration, benchmark::Counter::kIsIterationInvariantRate);
}

// How each fill reads and what it writes, for the OpenCV call that does the same.
enum class Reads { Picture, Mask };
enum class Writes { Picture, PictureAndLock, Lock };
struct Fill {
    const char* name;
    void (*run)(int, int, PaintCanvas&);
    Reads reads;
    Writes writes;
    bool threshold;
};

// clang-format off
const Fill kFills[] = {
    {"FloodFill", FloodFillTools::FloodFill, Reads::Picture, Writes::Picture, false},
    {"FloodFillMaskOnly", FloodFillTools::FloodFillMaskOnly, Reads::Mask, Writes::PictureAndLock, false},
    {"FloodFillWithTreshold", FloodFillTools::FloodFillWithTreshold, Reads::Picture, Writes::PictureAndLock, true},
    {"FloodFillMaskOnlyWithThreshold", FloodFillTools::FloodFillMaskOnlyWithThreshold, Reads::Mask,
     Writes::PictureAndLock, true},
    {"FloodFillAutoMaskWithThreshold", FloodFillTools::FloodFillAutoMaskWithThreshold, Reads::Picture,
     Writes::Picture, true},
    {"LockAreaFill", FloodFillTools::LockAreaFill, Reads::Picture, Writes::Lock, false},
    {"LockAreaFillMaskOnly", FloodFillTools::LockAreaFillMaskOnly, Reads::Mask, Writes::Lock, false},
    {"LockMaskFillWithThreshold", FloodFillTools::LockMaskFillWithThreshold, Reads::Picture, Writes::Lock, true},
    {"LockAreaFillWithThresholdMaskOnly", FloodFillTools::LockAreaFillWithThresholdMaskOnly, Reads::Mask,
     Writes::Lock, true},
};
// clang-format on
const Page* const kPages[] = {&kLarge, &kSmall, &kColouringPage};

// The pixels a fill changed in the picture or marked in the lock.
size_t RegionSize(const PaintCanvas& before, const PaintCanvas& after) {
    size_t count = 0;
    const bool locked = after.HasLock();
    for (size_t i = 0; i < after.pixels.size(); i += 4)
        if (std::memcmp(&after.pixels[i], &before.pixels[i], 4) != 0 || (locked && after.lockMaskPixels[i / 4] == 1))
            ++count;
    return count;
}

// Our fill tapping the same place again and again, searching each time; the picture is put back between
// taps when the fill paints it, the lock stays as the previous tap left it.
class OurTaps {
public:
    OurTaps(const Fill& fill, const Page& page)
        : fill_(fill), page_(page), canvas_(CanvasOf(page)), original_(canvas_) {}
    bool NeedsReset() const { return fill_.writes != Writes::Lock; }
    void Reset() { canvas_.pixels = original_.pixels; }
    void Tap() {
        // Every tap searches: a mask fill would otherwise reuse the region of the tap before.
        canvas_.fillScratch.ForgetRegion();
        fill_.run(page_.startX, page_.startY, canvas_);
        benchmark::DoNotOptimize(canvas_.pixels.data());
    }
    double Pixels() const { return double(RegionSize(original_, canvas_)); }

private:
    const Fill& fill_;
    const Page& page_;
    PaintCanvas canvas_;
    const PaintCanvas original_;
};

#ifdef SCHOOLDAY_BENCH_OPENCV
// OpenCV's floodFill on the same region of the same picture in its fastest form: 8-bit, three channels
// (the most it fills; r, g, b of the picture, and r, g, a of the mask, whose outline is in its alpha),
// 4-connected, a fixed range of the paint threshold around the start for the threshold fills; for the
// fills that record the region a mask cleared between taps (OpenCV needs a clean one per fill), written
// alone for the lock fills. The automatic-mask fill has no counterpart and is compared with the threshold
// fill.
class OpenCvTaps {
public:
    OpenCvTaps(const Fill& fill, const Page& page) : fill_(fill), page_(page) {
        const PaintCanvas canvas = CanvasOf(page);
        const bool fromMask = fill.reads == Reads::Mask;
        const std::vector<uint8_t>& source = fromMask ? canvas.maskPixels : canvas.pixels;
        image_.create(kSize, kSize, CV_8UC3);
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const uint8_t* p = &source[canvas.ByteIndex(x, y)];
                image_.at<cv::Vec3b>(y, x) = {p[0], p[1], p[fromMask ? 3 : 2]};
            }
        original_ = image_.clone();
        if (Records()) mask_ = cv::Mat::zeros(kSize + 2, kSize + 2, CV_8UC1);
        diff_ = cv::Scalar::all(fill.threshold ? canvas.paintThreshold : 0);
        flags_ = 4 | (1 << 8);
        if (fill.threshold) flags_ |= cv::FLOODFILL_FIXED_RANGE;
        if (fill.writes == Writes::Lock) flags_ |= cv::FLOODFILL_MASK_ONLY;
        paint_ = cv::Scalar(canvas.paintColor.r, canvas.paintColor.g, canvas.paintColor.b);
    }
    static bool NeedsReset() { return true; }
    void Reset() {
        if (fill_.writes != Writes::Lock) original_.copyTo(image_);
        if (Records()) mask_.setTo(0);
    }
    void Tap() {
        // Without a mask of its own the masked form would make one and keep it from call to call.
        const cv::Point seed(page_.startX, page_.startY);
        area_ = Records() ? cv::floodFill(image_, mask_, seed, paint_, nullptr, diff_, diff_, flags_)
                          : cv::floodFill(image_, seed, paint_, nullptr, diff_, diff_, flags_);
        benchmark::DoNotOptimize(image_.data);
    }
    double Pixels() const { return double(area_); }

private:
    bool Records() const { return fill_.writes != Writes::Picture; }

    const Fill& fill_;
    const Page& page_;
    cv::Mat image_, original_, mask_;
    cv::Scalar diff_, paint_;
    int flags_ = 0;
    int area_ = 0;
};
#endif

template <class Taps>
void TimeTaps(benchmark::State& state, const Fill& fill, const Page& page) {
    Taps taps(fill, page);
    for (auto _ : state) {
        if (taps.NeedsReset()) {
            state.PauseTiming();
            taps.Reset();
            state.ResumeTiming();
        }
        taps.Tap();
    }
    ReportPixels(state, taps.Pixels());
}

#ifdef SCHOOLDAY_BENCH_OPENCV
template <class Taps>
double SecondsOfOneTap(Taps& taps) {
    if (taps.NeedsReset()) taps.Reset();
    const auto start = std::chrono::steady_clock::now();
    taps.Tap();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// Our fill and OpenCV's by turns, each tap timed alone, so that both meet the machine in the same state
// (on a shared machine their separate timings drift apart by more than the gap between them): "share" is
// the median of our taps' times over the median of OpenCV's.
void ShareOfOpenCv(benchmark::State& state, const Fill& fill, const Page& page) {
    OurTaps ours(fill, page);
    OpenCvTaps theirs(fill, page);
    std::vector<double> ourSeconds, theirSeconds;
    for (auto _ : state) {
        ourSeconds.push_back(SecondsOfOneTap(ours));
        theirSeconds.push_back(SecondsOfOneTap(theirs));
        state.SetIterationTime(ourSeconds.back() + theirSeconds.back());
    }
    const double our = Median(ourSeconds), their = Median(theirSeconds);
    state.counters["ours ms"] = our * 1e3;
    state.counters["OpenCV ms"] = their * 1e3;
    state.counters["share"] = our / their;
}
#endif

void RegisterFills() {
    for (const Page* page : kPages)
        for (const Fill& fill : kFills) {
            const std::string name = std::string(fill.name) + "/" + page->name;
            benchmark::RegisterBenchmark(("Fill/" + name).c_str(), TimeTaps<OurTaps>, fill, *page)
                ->Unit(benchmark::kMillisecond);
#ifdef SCHOOLDAY_BENCH_OPENCV
            benchmark::RegisterBenchmark(("OpenCV/" + name).c_str(), TimeTaps<OpenCvTaps>, fill, *page)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(("Share/" + name).c_str(), ShareOfOpenCv, fill, *page)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
#endif
        }
}

// The first mask fill on a page numbers the colours of the page's whole outline mask before it searches.
void BM_FirstMaskFill(benchmark::State& state) {
    PaintCanvas canvas = CanvasOf(kColouringPage);
    const PaintCanvas original = canvas;
    for (auto _ : state) {
        state.PauseTiming();
        canvas.pixels = original.pixels;
        canvas.fillScratch.ForgetMask();
        state.ResumeTiming();
        FloodFillTools::FloodFillMaskOnly(kColouringPage.startX, kColouringPage.startY, canvas);
        benchmark::DoNotOptimize(canvas.pixels.data());
    }
}
BENCHMARK(BM_FirstMaskFill)->Unit(benchmark::kMillisecond);

// 200 dabs of a 64 × 64 round brush along a diagonal, every dab joined to the previous one by the
// bitmap line, as a fast stroke is painted.
void BM_BitmapStroke(benchmark::State& state) {
    const bool additive = state.range(0) != 0;
    PaintCanvas canvas = CanvasOf(kLarge);
    canvas.customBrushWidth = canvas.customBrushHeight = 64;
    canvas.customBrushBytes.assign(64 * 64 * 4, 0);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const int dx = x - 32, dy = y - 32;
            canvas.customBrushBytes[(y * 64 + x) * 4 + 3] = dx * dx + dy * dy < 32 * 32 ? 255 : 0;
        }
    canvas.brushSize = 64;
    canvas.useAdditiveColors = additive;
    canvas.canDrawOnBlack = false;
    canvas.useMaskLayerOnly = true;
    for (auto _ : state) {
        engine::Vector2 previous{100, 100};
        int dabs = 0;
        for (int i = 0; i < 200; ++i) {
            const engine::Vector2 point{100.0f + i * 4.0f, 100.0f + i * 3.0f};
            BitmapBrushesTools::DrawCustomBrush2(int(point.x), int(point.y), canvas);
            ++dabs;
            if (i > 0) BitmapBrushesTools::DrawLineWithBrush(previous, point, canvas);
            previous = point;
        }
        benchmark::DoNotOptimize(canvas.pixels.data());
    }
    ReportPixels(state, 200.0 * 64 * 64);
}
BENCHMARK(BM_BitmapStroke)->Arg(0)->Arg(1)->ArgNames({"additive"})->Unit(benchmark::kMillisecond);

// The joining line of a 1,000-pixel move with the circle brush of size 24.
void BM_CircleLine(benchmark::State& state) {
    PaintCanvas canvas = CanvasOf(kLarge);
    canvas.brushSize = 24;
    canvas.useAdditiveColors = false;
    for (auto _ : state) {
        VectorBrushesTools::DrawLine({10, 10}, {1010, 10}, canvas);
        benchmark::DoNotOptimize(canvas.pixels.data());
    }
    ReportPixels(state, 1000.0 / 13 * 48 * 48);
}
BENCHMARK(BM_CircleLine)->Unit(benchmark::kMillisecond);

std::filesystem::path BenchFolder() {
    return std::filesystem::temp_directory_path() / ("paint-bench-" + std::to_string(::getpid()));
}

void BM_SnapshotWrite(benchmark::State& state) {
    PaintCanvas canvas = CanvasOf(kLarge);
    SnapshotFiles files(BenchFolder());
    files.Clear();
    for (auto _ : state) benchmark::DoNotOptimize(files.Write("1.bytes", canvas.pixels));
    files.Clear();
    ReportPixels(state, double(kSize) * kSize);
}
BENCHMARK(BM_SnapshotWrite)->Unit(benchmark::kMillisecond);

void BM_SnapshotRead(benchmark::State& state) {
    PaintCanvas canvas = CanvasOf(kLarge);
    SnapshotFiles files(BenchFolder());
    files.Clear();
    files.Write("1.bytes", canvas.pixels);
    for (auto _ : state) benchmark::DoNotOptimize(files.Read("1.bytes", canvas.pixels));
    files.Clear();
    ReportPixels(state, double(kSize) * kSize);
}
BENCHMARK(BM_SnapshotRead)->Unit(benchmark::kMillisecond);

// The picture into the canvas texture, as once per painted frame.
void BM_TextureUpload(benchmark::State& state) {
    PaintCanvas canvas = CanvasOf(kLarge);
    engine::Texture2D texture(kSize, kSize);
    for (auto _ : state) {
        texture.LoadRawTextureData(canvas.pixels);
        texture.Apply();
    }
    ReportPixels(state, double(kSize) * kSize);
}
BENCHMARK(BM_TextureUpload)->Unit(benchmark::kMillisecond);

// The undo bench canvas: a painting component set up as the art school sets its page (paper, and the
// outline as its mask), with an undo manager.
struct UndoCanvas {
    engine::Engine engine;
    paint::Tintora& canvas;
    paint::PaintUndoManager& undo;

    UndoCanvas()
        : engine(Options()),
          canvas(*engine::GameObject::Create("Canvas")->AddComponent<paint::Tintora>()),
          undo(*canvas.gameObject()->AddComponent<paint::PaintUndoManager>()) {
        auto paper = std::make_shared<engine::Texture2D>(kSize, kSize);
        paper->SetPixels32(std::vector<engine::Color32>(size_t(kSize) * kSize, kPaper));
        canvas.SetMandalaTexture(paper, engine::FilterMode::Bilinear);
        auto outline = std::make_shared<engine::Texture2D>(kSize, kSize);
        std::vector<uint8_t> bytes;
        Draw(bytes, kLarge, kNoOutline, kMaskInk);
        outline->LoadRawTextureData(bytes);
        canvas.SetMandalaMask(outline, engine::FilterMode::Bilinear);
        canvas.useMaskLayerOnly = true;
        canvas.canDrawOnBlack = false;
    }
    static engine::EngineOptions Options() {
        engine::EngineOptions options;
        options.dataPath = BenchFolder();
        return options;
    }
    // Records and paints `count` steps made by `makeStep(index)`.
    std::vector<std::shared_ptr<UStep>> Paint(int count, const std::function<std::shared_ptr<UStep>(int)>& makeStep) {
        std::vector<std::shared_ptr<UStep>> steps;
        for (int s = 0; s < count; ++s) {
            std::shared_ptr<UStep> step = makeStep(s);
            StepReplay::Apply(*step, canvas);
            undo.AddStep(step);
            steps.push_back(step);
        }
        return steps;
    }
};

// The upload of one painted frame: eight dabs of the 64 x 64 brush a few pixels apart, as a fast stroke
// paints them in a frame, uploaded as the frame does it (the rectangle the dabs painted) or whole.
void BM_PaintedFrameUpload(benchmark::State& state) {
    const bool whole = state.range(0) != 0;
    UndoCanvas c;
    auto brush = std::make_shared<engine::Texture2D>(64, 64);
    brush->SetPixels32(std::vector<engine::Color32>(64 * 64, engine::Color32{0, 0, 0, 255}));
    c.canvas.SetBitmapBrush(brush, BrushProperties::Default, false, true, engine::Color(0.2f, 0.5f, 0.9f, 1), false,
                            true, nullptr);
    int frame = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const int x = 100 + frame * 29 % 800, y = 100 + frame * 47 % 800;
        for (int d = 0; d < 8; ++d) BitmapBrushesTools::DrawCustomBrush2(x + 4 * d, y + 2 * d, c.canvas);
        c.canvas.textureNeedsUpdate = true;
        ++frame;
        state.ResumeTiming();
        if (whole)
            c.canvas.UploadPicture();
        else
            c.canvas.UpdateTexture();
    }
    state.counters["pixels"] = whole ? double(kSize) * kSize : (64.0 + 28) * (64 + 14);
}
BENCHMARK(BM_PaintedFrameUpload)->Arg(0)->Arg(1)->ArgNames({"whole"})->Unit(benchmark::kMillisecond);

// The painting step that takes a snapshot (every tenth), as long as it holds up the frame that records it.
// Between runs (not timed) the history is cleared, which waits for the last snapshot's file.
void BM_SnapshotStep(benchmark::State& state) {
    UndoCanvas c;
    auto step = std::make_shared<UStep>();
    step->type = UStep::kVector;
    for (auto _ : state) {
        state.PauseTiming();
        c.undo.ClearSteps();
        for (int i = 0; i < 9; ++i) c.undo.AddStep(step);
        state.ResumeTiming();
        c.undo.AddStep(step);
    }
    c.undo.ClearSteps();
}
BENCHMARK(BM_SnapshotStep)->Unit(benchmark::kMillisecond);

// The worst undo: the twentieth step, whose snapshot goes; the picture comes back from snapshot 1 and nine
// steps are replayed. The newest step is painted and recorded again between undos (not timed).
void TimeWorstUndo(benchmark::State& state, UndoCanvas& c, const std::vector<std::shared_ptr<UStep>>& steps) {
    for (auto _ : state) {
        c.undo.UndoLastStep();
        state.PauseTiming();
        steps.back()->SetPropertiesFromStep(c.canvas);
        StepReplay::Apply(*steps.back(), c.canvas);
        c.undo.AddStep(steps.back());
        state.ResumeTiming();
    }
    state.counters["replayed"] = double(c.undo.numberOfStepsSinceLastSnapshot);
}

// Nine bitmap strokes to replay: 30 points of the 64 × 64 art school brush, joined by the bitmap line. The
// line places one more dab in each of the 29 gaps of 30 pixels (at every 17th point for brush size 64), so
// a stroke is 59 dabs.
void BM_WorstUndoStrokes(benchmark::State& state) {
    UndoCanvas c;
    auto brush = std::make_shared<engine::Texture2D>(64, 64);
    brush->SetPixels32(std::vector<engine::Color32>(64 * 64, engine::Color32{0, 0, 0, 255}));
    c.canvas.SetBitmapBrush(brush, BrushProperties::Default, false, false, engine::Color(0.2f, 0.5f, 0.9f, 1), false,
                            true, nullptr);
    c.canvas.drawMode = DrawMode::CustomBrush;
    const auto strokes = c.Paint(20, [&](int s) {
        auto step = std::make_shared<UStep>();
        step->type = UStep::kBitmap;
        step->SetStepPropertiesFromEngine(c.canvas);
        for (int i = 0; i < 30; ++i)
            step->drawCoordinates.push_back({40.0f + i * 30.0f, 40.0f + float(s * 47 % 900) + i * 3.0f});
        return step;
    });
    TimeWorstUndo(state, c, strokes);
    ReportPixels(state, 9.0 * 59 * 64 * 64);
}
BENCHMARK(BM_WorstUndoStrokes)->Unit(benchmark::kMillisecond);

// Nine large tap fills to replay: the art school's tap (mask only) over three quarters of the page, in
// two colours by turns, so that every tap repaints the whole region.
void BM_WorstUndoLargeFills(benchmark::State& state) {
    UndoCanvas c;
    const auto fills = c.Paint(20, [&](int s) {
        c.canvas.SetFloodFIllBrush(s % 2 ? engine::Color(0.2f, 0.5f, 0.9f, 1) : engine::Color(0.9f, 0.4f, 0.2f, 1),
                                   true);
        auto step = std::make_shared<UStep>();
        step->type = UStep::kFill;
        step->SetStepPropertiesFromEngine(c.canvas);
        step->drawCoordinates.push_back({float(kLarge.startX + s), float(kLarge.startY)});
        return step;
    });
    TimeWorstUndo(state, c, fills);
    ReportPixels(state, 9.0 * 768 * kSize);
}
BENCHMARK(BM_WorstUndoLargeFills)->Unit(benchmark::kMillisecond);

size_t Bytes(const std::vector<uint8_t>& buffer) { return buffer.capacity(); }
size_t Bytes(const std::shared_ptr<engine::Texture2D>& texture) { return texture ? texture->MemoryBytes() : 0; }

// What one art school canvas holds once a page is set up, tapped and an undo has run: the component's
// buffers, its fill scratch and the picture and outline textures (the pixels and their uploaded copies).
void BM_CanvasMemory(benchmark::State& state) {
    UndoCanvas c;
    c.canvas.SetFloodFIllBrush(engine::Color(0.2f, 0.5f, 0.9f, 1), true);
    const auto fills = c.Paint(2, [&](int) {
        auto step = std::make_shared<UStep>();
        step->type = UStep::kFill;
        step->SetStepPropertiesFromEngine(c.canvas);
        step->drawCoordinates.push_back({float(kLarge.startX), float(kLarge.startY)});
        return step;
    });
    c.undo.UndoLastStep();
    const Tintora& t = c.canvas;
    const FillScratch& f = t.fillScratch;
    const size_t scratch = Bytes(f.state) + (f.testedFrom.capacity() + f.testedEnd.capacity()) * sizeof(uint32_t) +
                           f.seeds.capacity() * sizeof(FillScratch::Seed) + Bytes(f.paintRow) + Bytes(f.maskIndex) +
                           Bytes(f.maskPalette);
    const size_t buffers = Bytes(t.pixels) + Bytes(t.maskPixels) + Bytes(t.lockMaskPixels) +
                           t.undoPixels.MemoryBytes() + Bytes(t.clearPixels) + Bytes(t.customBrushBytes) +
                           Bytes(t.patternBrushBytes);
    const size_t textures = Bytes(t.tex) + Bytes(t.maskToShow);
    for (auto _ : state) benchmark::DoNotOptimize(buffers);
    constexpr double kMiB = 1024.0 * 1024.0;
    state.counters["buffers MiB"] = double(buffers) / kMiB;
    state.counters["scratch MiB"] = double(scratch) / kMiB;
    state.counters["textures MiB"] = double(textures) / kMiB;
    state.counters["total MiB"] = double(buffers + scratch + textures) / kMiB;
}
BENCHMARK(BM_CanvasMemory)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    engine::Debug::SetEcho(false);
    RegisterFills();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(BenchFolder());
    return 0;
}
