// Hot paths of the painting engine on the art school's 1024 × 1024 canvas.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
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
// A wall at this column leaves three quarters of the canvas to the left of it.
constexpr int kWall = 768;

void FillBuffer(std::vector<uint8_t>& bytes, engine::Color32 background, engine::Color32 wall) {
    bytes.resize(size_t(kSize) * kSize * 4);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const engine::Color32 c = x == kWall ? wall : background;
            uint8_t* p = bytes.data() + (size_t(y) * kSize + x) * 4;
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
}

PaintCanvas ArtSchoolCanvas() {
    PaintCanvas canvas;
    canvas.texWidth = canvas.texHeight = kSize;
    FillBuffer(canvas.pixels, {245, 236, 227, 255}, {0, 0, 0, 255});
    FillBuffer(canvas.maskPixels, {0, 0, 0, 0}, {0, 0, 0, 255});
    canvas.paintColor = {40, 120, 220, 255};
    return canvas;
}

void ReportPixels(benchmark::State& state, double pixelsPerIteration) {
    state.counters["pixels"] = pixelsPerIteration;
    state.counters["pixels/s"] = benchmark::Counter(pixelsPerIteration, benchmark::Counter::kIsIterationInvariantRate);
}

template <void (*Fill)(int, int, PaintCanvas&)>
void BM_Fill(benchmark::State& state) {
    PaintCanvas canvas = ArtSchoolCanvas();
    const std::vector<uint8_t> original = canvas.pixels;
    for (auto _ : state) {
        state.PauseTiming();
        canvas.pixels = original;
        state.ResumeTiming();
        Fill(kSize / 3, kSize / 2, canvas);
        benchmark::DoNotOptimize(canvas.pixels.data());
    }
    ReportPixels(state, double(kWall) * kSize);
}
BENCHMARK(BM_Fill<FloodFillTools::FloodFill>)->Name("Fill/FloodFill")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Fill<FloodFillTools::FloodFillMaskOnly>)->Name("Fill/FloodFillMaskOnly")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Fill<FloodFillTools::FloodFillWithTreshold>)
    ->Name("Fill/FloodFillWithTreshold")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Fill<FloodFillTools::FloodFillMaskOnlyWithThreshold>)
    ->Name("Fill/FloodFillMaskOnlyWithThreshold")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Fill<FloodFillTools::FloodFillAutoMaskWithThreshold>)
    ->Name("Fill/FloodFillAutoMaskWithThreshold")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Fill<FloodFillTools::LockAreaFill>)->Name("Fill/LockAreaFill")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Fill<FloodFillTools::LockAreaFillMaskOnly>)
    ->Name("Fill/LockAreaFillMaskOnly")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Fill<FloodFillTools::LockMaskFillWithThreshold>)
    ->Name("Fill/LockMaskFillWithThreshold")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Fill<FloodFillTools::LockAreaFillWithThresholdMaskOnly>)
    ->Name("Fill/LockAreaFillWithThresholdMaskOnly")
    ->Unit(benchmark::kMillisecond);

// The art school's tap (mask only, with threshold) in a 32 × 32 box of the outline: only the rows the
// region reaches are tested.
void BM_SmallRegionTap(benchmark::State& state) {
    PaintCanvas canvas = ArtSchoolCanvas();
    for (int y = 100; y <= 133; ++y)
        for (int x = 100; x <= 133; ++x)
            if (x == 100 || x == 133 || y == 100 || y == 133) canvas.maskPixels[(size_t(y) * kSize + x) * 4 + 3] = 255;
    const std::vector<uint8_t> original = canvas.pixels;
    for (auto _ : state) {
        state.PauseTiming();
        canvas.pixels = original;
        state.ResumeTiming();
        FloodFillTools::FloodFillMaskOnlyWithThreshold(116, 116, canvas);
        benchmark::DoNotOptimize(canvas.pixels.data());
    }
    ReportPixels(state, 32.0 * 32);
}
BENCHMARK(BM_SmallRegionTap)->Unit(benchmark::kMillisecond);

// 200 dabs of a 64 × 64 round brush along a diagonal, every dab joined to the previous one by the
// bitmap line, as a fast stroke is painted.
void BM_BitmapStroke(benchmark::State& state) {
    const bool additive = state.range(0) != 0;
    PaintCanvas canvas = ArtSchoolCanvas();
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
    PaintCanvas canvas = ArtSchoolCanvas();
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
    PaintCanvas canvas = ArtSchoolCanvas();
    SnapshotFiles files(BenchFolder());
    files.Clear();
    for (auto _ : state) benchmark::DoNotOptimize(files.Write("1.bytes", canvas.pixels));
    files.Clear();
    ReportPixels(state, double(kSize) * kSize);
}
BENCHMARK(BM_SnapshotWrite)->Unit(benchmark::kMillisecond);

void BM_SnapshotRead(benchmark::State& state) {
    PaintCanvas canvas = ArtSchoolCanvas();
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
    PaintCanvas canvas = ArtSchoolCanvas();
    engine::Texture2D texture(kSize, kSize);
    for (auto _ : state) {
        texture.LoadRawTextureData(canvas.pixels);
        texture.Apply();
    }
    ReportPixels(state, double(kSize) * kSize);
}
BENCHMARK(BM_TextureUpload)->Unit(benchmark::kMillisecond);

// The worst undo: the twentieth step, whose snapshot goes; the picture comes back from snapshot 1 and nine
// bitmap strokes (30 points of the 64 × 64 art school brush, joined by the bitmap line) are replayed. The
// line places one more dab in each of the 29 gaps of 30 pixels (at every 17th point for brush size 64), so
// a stroke is 59 dabs.
void BM_WorstUndo(benchmark::State& state) {
    engine::EngineOptions options;
    options.dataPath = BenchFolder();
    engine::Engine engine(options);
    paint::Tintora& canvas = *engine::GameObject::Create("Canvas")->AddComponent<paint::Tintora>();
    paint::PaintUndoManager& undo = *canvas.gameObject()->AddComponent<paint::PaintUndoManager>();
    canvas.SetDrawingTexture(std::make_shared<engine::Texture2D>(kSize, kSize));
    auto brush = std::make_shared<engine::Texture2D>(64, 64);
    brush->SetPixels32(std::vector<engine::Color32>(64 * 64, engine::Color32{0, 0, 0, 255}));
    canvas.SetBitmapBrush(brush, BrushProperties::Default, false, false, engine::Color(0.2f, 0.5f, 0.9f, 1), false,
                          true, nullptr);
    canvas.drawMode = DrawMode::CustomBrush;
    std::vector<std::shared_ptr<UStep>> strokes;
    for (int s = 0; s < 20; ++s) {
        auto step = std::make_shared<UStep>();
        step->type = UStep::kBitmap;
        step->SetStepPropertiesFromEngine(canvas);
        for (int i = 0; i < 30; ++i)
            step->drawCoordinates.push_back({40.0f + i * 30.0f, 40.0f + float(s * 47 % 900) + i * 3.0f});
        StepReplay::Apply(*step, canvas);
        undo.AddStep(step);
        strokes.push_back(step);
    }
    for (auto _ : state) {
        undo.UndoLastStep();
        state.PauseTiming();
        StepReplay::Apply(*strokes.back(), canvas);
        undo.AddStep(strokes.back());
        state.ResumeTiming();
    }
    state.counters["replayed"] = double(undo.numberOfStepsSinceLastSnapshot);
    ReportPixels(state, 9.0 * 59 * 64 * 64);
}
BENCHMARK(BM_WorstUndo)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    engine::Debug::SetEcho(false);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(BenchFolder());
    return 0;
}
