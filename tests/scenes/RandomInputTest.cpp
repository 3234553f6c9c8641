// Random input over every scene of the list: taps at random points and on random objects, drags, held
// presses and the back key, from a fixed seed. The run fails on a crash or a sanitizer report (the test
// dies), on a hang (the watchdog ends it) and on any logged error the scene does not expect.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/ads/Adverts.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "scenes/SceneList.h"

namespace scenes::testing {
namespace {

// Events of one run, shared among the scenes of the list, so that the run time stays the same as
// scenes join it.
constexpr int kEventsPerRun = 20000;
constexpr uint32_t kSeed = 20261218;
constexpr float kFrame = 1.0f / 60.0f;
// No gesture of the test lasts longer; a scene that keeps one playing longer hangs.
constexpr int kGestureFrameLimit = 120;
// A frame that takes longer than this on the wall clock is a hang.
constexpr auto kHangAfter = std::chrono::seconds(60);

// Errors a scene logs on purpose under random input, by scene; none so far.
const std::vector<std::pair<std::string, std::string>> kExpectedErrors = {};

bool Expected(const std::string& scene, const std::string& text) {
    for (const auto& [s, part] : kExpectedErrors)
        if (s == scene && text.find(part) != std::string::npos) return true;
    return false;
}

// Ends the process when the frame counter stops moving.
class Watchdog {
public:
    Watchdog()
        : thread_([this] {
              std::unique_lock lock(mutex_);
              uint64_t seen = ~uint64_t(0);
              while (!stopped_) {
                  if (wake_.wait_for(lock, kHangAfter, [this] { return stopped_; })) return;
                  if (progress_ == seen) {
                      std::fprintf(stderr, "random input: no frame for %lld s at event %llu; hung\n",
                                   static_cast<long long>(kHangAfter.count()), static_cast<unsigned long long>(seen));
                      std::abort();
                  }
                  seen = progress_;
              }
          }) {}
    ~Watchdog() {
        {
            std::lock_guard lock(mutex_);
            stopped_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }
    void Tick() { ++progress_; }

private:
    std::mutex mutex_;
    std::condition_variable wake_;
    std::atomic<uint64_t> progress_{0};
    bool stopped_ = false;
    std::thread thread_;
};

class RandomInput {
public:
    RandomInput(uint32_t seed, Watchdog& watchdog) : random_(seed), watchdog_(watchdog) {}

    // Plays one random gesture to its end; false when the game kept it playing past the limit.
    bool PlayOne() {
        engine::InputScript script;
        switch (Pick(0, 9)) {
            case 0:
            case 1:
            case 2: script.Tap(Point()); break;
            case 3:
            case 4:
            case 5: script.Tap(ObjectPoint()); break;
            case 6: script.Drag(Point(), Pick(0, 1) ? ObjectPoint() : Point(), Seconds(0.05f, 0.3f)); break;
            case 7: script.Press(ObjectPoint()).Wait(Seconds(0.1f, 0.6f)).Release(); break;
            case 8: script.Drag(ObjectPoint(), ObjectPoint(), Seconds(0.05f, 0.4f)); break;
            default: script.Key(engine::KeyCode::Escape); break;
        }
        engine::Input::Play(std::move(script));
        for (int frame = 0; engine::Input::isPlaying(); ++frame) {
            if (frame == kGestureFrameLimit) return false;
            Step();
        }
        // Let the game answer before the next finger comes.
        for (int frame = Pick(0, 4); frame > 0; --frame) Step();
        return true;
    }

    void Step() {
        engine::Engine::Current().Step(kFrame);
        watchdog_.Tick();
    }

private:
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    float Seconds(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random_); }
    engine::Vector2 Point() {
        return {Seconds(0, float(engine::Screen::width())), Seconds(0, float(engine::Screen::height()))};
    }
    // The screen point of a random active object (the centre of a user-interface item, the position of a
    // world object); a random point when the point lies off the screen.
    engine::Vector2 ObjectPoint() {
        std::vector<engine::GameObject*> objects;
        engine::Engine::Current().ForEachObject([&](engine::GameObject* o) {
            if (o->activeInHierarchy()) objects.push_back(o);
        });
        if (objects.empty()) return Point();
        const engine::Vector2 p =
            engine::Canvas::ScreenPointOf(*objects[size_t(Pick(0, int(objects.size()) - 1))]->transform());
        const bool onScreen =
            p.x >= 0 && p.y >= 0 && p.x < float(engine::Screen::width()) && p.y < float(engine::Screen::height());
        return onScreen ? p : Point();
    }

    std::mt19937 random_;
    Watchdog& watchdog_;
};

std::vector<std::string> SceneNames() {
    std::vector<std::string> names;
    for (const engine::SceneInfo& s : scenes::GameSceneList()) names.push_back(s.name);
    return names;
}

class RandomInputTest : public ::testing::TestWithParam<std::string> {};

// A run of the game with the scene open; the back key on the map ends a run, and a new one begins.
std::unique_ptr<engine::Engine> OpenScene(const std::string& scene) {
    engine::EngineOptions options;
    options.scenes = scenes::GameSceneList();
    options.assetsPath = SCHOOLDAY_SOURCE_DIR "/assets";
    auto engine = std::make_unique<engine::Engine>(std::move(options));
    engine::ads::Adverts::UseSimulatedBackend();
    engine->Start();
    engine::SceneManager::LoadScene(scene);
    return engine;
}

TEST_P(RandomInputTest, NoCrashNoHangNoUnexpectedError) {
    const std::string& scene = GetParam();
    engine::Debug::ClearRecord();
    std::unique_ptr<engine::Engine> engine = OpenScene(scene);
    Watchdog watchdog;
    const std::vector<std::string> names = SceneNames();
    // Each scene its own seed, by its place in the list.
    const auto place = std::find(names.begin(), names.end(), scene) - names.begin();
    RandomInput input(kSeed + static_cast<uint32_t>(place), watchdog);
    const int events = kEventsPerRun / static_cast<int>(names.size());
    for (int i = 0; i < events; ++i) {
        if (engine->quitting()) {
            engine.reset();
            engine = OpenScene(scene);
        }
        ASSERT_TRUE(input.PlayOne()) << "a gesture never ended at event " << i << " in "
                                     << engine::SceneManager::GetActiveScene().name;
        for (const engine::LogEntry& e : engine::Debug::Record())
            if (e.level == engine::LogLevel::Error && !Expected(scene, e.text))
                FAIL() << "event " << i << " in " << engine::SceneManager::GetActiveScene().name
                       << " logged an error: " << e.text;
        engine::Debug::ClearRecord();
    }
}

INSTANTIATE_TEST_SUITE_P(Game, RandomInputTest, ::testing::ValuesIn(SceneNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace scenes::testing
