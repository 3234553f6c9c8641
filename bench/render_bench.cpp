#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <optional>
#include <random>

#include <string>
#include <vector>

#include "engine/ads/Adverts.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/software/Png.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "scenes/SceneList.h"
#include "tests/support/OnOneCore.h"

using namespace engine;

namespace {

std::shared_ptr<Texture2D> Picture(int size, FilterMode filter, uint8_t seed) {
    auto tex = Texture2D::Create(size, size);
    std::vector<Color32> pixels(static_cast<size_t>(size) * size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // A disc with a soft edge on transparent, like most sprites.
            float dx = x - size / 2.0f, dy = y - size / 2.0f;
            float r = std::sqrt(dx * dx + dy * dy) / (size / 2.0f);
            auto alpha = static_cast<uint8_t>(r < 0.9f ? 255 : r < 1.0f ? (1.0f - r) * 2550 : 0);
            pixels[static_cast<size_t>(y) * size + x] =
                Color32(static_cast<uint8_t>(x * 255 / size), static_cast<uint8_t>(y * 255 / size), seed, alpha);
        }
    tex->SetPixels32(pixels);
    tex->SetFilterMode(filter);
    tex->Apply();
    return tex;
}

RectTransform* Placed(Transform* parent, const char* name, Rect r) {
    auto* rt = static_cast<RectTransform*>(GameObject::Create<RectTransform>(name, parent)->transform());
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetPivot({0, 0});
    rt->SetAnchoredPosition({r.x, r.y});
    rt->SetSizeDelta({r.width, r.height});
    return rt;
}

// One 1920 x 1080 frame of a busy game screen: 200 sprites of 64 to 256 pixels (one in five turned),
// 100 user-interface panels and 20 lines of text. Argument: drawing threads (0: all the machine has).
void BM_RenderFrame(benchmark::State& state) {
    Engine engine;
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->transform()->SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->orthographicSize = 5.4f;  // 100 pixels per unit

    std::vector<std::shared_ptr<Sprite>> sprites;
    for (int i = 0; i < 4; ++i) {
        int size = 128 << (i % 2);
        sprites.push_back(Sprite::Create(Picture(size, FilterMode::Bilinear, static_cast<uint8_t>(60 * i)),
                                         Rect(0, 0, static_cast<float>(size), static_cast<float>(size)), {0.5f, 0.5f},
                                         static_cast<float>(size)));
    }
    std::mt19937 random(3);
    std::uniform_real_distribution<float> x(-9.6f, 9.6f), y(-5.4f, 5.4f), size(0.64f, 2.56f);
    for (int i = 0; i < 200; ++i) {
        GameObject* go = GameObject::Create("Sprite");
        go->transform()->SetPosition({x(random), y(random), 0});
        float s = size(random);
        go->transform()->SetLocalScale({s, s, 1});
        if (i % 5 == 0) go->transform()->SetEulerAngles({0, 0, static_cast<float>(i * 7 % 360)});
        go->AddComponent<SpriteRenderer>()->sprite = sprites[i % 4];
    }
    // 100 panels and buttons and 20 lines of text on an overlay canvas.
    auto* canvas = GameObject::Create<RectTransform>("Canvas")->AddComponent<Canvas>();
    std::shared_ptr<Texture2D> panel = Picture(64, FilterMode::Point, 200);
    std::uniform_real_distribution<float> px(0, 1920), py(0, 1080), extent(96, 384);
    for (int i = 0; i < 100; ++i) {
        RectTransform* rt =
            Placed(canvas->transform(), "Panel", Rect(px(random), py(random), extent(random), extent(random) / 3));
        auto* image = rt->gameObject()->AddComponent<RawImage>();
        image->SetTexture(panel);
        image->SetColor(Color(1, 1, 1, i % 3 == 0 ? 0.8f : 1.0f));
    }
    for (int line = 0; line < 20; ++line) {
        RectTransform* rt = Placed(canvas->transform(), "Label", Rect(40, 40.0f + line * 50, 900, 40));
        auto* text = rt->gameObject()->AddComponent<Text>();
        text->SetText("Score 12345  Level 7  Stars: ***");
        text->fontSize = 32;
        text->alignment = TextAnchor::MiddleLeft;
        text->SetColor(Color::black());
    }

    RenderSystem& renderer = RenderSystem::Current();
    renderer.threads = static_cast<int>(state.range(0));
    engine.Step(0.01f);
    for (auto _ : state) {
        renderer.Render();
        benchmark::DoNotOptimize(renderer.frame().row(0));
    }
}
BENCHMARK(BM_RenderFrame)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// A scene of the game, opened and settled for half a second, as the renderer draws it.
class SettledScene {
public:
    static EngineOptions Options() {
        EngineOptions options;
        options.scenes = scenes::GameSceneList();
        options.assetsPath = std::string(SCHOOLDAY_SOURCE_DIR) + "/assets";
        return options;
    }

    SettledScene(int index, int width, int height) : engine_(Options()) {
        Debug::SetEcho(false);
        ads::Adverts::UseSimulatedBackend();
        engine_.Start();
        SceneManager::LoadScene(index);
        engine_.Run(0.5f, 1.0f / 60.0f);
        Screen::SetResolution(width, height);
    }

private:
    Engine engine_;
};

// One frame of a scene at a screen size, on a number of threads (0: all the machine has).
void BM_Scene(benchmark::State& state, int index, int width, int height, int threads) {
    SettledScene scene(index, width, height);
    RenderSystem& renderer = RenderSystem::Current();
    renderer.threads = threads;
    // Steady play: art that stays where it is has been kept by its second frame.
    for (int frame = 0; frame < 2; ++frame) renderer.Render();
    for (auto _ : state) {
        renderer.Render();
        benchmark::DoNotOptimize(renderer.frame().row(0));
    }
}

// The first three frames a scene shows after its load frame, at 1920 x 1080 on a number of threads (0: all
// the machine has): its new art is filtered, and nothing of it is kept yet. Each iteration starts the game
// afresh and opens the scene after two frames of the opening scene; the time is that of the three frames,
// and the counters give each one.
void BM_SceneStart(benchmark::State& state, int index, int threads) {
    constexpr int kFrames = 3;
    std::array<double, kFrames> totals{};
    for (auto _ : state) {
        Engine engine(SettledScene::Options());
        Debug::SetEcho(false);
        ads::Adverts::UseSimulatedBackend();
        engine.Start();
        Screen::SetResolution(1920, 1080);
        RenderSystem& renderer = RenderSystem::Current();
        renderer.threads = threads;
        // The game has shown frames before: the opening scene's.
        for (int frame = 0; frame < 2; ++frame) {
            engine.Step(1.0f / 60.0f);
            renderer.Render();
        }
        SceneManager::LoadScene(index);
        engine.Step(1.0f / 60.0f);  // the load frame
        double seconds = 0;
        for (int frame = 0; frame < kFrames; ++frame) {
            const auto begin = std::chrono::steady_clock::now();
            renderer.Render();
            const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
            benchmark::DoNotOptimize(renderer.frame().row(0));
            totals[static_cast<size_t>(frame)] += took;
            seconds += took;
            engine.Step(1.0f / 60.0f);
        }
        state.SetIterationTime(seconds);
    }
    const char* names[kFrames] = {"first_ms", "second_ms", "third_ms"};
    for (int frame = 0; frame < kFrames; ++frame)
        state.counters[names[frame]] =
            benchmark::Counter(totals[static_cast<size_t>(frame)] * 1e3 / static_cast<double>(state.iterations()));
}

// A screenshot of the classroom as the game writes it: one 1920 x 1080 frame to PNG, on all the cores the
// process may use, or on one as on a small device.
void BM_EncodeScreenshot(benchmark::State& state, bool oneCore) {
    const std::vector<SceneInfo> list = scenes::GameSceneList();
    const auto classroom =
        std::find_if(list.begin(), list.end(), [](const SceneInfo& s) { return s.name == "ClassroomCleanUpScene"; });
    SettledScene scene(static_cast<int>(classroom - list.begin()), 1920, 1080);
    RenderSystem::Current().Render();
    const FrameBuffer& frame = RenderSystem::Current().frame();
    std::optional<OnOneCore> pin;
    if (oneCore) pin.emplace();
    size_t bytes = 0;
    for (auto _ : state) bytes = Png::Encode(frame).size();
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK_CAPTURE(BM_EncodeScreenshot, all_cores, false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_EncodeScreenshot, one_core, true)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

// Every scene at the phone's 1920 x 1080 on one thread and on all, and at the tablet's 2048 x 1536 on one;
// the first frames of every scene at the phone's size on one thread and on all.
int main(int argc, char** argv) {
    const std::vector<SceneInfo> list = scenes::GameSceneList();
    struct Variant {
        const char* label;
        int width, height, threads;
    };
    const Variant variants[] = {{"1920x1080/threads:1", 1920, 1080, 1},
                                {"1920x1080/threads:all", 1920, 1080, 0},
                                {"2048x1536/threads:1", 2048, 1536, 1}};
    for (const Variant& v : variants)
        for (size_t i = 0; i < list.size(); ++i)
            benchmark::RegisterBenchmark(("BM_Scene/" + list[i].name + "/" + v.label).c_str(), BM_Scene,
                                         static_cast<int>(i), v.width, v.height, v.threads)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
    for (const Variant& v : variants)
        if (v.width == 1920)
            for (size_t i = 0; i < list.size(); ++i)
                benchmark::RegisterBenchmark(("BM_SceneStart/" + list[i].name + "/" + v.label).c_str(), BM_SceneStart,
                                             static_cast<int>(i), v.threads)
                    ->Unit(benchmark::kMillisecond)
                    ->UseManualTime()
                    ->Iterations(3);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
