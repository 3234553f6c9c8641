// Frames presented in a 1920 x 1080 window showing the 1920 x 1080 screen, on the map with a finger
// tapping now and then: the median and the 99th percentile of the frame time (events, step with its
// rendering, upload and present, without waiting for the display), and the time from an input event to
// the presented frame that shows it; with the renderer on all cores and on one. Needs a display (tools/test
// starts a virtual one for the window runs; `DISPLAY=:N build/default/window_bench` with your own).
#include <SDL.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <vector>

#include "engine/ads/Adverts.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderSystem.h"
#include "scenes/SceneList.h"
#include "window/WindowFrontEnd.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kWarmUpFrames = 200;  // the splash, into the map
constexpr int kMeasuredFrames = 600;
constexpr int kTapEvery = 30;

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double Percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<size_t>(p * static_cast<double>(values.size())))];
}

SDL_Event Finger(Uint32 type, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 77;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// Plays the map and prints the figures; false when the window cannot open.
bool Measure(int threads) {
    engine::EngineOptions options;
    options.scenes = scenes::GameSceneList();
    options.assetsPath = SCHOOLDAY_SOURCE_DIR "/assets";
    engine::Engine engine(std::move(options));
    engine::ads::Adverts::UseSimulatedBackend();
    engine::Screen::SetResolution(1920, 1080);
    window::WindowOptions windowOptions;
    windowOptions.width = 1920;
    windowOptions.height = 1080;
    windowOptions.paced = false;  // no waiting for the display: the frame's own cost
    window::WindowFrontEnd front(windowOptions);
    if (auto problem = front.Open()) {
        std::fprintf(stderr, "window_bench: %s\n", problem->c_str());
        return false;
    }
    engine::RenderSystem::Current().threads = threads;
    engine.Start();
    for (int i = 0; i < kWarmUpFrames; ++i) front.Frame(engine, kFrame);

    std::vector<double> frames, latencies, latencyFrames;
    for (int i = 0; i < kMeasuredFrames; ++i) {
        const bool tap = i % kTapEvery == 0;
        // A finger lands on the map's sky, where it presses nothing, and lifts a few frames later.
        if (i % kTapEvery == 3) SDL_PushEvent(std::array{Finger(SDL_FINGERUP, 0.5f, 0.1f)}.data());
        const Clock::time_point start = Clock::now();
        if (tap) SDL_PushEvent(std::array{Finger(SDL_FINGERDOWN, 0.5f, 0.1f)}.data());
        front.Frame(engine, kFrame);
        const Clock::time_point presented = Clock::now();
        frames.push_back(Milliseconds(presented - start));
        if (tap) {
            // The frame that took the event drew what it changed; count frames until the engine has it.
            int count = 1;
            Clock::time_point shown = presented;
            for (; engine::Input::touchCount() == 0 && count < 10; ++count, ++i) {
                front.Frame(engine, kFrame);
                shown = Clock::now();
            }
            latencies.push_back(Milliseconds(shown - start));
            latencyFrames.push_back(count);
        }
    }
    std::printf(
        "%-9s frames %d: median %.2f ms, 99th percentile %.2f ms; input to picture: median %.2f ms, "
        "%.0f frame(s), worst %.2f ms\n",
        threads == 1 ? "one core" : "all cores", kMeasuredFrames, Percentile(frames, 0.5), Percentile(frames, 0.99),
        Percentile(latencies, 0.5), Percentile(latencyFrames, 1.0), Percentile(latencies, 1.0));
    return true;
}

}  // namespace

int main() {
    engine::Debug::SetEcho(false);
    for (int threads : {0, 1})
        if (!Measure(threads)) return 1;
    return 0;
}
