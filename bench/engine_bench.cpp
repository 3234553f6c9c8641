// Frame overhead of the engine: behaviour updates, an empty frame of a large scene, routine resumes, and
// the pointer hit-test of a user-interface screen.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Debug.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

namespace {

using Clock = std::chrono::steady_clock;

class Ticker : public engine::BehaviourOf<Ticker> {
public:
    int ticks = 0;
    void Update() override { ++ticks; }
};

class Sleeper : public engine::BehaviourOf<Sleeper> {
public:
    int wakes = 0;
    engine::Routine Doze() {
        for (;;) {
            co_await engine::Wait(1.0 / 120.0);
            ++wakes;
        }
    }
};

// A packed loop for comparison: objects allocated one after the other, as nothing in a game is.
struct Updatable {
    virtual ~Updatable() = default;
    virtual void Update() = 0;
};
struct PlainTicker final : Updatable {
    int ticks = 0;
    void Update() override { ++ticks; }
};

template <class T>
double LoopSeconds(const std::vector<T*>& objects) {
    const Clock::time_point begin = Clock::now();
    for (T* object : objects) object->Update();
    benchmark::ClobberMemory();
    return std::chrono::duration<double>(Clock::now() - begin).count();
}

double Seconds(Clock::time_point begin) { return std::chrono::duration<double>(Clock::now() - begin).count(); }

// Steps frames of 1/60 s and reports the time of one frame divided by `count`.
void StepFrames(benchmark::State& state, engine::Engine& engine, int count, const char* counter) {
    engine.Step(1.0f / 60.0f);
    double seconds = 0;
    for (auto _ : state) {
        const Clock::time_point begin = Clock::now();
        engine.Step(1.0f / 60.0f);
        seconds += Seconds(begin);
    }
    state.counters[counter] = seconds * 1e9 / (static_cast<double>(count) * state.iterations());
}

// The engine's frame and a hand-written loop of virtual Update calls over the same heap objects (the
// engine's behaviours), measured in turn in the same run: "ratio" is the engine's cost per behaviour over
// the loop's cost per call, to be kept within 2.5. "ns_per_packed_call" is the same loop over as many
// objects allocated back to back, for reference.
void BM_FrameWithUpdates(benchmark::State& state) {
    engine::Engine engine;
    const int count = static_cast<int>(state.range(0));
    std::vector<engine::Behaviour*> behaviours;
    for (int i = 0; i < count; ++i) behaviours.push_back(engine::GameObject::Create("t")->AddComponent<Ticker>());
    std::vector<std::unique_ptr<PlainTicker>> packedOwners;
    std::vector<Updatable*> packed;
    for (int i = 0; i < count; ++i) packed.push_back(packedOwners.emplace_back(std::make_unique<PlainTicker>()).get());
    engine.Step(1.0f / 60.0f);

    double engineSeconds = 0, loopSeconds = 0, packedSeconds = 0;
    for (auto _ : state) {
        const Clock::time_point begin = Clock::now();
        engine.Step(1.0f / 60.0f);
        engineSeconds += Seconds(begin);
        loopSeconds += LoopSeconds(behaviours);
        packedSeconds += LoopSeconds(packed);
    }
    const double calls = static_cast<double>(count) * static_cast<double>(state.iterations());
    state.counters["ns_per_behaviour"] = engineSeconds * 1e9 / calls;
    state.counters["ns_per_virtual_call"] = loopSeconds * 1e9 / calls;
    state.counters["ratio"] = engineSeconds / loopSeconds;
    state.counters["ns_per_packed_call"] = packedSeconds * 1e9 / calls;
}
BENCHMARK(BM_FrameWithUpdates)->Arg(10000)->Unit(benchmark::kMicrosecond);

// A frame of a scene with many objects and no behaviours costs what the frame itself costs; to be kept
// under 50 microseconds for 10,000 objects.
void BM_EmptyFrameOfALargeScene(benchmark::State& state) {
    engine::Engine engine;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) engine::GameObject::Create("o");
    StepFrames(state, engine, 1, "us_per_frame");
    state.counters["us_per_frame"] = state.counters["us_per_frame"] / 1000;
}
BENCHMARK(BM_EmptyFrameOfALargeScene)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_FrameWithRoutines(benchmark::State& state) {
    engine::Engine engine;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto* s = engine::GameObject::Create("s")->AddComponent<Sleeper>();
        s->StartRoutine(s->Doze());
    }
    StepFrames(state, engine, count, "ns_per_resume");
}
BENCHMARK(BM_FrameWithRoutines)->Arg(1000)->Unit(benchmark::kMicrosecond);

// A screen of a mini-game: an overlay canvas with `panels` panels of twelve pictures each, every picture
// with two decorations, a quarter of the panels hidden. Times one finger's ray cast against it.
void BM_PointerHitTest(benchmark::State& state) {
    engine::Engine engine;
    auto* canvas = engine::GameObject::Create<engine::RectTransform>("Canvas")->AddComponent<engine::Canvas>();
    auto place = [](engine::GameObject* go, float x, float y, float size) {
        auto* rect = static_cast<engine::RectTransform*>(go->transform());
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({0, 0});
        rect->SetPivot({0, 0});
        rect->SetAnchoredPosition({x, y});
        rect->SetSizeDelta({size, size});
        go->AddComponent<engine::RawImage>();
        return go;
    };
    const int panels = static_cast<int>(state.range(0));
    for (int p = 0; p < panels; ++p) {
        engine::GameObject* panel =
            place(engine::GameObject::Create<engine::RectTransform>("Panel", canvas->transform()),
                  static_cast<float>(p % 8) * 240, static_cast<float>(p / 8 % 4) * 270, 240);
        for (int i = 0; i < 12; ++i) {
            engine::GameObject* picture =
                place(engine::GameObject::Create<engine::RectTransform>("Picture", panel->transform()),
                      static_cast<float>(i % 4) * 60, static_cast<float>(i / 4) * 90, 60);
            for (int d = 0; d < 2; ++d)
                place(engine::GameObject::Create<engine::RectTransform>("Decoration", picture->transform()), 10, 10,
                      20);
        }
        if (p % 4 == 3) panel->SetActive(false);
    }
    engine.Step(1.0f / 60.0f);
    float x = 0;
    size_t hits = 0;
    for (auto _ : state) {
        x = x > 1900 ? 3 : x + 37;
        hits += engine::GraphicRaycaster::RaycastAll({x, 540}).size();
    }
    benchmark::DoNotOptimize(hits);
    state.counters["graphics"] = static_cast<double>(canvas->DrawnGraphics().size());
}
BENCHMARK(BM_PointerHitTest)->Arg(8)->Arg(32)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
