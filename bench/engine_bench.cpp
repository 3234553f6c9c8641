// Frame overhead of the engine: behaviour updates and routine resumes.
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/core/Engine.h"
#include "engine/platform/Debug.h"

namespace {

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

// Steps frames of 1/60 s and reports the time of one frame divided by `count`.
void StepFrames(benchmark::State& state, engine::Engine& engine, int count, const char* counter) {
    engine.Step(1.0f / 60.0f);
    double seconds = 0;
    for (auto _ : state) {
        auto begin = std::chrono::steady_clock::now();
        engine.Step(1.0f / 60.0f);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    }
    state.counters[counter] = seconds * 1e9 / (static_cast<double>(count) * state.iterations());
}

void BM_FrameWithUpdates(benchmark::State& state) {
    engine::Engine engine;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) engine::GameObject::Create("t")->AddComponent<Ticker>();
    StepFrames(state, engine, count, "ns_per_behaviour");
}
BENCHMARK(BM_FrameWithUpdates)->Arg(10000)->Unit(benchmark::kMicrosecond);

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

}  // namespace

BENCHMARK_MAIN();
